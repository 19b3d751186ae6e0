# Build helpers shared by every folder of src/ and tests/.

# Unity builds: the sources of one library are compiled in batches of 16, which saves
# most of the repeated header and template work (a cold build's library units took a
# third less processor time than in batches of 8) without making one change rebuild a
# whole library. A source that cannot share a translation unit (a macro
# or file-local name that clashes) opts out with a line "// unity-build: skip"; a
# whole library with the keyword NO_UNITY.
option(QUILLGRID_UNITY_BUILD "Compile each library in batches of sources" ON)
set(QUILLGRID_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per unity batch")

# Linking: mold, lld and gold link the test executables several times faster than the
# default linker; the first one found is used ("default" keeps the compiler's choice).
set(QUILLGRID_LINKER "auto" CACHE STRING "Linker: auto, default, or a name for -fuse-ld= (mold, lld, gold)")
if(QUILLGRID_LINKER STREQUAL "auto")
  include(CheckLinkerFlag)
  foreach(_ld mold lld gold)
    check_linker_flag(CXX "-fuse-ld=${_ld}" QUILLGRID_HAS_LD_${_ld})
    if(QUILLGRID_HAS_LD_${_ld})
      add_link_options(-fuse-ld=${_ld})
      break()
    endif()
  endforeach()
elseif(NOT QUILLGRID_LINKER STREQUAL "default")
  add_link_options(-fuse-ld=${QUILLGRID_LINKER})
endif()

# moc reads every header a source includes; through Qt's umbrella headers that costs seconds per
# header. The classes of this project need nothing of Qt's headers that moc does not know built
# in, so moc runs with the project's include folders only. Its output then lacks only the includes
# that Qt's headers ask for (Q_MOC_INCLUDE) for their own properties; a class that needed one
# would fail to compile, not misbehave.
get_target_property(_quillgrid_moc Qt6::moc IMPORTED_LOCATION)
if(NOT _quillgrid_moc)
  get_target_property(_quillgrid_moc Qt6::moc IMPORTED_LOCATION_RELEASE)
endif()
if(_quillgrid_moc)
  set(QUILLGRID_REAL_MOC ${_quillgrid_moc})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/moc-project-includes.sh.in
                 ${CMAKE_BINARY_DIR}/moc-project-includes.sh @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
endif()
function(_quillgrid_lean_moc target)
  if(_quillgrid_moc)
    set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${CMAKE_BINARY_DIR}/moc-project-includes.sh)
  endif()
endfunction()

# The precompiled header of a target follows the highest Qt module it uses:
# 0 QtCore, 1 QtGui, 2 Qt Widgets. A library records its level so that the
# libraries and tests above it inherit it.
function(_quillgrid_qt_level out)
  set(_level 0)
  foreach(_item ${ARGN})
    set(_l 0)
    if(_item STREQUAL "Qt6::Widgets")
      set(_l 2)
    elseif(_item MATCHES "^Qt6::(Gui|Svg|OpenGL)$")
      set(_l 1)
    elseif(TARGET ${_item})
      get_target_property(_l ${_item} QUILLGRID_QT_LEVEL)
      if(NOT _l)
        set(_l 0)
      endif()
    endif()
    if(_l GREATER _level)
      set(_level ${_l})
    endif()
  endforeach()
  set(${out} ${_level} PARENT_SCOPE)
endfunction()

# The Qt modules a target uses, its libraries' included, as a sorted list of names.
function(_quillgrid_qt_modules out)
  set(_modules)
  foreach(_item ${ARGN})
    if(_item MATCHES "^Qt6::(.*)$")
      list(APPEND _modules ${CMAKE_MATCH_1})
    elseif(TARGET ${_item})
      get_target_property(_m ${_item} QUILLGRID_QT_MODULES)
      if(_m)
        list(APPEND _modules ${_m})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _modules)
  list(SORT _modules)
  set(${out} "${_modules}" PARENT_SCOPE)
endfunction()

# A precompiled header costs as much to build as several units save by loading it, so the targets
# of a kind share one, built by a target of its own (out names it). GCC uses a header only where
# every macro defined when it was built is defined alike and no macro it tests is defined anew;
# that target therefore has the fewest definitions of the kind: the Qt modules (links) whose
# QT_<MODULE>_LIB Qt's headers test, and no others.
function(_quillgrid_shared_pch out kind)
  cmake_parse_arguments(ARG "" "" "LINK;OPTIONS;HEADERS" ${ARGN})
  string(MAKE_C_IDENTIFIER "quillgrid_pch_${kind}" _owner)
  if(NOT TARGET ${_owner})
    set(_source ${CMAKE_BINARY_DIR}/quillgrid_pch.cpp)
    if(NOT EXISTS ${_source})
      file(WRITE ${_source} "// Builds a shared precompiled header (see cmake/Quillgrid.cmake).\n")
    endif()
    add_library(${_owner} OBJECT ${_source})
    target_link_libraries(${_owner} PRIVATE ${ARG_LINK})
    target_compile_options(${_owner} PRIVATE ${ARG_OPTIONS})
    target_precompile_headers(${_owner} PRIVATE ${ARG_HEADERS})
    set_target_properties(${_owner} PROPERTIES AUTOMOC OFF AUTORCC OFF)
  endif()
  set(${out} ${_owner} PARENT_SCOPE)
