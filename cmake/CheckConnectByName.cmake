# Fails when code connects or calls a method by its name: the SIGNAL() and SLOT() macros, or
# QMetaObject::invokeMethod given the method's name as a string. A name is looked up only when
# the line runs, so a renamed or retyped method fails silently at run time; member pointers
# and lambdas are checked by the compiler.
#   cmake -DSOURCE_DIR=<src folder> -P cmake/CheckConnectByName.cmake

cmake_minimum_required(VERSION 3.21)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckConnectByName: pass -DSOURCE_DIR=<src folder>")
endif()

set(_space "[ \t\r\n]*")
# invokeMethod(object, "name", ...): the second argument is a string literal.
set(_invoke_by_name "invokeMethod${_space}\\(${_space}[^,;\"]+,${_space}\"[A-Za-z_0-9]*\"")
set(_macro "(^|[^A-Za-z_0-9])(SIGNAL|SLOT)${_space}\\(${_space}[A-Za-z_0-9]+${_space}\\(")

file(GLOB_RECURSE _files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
list(SORT _files)
set(_faults "")
foreach(_file IN LISTS _files)
  file(READ ${SOURCE_DIR}/${_file} _text)
  string(REGEX MATCHALL "${_invoke_by_name}" _calls "${_text}")
  string(REGEX MATCHALL "${_macro}" _macros "${_text}")
  foreach(_call IN LISTS _calls _macros)
    string(REGEX REPLACE "${_space}\n${_space}" " " _call "${_call}")
    string(STRIP "${_call}" _call)
    string(APPEND _faults "  ${_file}: ${_call}\n")
  endforeach()
endforeach()

if(_faults)
  message(FATAL_ERROR "Methods connected or called by name (use a member pointer or a lambda):\n${_faults}")
endif()
list(LENGTH _files _count)
message(STATUS "No method called by name in ${_count} files")
