# tvr_add_gtest(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [PREFIX p.])
# PREFIX goes before each case's CTest name (for a second build of the
# same cases).
# One GoogleTest executable; its cases are registered with CTest one by one
# when the tests run, so the build does not have to run every binary.
function(tvr_add_gtest name)
  cmake_parse_arguments(T "" "PREFIX" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  target_compile_definitions(${name} PRIVATE
    TVR_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TVR_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
    TVR_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # Shared test helpers live under tests/support/ ("support/temp_dir.h").
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       TEST_PREFIX "${T_PREFIX}"
                       WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                       PROPERTIES TIMEOUT 300)
endfunction()

# tvr_subdirs(): add every immediate subdirectory that has a CMakeLists.txt,
# so a new component joins the build by adding its folder.
macro(tvr_subdirs)
  file(GLOB _tvr_children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _tvr_children)
  foreach(_c ${_tvr_children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_c} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_c}/CMakeLists.txt)
      add_subdirectory(${_c})
    endif()
  endforeach()
endmacro()
