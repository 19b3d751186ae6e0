# Fails when two test files of one folder define the same file-scope name.
#   cmake -DTESTS_DIR=<tests folder> -P cmake/CheckTestNames.cmake
#
# The test files of a folder are compiled in batches that share one unit and link into one
# executable, so a helper function, class, alias or constant defined by two files either
# breaks the batch or, worse, makes one file silently use the other's definition. Only
# definitions that start at the first column are looked at, which is how file-scope code is
# written here; names qualified by a class (TestX::method) are members, not file-scope names.

cmake_minimum_required(VERSION 3.21)

if(NOT TESTS_DIR)
  message(FATAL_ERROR "CheckTestNames: pass -DTESTS_DIR=<tests folder>")
endif()

set(_id "[A-Za-z_][A-Za-z0-9_]*")

# The file-scope name a line defines, or "" (out).
function(_defined_name out line)
  set(_name "")
  if(line MATCHES "^(Q_|QTEST_|namespace|using namespace|template|public|private|protected|return|typedef|extern)")
  elseif(line MATCHES "^(struct|class|union|enum class|enum struct|enum) (${_id})")
    set(_name ${CMAKE_MATCH_2})
    if(line MATCHES ";[ \t]*$") # a declaration
      set(_name "")
    endif()
  elseif(line MATCHES "^using (${_id}) *=")
    set(_name ${CMAKE_MATCH_1})
  elseif(line MATCHES "^(static |inline )*(const|constexpr) [^(]* (${_id}) *[={[]")
    set(_name ${CMAKE_MATCH_3})
  elseif(line MATCHES "^([^(=;]*[ *&])(${_id}) *\\(")
    # The last name before the first parenthesis: a function, unless a class qualifies it.
    set(_before "${CMAKE_MATCH_1}")
    set(_name ${CMAKE_MATCH_2})
    if(_before MATCHES ":$" OR _name STREQUAL "main")
      set(_name "")
    endif()
  endif()
  set(${out} "${_name}" PARENT_SCOPE)
endfunction()

file(GLOB _folders LIST_DIRECTORIES true ${TESTS_DIR}/*)
set(_faults "")
foreach(_folder IN LISTS _folders)
  if(NOT IS_DIRECTORY ${_folder})
    continue()
  endif()
  file(GLOB _files ${_folder}/test_*.cpp)
  set(_seen "")
  foreach(_file IN LISTS _files)
    get_filename_component(_base ${_file} NAME)
    file(STRINGS ${_file} _lines REGEX "^[A-Za-z_]")
    set(_own "")
    foreach(_line IN LISTS _lines)
      _defined_name(_name "${_line}")
      if(NOT _name OR _name IN_LIST _own)
        continue()
      endif()
      list(APPEND _own ${_name})
      if(DEFINED _where_${_name})
        get_filename_component(_rel ${_folder} NAME)
        string(APPEND _faults "  ${_rel}: '${_name}' in ${_where_${_name}} and ${_base}\n")
      else()
        set(_where_${_name} ${_base})
        list(APPEND _seen ${_name})
      endif()
    endforeach()
  endforeach()
  foreach(_name IN LISTS _seen)
    unset(_where_${_name})
  endforeach()
endforeach()

if(_faults)
  message(FATAL_ERROR "Test files of one folder define the same name (rename one, or share it "
                      "from a header):\n${_faults}")
endif()
