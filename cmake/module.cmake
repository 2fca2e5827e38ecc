add_custom_target(lint)

# Lints a source again only when its object file is rebuilt, which is when it or a header changed.
function(zub_lint target source)
  file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${source})
  string(MAKE_C_IDENTIFIER ${name} stamp)
  add_custom_command(
    OUTPUT ${stamp}.linted
    COMMAND ${ZUB_CLANG_TIDY} --quiet -p ${PROJECT_BINARY_DIR}
            --extra-arg=-Wno-unknown-warning-option --extra-arg=-fno-caret-diagnostics ${source}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}.linted
    DEPENDS "$<FILTER:$<TARGET_OBJECTS:${target}>,INCLUDE,${name}>" ${PROJECT_SOURCE_DIR}/.clang-tidy
    COMMENT "Linting ${name}"
    VERBATIM)
  target_sources(${target}_lint PRIVATE ${stamp}.linted)
endfunction()

# Builds src/<name> as a static library, and the *_test.cpp files in it as the program <name>_test.
#   USES               the modules that it stands on
#   LIBRARIES          outside libraries that its headers show
#   PRIVATE_LIBRARIES  outside libraries that it keeps to itself
#   TEST_LIBRARIES     what only its tests need
function(zub_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LIBRARIES;PRIVATE_LIBRARIES;TEST_LIBRARIES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
  set(tests ${sources})
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC src ${ZUB_GENERATED_DIR})
  target_link_libraries(${name} PUBLIC ${arg_USES} ${arg_LIBRARIES} PRIVATE ${arg_PRIVATE_LIBRARIES})
  if(NOT ZUB_TESTS)
    return()
  endif()

  add_custom_target(${name}_lint)
  add_dependencies(${name}_lint ${name})
  add_dependencies(lint ${name}_lint)
  foreach(source IN LISTS sources)
    zub_lint(${name} ${source})
  endforeach()

  if(tests)
    add_executable(${name}_test ${tests})
    target_link_libraries(${name}_test PRIVATE ${name} test_support
                          ${arg_PRIVATE_LIBRARIES} ${arg_TEST_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name}_test --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
  endif()
endfunction()