endfunction()

# The Qt modules whose definitions a precompiled header of the given level depends on.
function(_quillgrid_pch_modules out level)
  if(level EQUAL 2)
    set(${out} Qt6::Widgets PARENT_SCOPE)
  elseif(level EQUAL 1)
    set(${out} Qt6::Gui PARENT_SCOPE)
  else()
    set(${out} Qt6::Core PARENT_SCOPE)
  endif()
endfunction()

function(_quillgrid_pch_header out level)
  if(level EQUAL 2)
    set(${out} ${CMAKE_SOURCE_DIR}/cmake/pch/widgets.h PARENT_SCOPE)
  elseif(level EQUAL 1)
    set(${out} ${CMAKE_SOURCE_DIR}/cmake/pch/gui.h PARENT_SCOPE)
  else()
    set(${out} ${CMAKE_SOURCE_DIR}/cmake/pch/core.h PARENT_SCOPE)
  endif()
endfunction()

# Compiles the target's sources in unity batches of the given size, leaving out each source
# marked "// unity-build: skip".
function(_quillgrid_unity target size)
  if(NOT QUILLGRID_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
                        UNITY_BUILD_BATCH_SIZE ${size})
  foreach(_src ${ARGN})
    file(STRINGS ${_src} _skip REGEX "^// unity-build: skip" LIMIT_COUNT 1)
    if(_skip)
      set_source_files_properties(${_src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# The libraries of a Qt level share one precompiled header of that level's common Qt headers. Their
# units are unity batches that each parse those headers anew: loaded instead, the libraries of a
# cold build took a sixth less processor time, the three headers' own builds counted.
option(QUILLGRID_LIBRARY_PCH "Libraries share a precompiled header per Qt level" ON)

# One static library per source folder; every .cpp in the folder belongs to it.
function(quillgrid_library name)
  cmake_parse_arguments(ARG "NO_UNITY" "" "LINK" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER _sources INCLUDE REGEX "\\.(cpp|h|qrc)$")
  set(_cpp ${_sources})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  _quillgrid_qt_level(_level ${ARG_LINK})
  _quillgrid_qt_modules(_modules ${ARG_LINK})
  if(NOT _cpp)
    # A folder without sources yet still provides its name to link against.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_LINK})
    set_target_properties(${name} PROPERTIES QUILLGRID_QT_LEVEL ${_level} QUILLGRID_QT_MODULES "${_modules}")
    return()
  endif()
  add_library(${name} STATIC ${_sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
  set_target_properties(${name} PROPERTIES QUILLGRID_QT_LEVEL ${_level} QUILLGRID_QT_MODULES "${_modules}")
  if(QUILLGRID_LIBRARY_PCH)
    _quillgrid_pch_header(_header ${_level})
    _quillgrid_pch_modules(_pch_links ${_level})
    _quillgrid_shared_pch(_pch_owner library_${_level} LINK ${_pch_links} HEADERS ${_header})
    target_precompile_headers(${name} REUSE_FROM ${_pch_owner})
  endif()
  _quillgrid_lean_moc(${name})
  if(NOT ARG_NO_UNITY)
    _quillgrid_unity(${name} ${QUILLGRID_UNITY_BATCH_SIZE} ${_cpp})
  endif()
endfunction()

# The tests of a folder build as one executable, <folder>_tests, to save the links and the
# automatic moc runs of one executable per file. Each tests/<folder>/test_x.cpp still holds one
# test class with QTEST_MAIN (or QTEST_GUILESS_MAIN, QTEST_APPLESS_MAIN) and includes
# "test_x.moc"; support/TestRegistry.h turns that macro into a registration, and ctest runs
# "<folder>_tests test_x" as the test <folder>_test_x in a process of its own. As the files
# share one link, names with external linkage must differ between them: file-local helpers go
# in an anonymous namespace. A file that defines its own main() builds alone, as
# <folder>_test_x. A test file may name extra labels in a first-line comment: "// labels: perf".
option(QUILLGRID_TEST_GROUPS "Link the tests of a folder into one executable" ON)
# Test sources need no debug information and no optimization: the libraries they exercise keep
# the build type's flags (run.sh shares the build folder with test.sh), and the test units, most of
# the build's compile time, compile about a third faster at -O0 than at -O1.
set(QUILLGRID_TEST_COMPILE_OPTIONS "-O0;-g0" CACHE STRING "Compile options of the test sources")
# In a unity batch every test file is an included file to GCC, which then warns of each test
# class whose lambdas capture a helper of the file's anonymous namespace; each file still has one
# definition of its class, so the warning says nothing there.
set(_quillgrid_test_options ${QUILLGRID_TEST_COMPILE_OPTIONS})
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND _quillgrid_test_options -Wno-subobject-linkage)
endif()
# The test files of a folder compile in batches too, so each file-scope name (helper function,
# class, constant) may be defined by one test file of a folder only; the "test_names" test checks it.
set(QUILLGRID_TEST_UNITY_BATCH_SIZE 16 CACHE STRING "Test sources per unity batch")

# Qt Test defines the folders of each test target for QFINDTESTDATA, which these tests do not use
# (they find their data through QUILLGRID_TEST_DATA); the definitions differ per folder and so
# would keep the folders from sharing a precompiled header.
get_target_property(_quillgrid_test_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
if(_quillgrid_test_definitions)
  list(FILTER _quillgrid_test_definitions EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
  set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${_quillgrid_test_definitions}")
endif()

function(quillgrid_tests folder)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  set(_links ${ARG_LINK} quillgrid_test_support Qt6::Test)
  _quillgrid_qt_level(_level ${_links})
  _quillgrid_qt_modules(_modules ${_links})
  _quillgrid_pch_header(_header ${_level})
  set(_group ${folder}_tests)
  set(_grouped)
  set(_alone)
  foreach(_src ${_tests})
    file(STRINGS ${_src} _main REGEX "^QTEST_(GUILESS_|APPLESS_)?MAIN\\(" LIMIT_COUNT 1)
    if(_main AND QUILLGRID_TEST_GROUPS)
      list(APPEND _grouped ${_src})
    else()
      list(APPEND _alone ${_src})
    endif()
  endforeach()
  add_executable(${_group} ${CMAKE_SOURCE_DIR}/tests/grouped_main.cpp ${_grouped})
  _quillgrid_unity(${_group} ${QUILLGRID_TEST_UNITY_BATCH_SIZE} ${_grouped})
  # With the registry, QTEST_MAIN registers the file's test instead of defining main().
  set(_registry)
  if(QUILLGRID_TEST_GROUPS)
    set(_registry ${CMAKE_SOURCE_DIR}/tests/support/TestRegistry.h)
  endif()
  # Qt Test's header tests QT_NETWORK_LIB too.
  _quillgrid_pch_modules(_pch_links ${_level})
  set(_kind tests_${_level})
  if("Network" IN_LIST _modules)
    list(APPEND _pch_links Qt6::Network)
    string(APPEND _kind _network)
  endif()
  _quillgrid_shared_pch(_pch_owner ${_kind} LINK ${_pch_links} Qt6::Test
                        OPTIONS ${_quillgrid_test_options} HEADERS ${_header} <QtTest> ${_registry})
  target_precompile_headers(${_group} REUSE_FROM ${_pch_owner})
  set(_targets ${_group})
  foreach(_src ${_alone})
    get_filename_component(_name ${_src} NAME_WE)
    add_executable(${folder}_${_name} ${_src})
    target_precompile_headers(${folder}_${_name} REUSE_FROM ${_pch_owner})
    list(APPEND _targets ${folder}_${_name})
  endforeach()
  foreach(_target ${_targets})
    target_link_libraries(${_target} PRIVATE ${_links})
    target_compile_options(${_target} PRIVATE ${_quillgrid_test_options})
    _quillgrid_lean_moc(${_target})
    # The tests include their own moc output, so AUTOMOC's compilation unit is empty:
    # loading the precompiled header for it would cost more than the unit itself.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${_target}_autogen/mocs_compilation.cpp
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endforeach()
  foreach(_src ${_tests})
    get_filename_component(_name ${_src} NAME_WE)
    set(_test ${folder}_${_name})
    if(_src IN_LIST _grouped)
      add_test(NAME ${_test} COMMAND ${_group} ${_name})
    else()
      add_test(NAME ${_test} COMMAND ${_test})
    endif()
    file(STRINGS ${_src} _first LIMIT_COUNT 1)
    set(_labels ${folder})
    if(_first MATCHES "^// labels: (.*)$")
      string(REPLACE " " ";" _extra "${CMAKE_MATCH_1}")
      list(APPEND _labels ${_extra})
    endif()
    set(_environment "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;TZ=UTC;QUILLGRID_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
    if(QUILLGRID_SANITIZE)
      # Undefined behaviour fails the test, as an address fault or a leak does.
      list(APPEND _environment "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
      # Instrumented code runs several times slower; Qt Test's 300 s per function is too short
      # for the large-table cases.
      list(APPEND _environment "QTEST_FUNCTION_TIMEOUT=1800000")
    endif()
    set_tests_properties(${_test} PROPERTIES LABELS "${_labels}" ENVIRONMENT "${_environment}")
    foreach(_cost ${QUILLGRID_TEST_COSTS})
      if(_cost MATCHES "^${_test}=([0-9]+)$")
        set_tests_properties(${_test} PROPERTIES COST ${CMAKE_MATCH_1})
      endif()
    endforeach()
  endforeach()
  # The folder's targets, for settings that all of them need (one precompiled header).
  set(QUILLGRID_TEST_TARGETS ${_targets} PARENT_SCOPE)
endfunction()

# The target that builds tests/<folder>/test_x.cpp, for a folder's own settings.
function(quillgrid_test_target out folder name)
  if(TARGET ${folder}_${name})
    set(${out} ${folder}_${name} PARENT_SCOPE)
  else()
    set(${out} ${folder}_tests PARENT_SCOPE)
  endif()
endfunction()
