# Fails when a generated file differs from what its generator makes of the committed table.
#   cmake -DROOT=<source tree> -DPYTHON=<python3> -DOUT=<scratch folder> -P cmake/CheckGenerated.cmake

if(NOT ROOT OR NOT PYTHON OR NOT OUT)
  message(FATAL_ERROR "CheckGenerated: pass -DROOT=<source tree> -DPYTHON=<python3> -DOUT=<scratch folder>")
endif()

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
foreach(_run "generate_settings.py;settings.md" "generate_commands.py;commands.md")
  list(GET _run 0 _script)
  list(GET _run 1 _table)
  execute_process(COMMAND ${PYTHON} ${ROOT}/scripts/${_script} ${ROOT}/docs/${_table} ${OUT}
                  RESULT_VARIABLE _result)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "scripts/${_script} docs/${_table} failed")
  endif()
endforeach()

set(_differ "")
foreach(_header settings/SettingIds.h settings/SettingTexts.cpp commands/CommandTable.h
                commands/CommandTexts.cpp mainwindow/MainWindowCommandForwards.cpp
                mainwindow/MainWindowForwardSlots.h mainwindow/MainWindowSlotForwards.cpp)
  get_filename_component(_name ${_header} NAME)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${_name} ${ROOT}/src/${_header}
                  RESULT_VARIABLE _same)
  if(NOT _same EQUAL 0)
    string(APPEND _differ "  src/${_header}\n")
  endif()
endforeach()
if(_differ)
  message(FATAL_ERROR "Generated files that differ from their tables in docs/ (run the scripts again):\n${_differ}")
endif()
message(STATUS "The generated files match docs/settings.md, docs/commands.md and docs/slots.md")
