# Fails when README.md or a header comment names a file that does not exist.
#   cmake -DROOT=<source tree> -P cmake/CheckMap.cmake
#
# Read: README.md, and the comments of every header under src/ (the text after "//", and lines
# that open or continue a block comment). Two kinds of names are checked:
#   - a path under src/, tests/, scripts/ or docs/: the file or folder exists, or the path names
#     a class by its files (src/model/DuplicateLines for DuplicateLines.h and .cpp);
#   - a source file named alone, such as TableDocument.cpp: a file of that name exists under
#     src/, tests/ or bench/. Only names in CamelCase count, so that placeholders like test_x.cpp
#     or X.h are not taken for files.

if(NOT ROOT)
  message(FATAL_ERROR "CheckMap: pass -DROOT=<source tree>")
endif()

file(GLOB_RECURSE _sources RELATIVE ${ROOT} ${ROOT}/src/* ${ROOT}/tests/* ${ROOT}/bench/*)
set(_source_names "")
foreach(_source IN LISTS _sources)
  get_filename_component(_name "${_source}" NAME)
  list(APPEND _source_names "${_name}")
endforeach()

set(_faults "")

# Checks every name in text, reported as found in `where`.
function(_check_text where text)
  string(REGEX MATCHALL "[A-Za-z0-9_./-]+" _tokens "${text}")
  set(_found "")
  foreach(_token IN LISTS _tokens)
    string(REGEX REPLACE "[.]+$" "" _token "${_token}")
    if(_token MATCHES "^(src|tests|scripts|docs)/")
      string(REGEX REPLACE "/+$" "" _path "${_token}")
      if(NOT EXISTS "${ROOT}/${_path}" AND NOT EXISTS "${ROOT}/${_path}.h" AND NOT EXISTS "${ROOT}/${_path}.cpp")
        list(APPEND _found "${_token}")
      endif()
    elseif(_token MATCHES "^[A-Z][A-Za-z0-9]*[a-z][A-Za-z0-9]*[.](cpp|h)$")
      list(FIND _source_names "${_token}" _at)
      if(_at EQUAL -1)
        list(APPEND _found "${_token}")
      endif()
    endif()
  endforeach()
  if(_found)
    list(REMOVE_DUPLICATES _found)
    list(JOIN _found ", " _list)
    set(_faults "${_faults}  ${where}: ${_list}\n" PARENT_SCOPE)
  endif()
endfunction()

if(EXISTS ${ROOT}/README.md)
  file(READ ${ROOT}/README.md _readme)
  _check_text("README.md" "${_readme}")
endif()

file(GLOB_RECURSE _headers RELATIVE ${ROOT} ${ROOT}/src/*.h)
list(SORT _headers)
foreach(_header IN LISTS _headers)
  file(STRINGS ${ROOT}/${_header} _lines REGEX "//|^[ \t]*[/]?[*]")
  set(_comments "")
  foreach(_line IN LISTS _lines)
    if(_line MATCHES "//(.*)$")
      string(APPEND _comments " ${CMAKE_MATCH_1}")
    elseif(_line MATCHES "^[ \t]*[/]?[*](.*)$")
      string(APPEND _comments " ${CMAKE_MATCH_1}")
    endif()
  endforeach()
  _check_text("${_header}" "${_comments}")
endforeach()

if(_faults)
  message(FATAL_ERROR "Files named that do not exist:\n${_faults}")
endif()
list(LENGTH _headers _count)
message(STATUS "README.md and the comments of ${_count} headers name only files that exist")
