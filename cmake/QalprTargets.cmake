# Helpers shared by every folder's CMakeLists.

# qalpr_add_tests(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable per target's tests/ folder; each test case becomes a CTest test.
function(qalpr_add_tests name)
  if(NOT QALPR_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  include(GoogleTest)
  # Listing a sanitized binary's tests can take seconds on a busy machine.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "QALPR_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# qalpr_add_benchmark(<name> SOURCES <files...> LIBS <targets...>)
function(qalpr_add_benchmark name)
  if(NOT QALPR_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
