# One place for the warning flags of every target of the project.
function(vorna_apply_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
)
  if(VORNA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A static library of one folder: sources given, public headers under include/.
function(vorna_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
  vorna_apply_warnings(${name})
endfunction()

# A GoogleTest executable registered with CTest, test by test.
function(vorna_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main test_support)
  target_compile_definitions(${name} PRIVATE
    VORNA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VORNA_BINARY_DIR="${PROJECT_BINARY_DIR}")
  vorna_apply_warnings(${name})
  # Names come from each suite's name generator; the raw bytes of a value say nothing.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
endfunction()
