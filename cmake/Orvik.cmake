# Private database cluster of the test run, outside the source tree so that the
# server user can reach it whoever owns the checkout.
string(MD5 _orvik_build_hash "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${_orvik_build_hash}" 0 10 _orvik_build_hash)
set(ORVIK_TEST_PGDIR "/tmp/orvik-test-${_orvik_build_hash}" CACHE PATH "Test database cluster folder")

# orvik_reuse_pch(<target>): the target compiles with the framework's
# precompiled header (framework/Precompiled.h) instead of parsing Qt again in
# every unit. Only for targets built on orvik_framework (same flags and include
# folders); CMake makes them wait for the header.
function(orvik_reuse_pch TARGET)
  target_precompile_headers(${TARGET} REUSE_FROM orvik_framework)
endfunction()

# orvik_test_environment(<test> <out-var>): what every test executable runs
# with. The files the windows write to the temporary folder (merged PDFs,
# exports) land in the build tree, one folder per executable, instead of
# piling up in /tmp run after run.
function(orvik_test_environment TEST OUT)
  set(_tmp "${CMAKE_BINARY_DIR}/test-tmp/${TEST}")
  file(MAKE_DIRECTORY "${_tmp}")
  set(${OUT} "QT_QPA_PLATFORM=offscreen;ORVIK_TEST_PGDIR=${ORVIK_TEST_PGDIR};LC_ALL=C.UTF-8;ORVIK_UNATTENDED=1;TMPDIR=${_tmp}" PARENT_SCOPE)
endfunction()

# orvik_add_test(NAME <name> SOURCES <files...> [LIBS <targets...>])
# One test executable per folder; CTest runs the executables in parallel, each
# test of a database fixture on its own database cloned from the template.
function(orvik_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE orvik_testing ${T_LIBS})
  orvik_reuse_pch(${T_NAME})
  # Tests may read files of the source tree. Only tests: the folder in the flags of
  # every unit would keep work trees from sharing the compiler cache.
  target_compile_definitions(${T_NAME} PRIVATE ORVIK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  orvik_test_environment(${T_NAME} _env)
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "${_env}"
    FIXTURES_REQUIRED orvik_db
    TIMEOUT 900)
endfunction()

# orvik_add_subsystem(<name> [LIBS <targets...>]): the folder of a subsystem
# (params/, balance/, purchase/, ...) as one static library of its sources,
# sub-folders included, and its test executables: every tests/ folder under it
# with a CMakeLists.txt. The plug-in entries in plugins/ link the library.
function(orvik_add_subsystem NAME)
  cmake_parse_arguments(S "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER _sources EXCLUDE REGEX "/tests/")
  add_library(${NAME} STATIC ${_sources})
  target_link_libraries(${NAME} PUBLIC orvik_framework ${S_LIBS})
  orvik_reuse_pch(${NAME})
  file(GLOB_RECURSE _testlists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(_list ${_testlists})
    get_filename_component(_dir ${_list} DIRECTORY)
    if(_dir MATCHES "/tests$")
      add_subdirectory(${_dir})
    endif()
  endforeach()
endfunction()

# orvik_warnings(<folder>): -Wall -Wextra on every C++ source of ours that the
# targets under the folder compile. Generated units (moc, rcc, the bindings'
# generated contracts, all written into the build tree) keep the compiler's
# defaults, and outside headers come in as system headers, so the warnings are
# about our own code only.
function(orvik_warnings DIR)
  get_property(_targets DIRECTORY ${DIR} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(_t ${_targets})
    get_target_property(_type ${_t} TYPE)
    if(NOT _type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(_srcdir ${_t} SOURCE_DIR)
    get_target_property(_srcs ${_t} SOURCES)
    set(_own)
    foreach(_s ${_srcs})
      if(_s MATCHES "^\\$<" OR NOT _s MATCHES "\\.cpp$")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH _s BASE_DIRECTORY ${_srcdir} NORMALIZE OUTPUT_VARIABLE _abs)
      cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${_abs} NORMALIZE _generated)
      if(NOT _generated)
        list(APPEND _own ${_abs})
      endif()
    endforeach()
    if(_own)
      set_property(SOURCE ${_own} TARGET_DIRECTORY ${_t} APPEND PROPERTY COMPILE_OPTIONS -Wall -Wextra)
    endif()
  endforeach()
  get_property(_subdirs DIRECTORY ${DIR} PROPERTY SUBDIRECTORIES)
  foreach(_d ${_subdirs})
    orvik_warnings(${_d})
  endforeach()
endfunction()
