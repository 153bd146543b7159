# The internal routing table (every routing destination parameter of the store, and the maps from
# destination to source and source to destinations), the display texts of routing points and the
# device and socket names of the system device entries.
set(_routing_dir ${CMAKE_CURRENT_LIST_DIR})

peltoset_library(RoutingTable
  SOURCES
    ${_routing_dir}/src/InternalRoutingTable.cpp
    ${_routing_dir}/src/RoutingTextHelper.cpp
    ${_routing_dir}/src/TextHelpFn.cpp
  PUBLIC_INCLUDE ${_routing_dir}/include
  DEPS PPCArrays)

peltoset_test(RoutingTableTests LABEL Patching NO_DISCOVERY
  SOURCES
    ${_routing_dir}/tests/InternalRoutingTableTests.cpp
    ${_routing_dir}/tests/RoutingNamesTests.cpp
  DEPS RoutingTable
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_routingtable_)

# Clearing every route against the console simulator, end to end.
peltoset_test(RoutingTableEndToEndTests LABEL Patching NO_DISCOVERY
  SOURCES ${_routing_dir}/tests/RoutingTableEndToEndTests.cpp
  DEPS RoutingTable
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_routingtable_e2e_)
target_include_directories(RoutingTableEndToEndTests PRIVATE ${CMAKE_SOURCE_DIR}/Source/Common/LogicalControls/tests)
target_compile_definitions(RoutingTableEndToEndTests PRIVATE CONSOLESIM_PATH="$<TARGET_FILE:consolesim>")
add_dependencies(RoutingTableEndToEndTests consolesim)

# Routing words and device entries as the console may hold them, named in every form.
peltoset_fuzzer(RoutingTextFuzzer LABEL Patching
  SOURCES ${_routing_dir}/fuzz/RoutingTextFuzzer.cpp
  DEPS RoutingTable)
if(TEST RoutingTextFuzzer_replay)
  set_tests_properties(RoutingTextFuzzer_replay PROPERTIES ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_routingfuzz_)
  set_tests_properties(RoutingTextFuzzer_corpus PROPERTIES ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_routingfuzzc_)
endif()
