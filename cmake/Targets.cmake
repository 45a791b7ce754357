# The three kinds of target. Each takes every .cpp file of its folder.

# The build tree is laid out like the installed one, so programs find the rest from their own place.
set(KORVANE_BIN bin)
set(KORVANE_LIBEXEC libexec/korvane)
set(KORVANE_SHARE share/korvane)

function(add_subdirectories parent)
  file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
  foreach(list ${lists})
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# korvane_library(<name> <libraries it uses>...)
# Its headers are included as "<name>/header.h", and only by the targets that use it.
function(korvane_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

function(korvane_executable target name destination)
  add_executable(${target} main.cpp)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${name} RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${destination})
  install(TARGETS ${target} DESTINATION ${destination})
endfunction()

# korvane_program(<name> <libraries it uses>...)
# All but main.cpp is the library <name>, so that tests and benchmarks can call the computations.
function(korvane_program name)
  korvane_library(${name} ${ARGN})
  korvane_executable(${name}_program ${name} ${KORVANE_BIN})
  target_link_libraries(${name}_program PRIVATE ${name})
endfunction()

# korvane_tests(<name> <libraries it uses>...)
function(korvane_tests name)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE support GTest::gmock_main ${ARGN})
  target_compile_options(${name}_tests PRIVATE -O0)  # tests take longer to optimise than to run
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. NO_PRETTY_VALUES
    DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()
