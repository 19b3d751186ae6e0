# Writes an empty JSON list to FILE, making its folder, unless FILE exists.
#   cmake -DFILE=path -P EmptyJsonListFile.cmake
if(NOT FILE)
  message(FATAL_ERROR "FILE is not set")
endif()
if(NOT EXISTS "${FILE}")
  get_filename_component(_dir "${FILE}" DIRECTORY)
  file(MAKE_DIRECTORY "${_dir}")
  file(WRITE "${FILE}" "[\n]\n")
endif()
