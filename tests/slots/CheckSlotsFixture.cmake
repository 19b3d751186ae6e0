# Runs scripts/generate_commands.py on the slots table of a fixture and compares the two files it
# writes with the fixture's expected ones.
#   cmake -DROOT=<source tree> -DPYTHON=<python3> -DFIXTURE=<fixture folder> -DOUT=<scratch folder> -P CheckSlotsFixture.cmake

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${PYTHON} ${ROOT}/scripts/generate_commands.py --slots ${FIXTURE}/docs/slots.md ${OUT}
                        ${FIXTURE}/src
                RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "scripts/generate_commands.py refused ${FIXTURE}/docs/slots.md")
endif()
foreach(_name MainWindowForwardSlots.h MainWindowSlotForwards.cpp)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${_name} ${FIXTURE}/expected/${_name}
                  RESULT_VARIABLE _same)
  if(NOT _same EQUAL 0)
    message(FATAL_ERROR "${_name} differs from ${FIXTURE}/expected/${_name}")
  endif()
endforeach()
