# Helpers that give every library, test, benchmark and fuzz target of the project the same shape.
#
#   peltoset_library(<target> SOURCES ... [PUBLIC_INCLUDE dirs...] [DEPS targets...])
#   peltoset_program(<target> SOURCES ... [DEPS targets...])
#   peltoset_test(<target> LABEL <label> SOURCES ... [DEPS targets...] [ENVIRONMENT VAR=VALUE...]
#                 [TIMEOUT seconds] [RUN_SERIAL] [NO_DISCOVERY])
#   peltoset_benchmark(<target> SOURCES ... [DEPS targets...])
#   peltoset_fuzzer(<target> LABEL <label> SOURCES ... [DEPS targets...] [REPLAY_ITERATIONS n]
#                   [PRIVATE_NETWORK])
#
# Warnings are errors for the project's own code; system headers are included as SYSTEM.

set(PELTOSET_WARNINGS -Wall -Wextra -Werror)

function(peltoset_warnings target)
  target_compile_options(${target} PRIVATE ${PELTOSET_WARNINGS})
endfunction()

# A thread-sanitizer build links its suppressions of reports made inside system libraries into every
# test and program (see TsanSuppressions.cpp).
function(peltoset_sanitizer_sources target)
  if(PELTOSET_TSAN)
    if(NOT TARGET PeltosetTsanSuppressions)
      add_library(PeltosetTsanSuppressions OBJECT ${CMAKE_SOURCE_DIR}/cmake/TsanSuppressions.cpp)
      peltoset_warnings(PeltosetTsanSuppressions)
    endif()
    target_link_libraries(${target} PRIVATE PeltosetTsanSuppressions)
  endif()
endfunction()

# Every test target joins the target tests-<label> of its label, so that a pass over some labels can
# build what their tests need and nothing else.
function(peltoset_label_target target label)
  if(NOT TARGET tests-${label})
    add_custom_target(tests-${label})
  endif()
  add_dependencies(tests-${label} ${target})
endfunction()

function(peltoset_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_INCLUDE;DEPS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  peltoset_warnings(${target})
  if(ARG_PUBLIC_INCLUDE)
    target_include_directories(${target} PUBLIC ${ARG_PUBLIC_INCLUDE})
  else()
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(ARG_DEPS)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

function(peltoset_program target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  peltoset_warnings(${target})
  peltoset_sanitizer_sources(${target})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endfunction()

function(peltoset_test target)
  cmake_parse_arguments(ARG "RUN_SERIAL;NO_DISCOVERY" "LABEL;TIMEOUT" "SOURCES;DEPS;ENVIRONMENT" ${ARGN})
  if(NOT ARG_LABEL)
    message(FATAL_ERROR "peltoset_test(${target}): every test carries the label of its library")
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  add_executable(${target} ${ARG_SOURCES})
  peltoset_label_target(${target} ${ARG_LABEL})
  peltoset_warnings(${target})
  peltoset_sanitizer_sources(${target})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} TestSupport GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${target} PRIVATE
    PELTOSET_BINARY_DIR="${CMAKE_BINARY_DIR}"
    PELTOSET_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    PELTOSET_DATA_DIR="${PELTOSET_DATA_DIR}")
  # A test that could not run says so: its program exits with the skip code (no private network
  # namespace, ...), or Google Test reports it skipped (GTEST_SKIP). CTest then shows it Skipped,
  # never Passed, and CI fails on a skip it does not expect (.ci/expected-skips).
  set(props LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT} SKIP_RETURN_CODE 77)
  if(ARG_ENVIRONMENT)
    list(APPEND props ENVIRONMENT "${ARG_ENVIRONMENT}")
  endif()
  if(ARG_RUN_SERIAL)
    list(APPEND props RUN_SERIAL TRUE)
  endif()
  if(ARG_NO_DISCOVERY)
    add_test(NAME ${target} COMMAND ${target})
    # The program runs all its tests at once: when none of them passed (all skipped), it did not run.
    set_tests_properties(${target} PROPERTIES ${props} SKIP_REGULAR_EXPRESSION "\\[  PASSED  \\] 0 tests\\.")
  else()
    include(GoogleTest)
    # Each discovered test runs alone; gtest_discover_tests marks one that reports itself skipped.
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
  endif()
endfunction()

function(peltoset_benchmark target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT TARGET benchmark::benchmark)
    return()
  endif()
  add_executable(${target} ${ARG_SOURCES})
  peltoset_warnings(${target})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} TestSupport benchmark::benchmark Threads::Threads)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
endfunction()

# A fuzz target defines LLVMFuzzerTestOneInput. With PELTOSET_FUZZ it becomes a libFuzzer binary (the
# whole build is then compiled with coverage and the address/undefined sanitizers, see CMakeLists.txt,
# so libFuzzer sees the code under test and its memory errors); otherwise it is linked with a replay
# driver and run by CTest over a fixed set of pseudo-random and truncated inputs and over its seed
# corpus, so the target keeps building and its harness keeps passing.
#
# Every fuzz target keeps a seed corpus of a few small valid inputs in
#   <folder of its harness source>/corpus/<target>/
# (the harness sits in a fuzz/ folder, so: fuzz/corpus/<target>/). Configuring fails without one.
# The fuzz build lists each target and its corpus in <build>/fuzz/targets.txt for CI's fuzz stage.
# A target that sends to the console's group (PRIVATE_NETWORK) replays inside a private network
# namespace of its own, or reports Skipped where none can be made.
set(PELTOSET_FUZZ_TARGETS_FILE ${CMAKE_BINARY_DIR}/fuzz/targets.txt)
file(WRITE ${PELTOSET_FUZZ_TARGETS_FILE} "")
if(PELTOSET_FUZZ AND NOT TARGET fuzzers)
  add_custom_target(fuzzers)
endif()

function(peltoset_fuzzer target)
  cmake_parse_arguments(ARG "PRIVATE_NETWORK" "LABEL;REPLAY_ITERATIONS" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_REPLAY_ITERATIONS)
    set(ARG_REPLAY_ITERATIONS 20000)
  endif()
  list(GET ARG_SOURCES 0 harness)
  get_filename_component(harness ${harness} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(harness_dir ${harness} DIRECTORY)
  set(corpus ${harness_dir}/corpus/${target})
  file(GLOB seeds CONFIGURE_DEPENDS ${corpus}/*)
  if(NOT seeds)
    file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${corpus})
    message(FATAL_ERROR "fuzz target ${target} has no seed corpus: put a few small valid inputs in ${shown}/")
  endif()
  add_executable(${target} ${ARG_SOURCES})
  peltoset_warnings(${target})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} TestSupport)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  if(PELTOSET_FUZZ)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers ${target})
    file(APPEND ${PELTOSET_FUZZ_TARGETS_FILE} "${target} ${corpus}\n")
  else()
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/FuzzReplayMain.cpp)
    if(ARG_PRIVATE_NETWORK)
      target_compile_definitions(${target} PRIVATE PELTOSET_REPLAY_PRIVATE_NETWORK)
    endif()
    if(ARG_LABEL)
      peltoset_label_target(${target} ${ARG_LABEL})
      add_test(NAME ${target}_replay COMMAND ${target} --iterations=${ARG_REPLAY_ITERATIONS})
      set_tests_properties(${target}_replay PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 300 SKIP_RETURN_CODE 77)
      add_test(NAME ${target}_corpus COMMAND ${target} ${seeds})
      set_tests_properties(${target}_corpus PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 120 SKIP_RETURN_CODE 77)
    endif()
  endif()
endfunction()
