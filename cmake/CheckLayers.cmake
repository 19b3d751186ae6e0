# Fails when a library includes a header of a library above it.
#   cmake -DSOURCE_DIR=<src folder> -P cmake/CheckLayers.cmake
#
# Each source folder is a library; an include "folder/X.h" names the library it
# comes from. A library may include its own headers and those of lower floors:
#   core < cli < settings < data < model < commands, document < view
#        < panels, filetools, io, print < charts < analysis < mainwindow < app
# cli, the reader of the CLI commands' templates, includes core only. Folders of one floor may
# include each other. Of the feature floors, charts prints and
# analysis draws charts; panels, filetools and io stand level with print. widgets stands
# beside core: it includes core only, and the floors from view up may include it (the model
# and the document report progress and ask their questions; the view and the window show them). Folders that are not
# listed are not checked, so folders that do not exist yet cost nothing.
# Within the floors:
# - The undo commands (model/undo/) are built by the document: the floors from the view up ask
#   it for an edit and include none of them.
# - Of the window's floor, only the window's own files (mainwindow/MainWindow*) include
#   mainwindow/MainWindow.h.
# - Files under mainwindow/handlers/, mainwindow/prompts/, mainwindow/hosts/,
#   mainwindow/workspace/ and mainwindow/toolwindows/ include no file of the window's root folder
#   (mainwindow/X.h: the shell, MainWindow* among it), whatever their own names: they reach the
#   window through their host interfaces (hosts/CommandHost.h, prompts/PromptChain.h), and what
#   they share with it lives in a folder of its own or on a floor below.
# - Files under mainwindow/prompts/ include no mainwindow/handlers/ header: a handler opens its
#   prompt family and hands it what the family needs, never the reverse.
# - Files under mainwindow/handlers/ and mainwindow/prompts/ include no model/ or data/ header:
#   they take the document or the view from the command's target and ask them.

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers: pass -DSOURCE_DIR=<src folder>")
endif()

# The folders whose files include no model/ or data/ header.
set(_no_model_folders mainwindow/prompts mainwindow/handlers)
# The folders whose files include none of the window's root files.
set(_no_window_folders mainwindow/handlers mainwindow/prompts mainwindow/hosts mainwindow/workspace
    mainwindow/toolwindows)
# The folders whose files include no handler.
set(_no_handler_folders mainwindow/prompts)

set(_floors core cli settings data model "commands document" view "panels filetools io print" charts analysis mainwindow
    app)
set(_rank 0)
foreach(_floor IN LISTS _floors)
  string(REPLACE " " ";" _names "${_floor}")
  foreach(_name IN LISTS _names)
    set(_rank_${_name} ${_rank})
  endforeach()
  math(EXPR _rank "${_rank} + 1")
endforeach()
set(_rank_widgets 0)
set(_rank_widgets_floor ${_rank_view})

# Whether library `from` may include a header of library `to`.
function(_layer_allowed out from to)
  set(_ok TRUE)
  if(from STREQUAL to)
  elseif(to STREQUAL "widgets")
    if(NOT from STREQUAL "widgets" AND _rank_${from} LESS _rank_widgets_floor)
      set(_ok FALSE)
    endif()
  elseif(from STREQUAL "widgets")
    if(NOT to STREQUAL "core")
      set(_ok FALSE)
    endif()
  elseif(_rank_${to} GREATER _rank_${from})
    set(_ok FALSE)
  endif()
  set(${out} ${_ok} PARENT_SCOPE)
endfunction()

# Which of the folders listed after file holds it; empty when none does.
function(_folder_of out file)
  set(_found "")
  foreach(_folder IN LISTS ARGN)
    string(FIND "${file}" "${_folder}/" _at)
    if(_at EQUAL 0)
      set(_found ${_folder})
    endif()
  endforeach()
  set(${out} "${_found}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE _files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.hpp ${SOURCE_DIR}/*.cpp)
list(SORT _files)
set(_faults "")
foreach(_file IN LISTS _files)
  string(REGEX MATCH "^[^/]+" _from "${_file}")
  if(NOT DEFINED _rank_${_from})
    continue()
  endif()
  _folder_of(_window_free ${_file} ${_no_window_folders})
  _folder_of(_model_free ${_file} ${_no_model_folders})
  _folder_of(_handler_free ${_file} ${_no_handler_folders})
  file(STRINGS ${SOURCE_DIR}/${_file} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][A-Za-z_0-9]+/")
  foreach(_line IN LISTS _lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([A-Za-z_0-9]+)/.*$" "\\1" _to "${_line}")
    if(NOT DEFINED _rank_${_to})
      continue()
    endif()
    _layer_allowed(_ok ${_from} ${_to})
    if(NOT _ok)
      string(STRIP "${_line}" _line)
      string(APPEND _faults "  ${_file}: ${_line} (${_from} may not include ${_to})\n")
    elseif(_line MATCHES "[\"<]model/undo/" AND NOT _rank_${_from} LESS _rank_view)
      string(STRIP "${_line}" _line)
      string(APPEND _faults "  ${_file}: ${_line} (${_from} may not include model/undo)\n")
    elseif(_line MATCHES "[\"<]mainwindow/MainWindow\\.h[\">]" AND _from STREQUAL "mainwindow"
           AND NOT _file MATCHES "^mainwindow/MainWindow[^/]*$")
      string(STRIP "${_line}" _line)
      string(APPEND _faults "  ${_file}: ${_line} (only the window's own files include it)\n")
    elseif(_window_free AND _line MATCHES "[\"<]mainwindow/[^/\">]+[\">]")
      string(STRIP "${_line}" _line)
      string(APPEND _faults "  ${_file}: ${_line} (${_window_free} may not include the window's root files)\n")
    elseif(_handler_free AND _line MATCHES "[\"<]mainwindow/handlers/")
      string(STRIP "${_line}" _line)
      string(APPEND _faults "  ${_file}: ${_line} (${_handler_free} may not include mainwindow/handlers)\n")
    elseif(_model_free AND _to MATCHES "^(model|data)$")
      string(STRIP "${_line}" _line)
      string(APPEND _faults "  ${_file}: ${_line} (${_model_free} may not include ${_to})\n")
    endif()
  endforeach()
endforeach()

if(_faults)
  message(FATAL_ERROR "Headers included against the layers:\n${_faults}")
endif()
list(LENGTH _files _count)
message(STATUS "Layers respected in ${_count} files")
