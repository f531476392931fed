# Private database cluster of the test run, outside the source tree so that the
# server user can reach it whoever owns the checkout.
string(MD5 _orvik_build_hash "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${_orvik_build_hash}" 0 10 _orvik_build_hash)
set(ORVIK_TEST_PGDIR "/tmp/orvik-test-${_orvik_build_hash}" CACHE PATH "Test database cluster folder")

# orvik_add_test(NAME <name> SOURCES <files...> [LIBS <targets...>])
# One test executable per folder; CTest runs the executables in parallel, each
# test of a database fixture on its own database cloned from the template.
function(orvik_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE orvik_testing ${T_LIBS})
  # Tests may read files of the source tree. Only tests: the folder in the flags of
  # every unit would keep work trees from sharing the compiler cache.
  target_compile_definitions(${T_NAME} PRIVATE ORVIK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORVIK_TEST_PGDIR=${ORVIK_TEST_PGDIR};LC_ALL=C.UTF-8;ORVIK_UNATTENDED=1"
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
  file(GLOB_RECURSE _testlists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(_list ${_testlists})
    get_filename_component(_dir ${_list} DIRECTORY)
    if(_dir MATCHES "/tests$")
      add_subdirectory(${_dir})
    endif()
  endforeach()
endfunction()
