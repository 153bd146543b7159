# Console parameter store: addressing tables, parameter arrays, scope masks, shared parameter memory
# and the PPC transport.
set(LC_DIR ${CMAKE_CURRENT_LIST_DIR})

peltoset_library(LogicalControls
  SOURCES
    ${LC_DIR}/src/ParameterAddressing.cpp
    ${LC_DIR}/src/SharedParameterLayout.cpp
    ${LC_DIR}/src/SharedMemoryComms.cpp
    ${LC_DIR}/src/ScopeMask.cpp
    ${LC_DIR}/src/RawPPCMsg.cpp
    ${LC_DIR}/src/PPCTrace.cpp
    ${LC_DIR}/src/ClientMsgHandler.cpp
    ${LC_DIR}/src/BMAContainer.cpp
    ${LC_DIR}/src/GlobalStore.cpp
  PUBLIC_INCLUDE ${LC_DIR}/include
  DEPS ZevSocketIO OSLayer Peltoset::boost Threads::Threads)

peltoset_test(LogicalControlsAddressingTests LABEL LogicalControls
  SOURCES ${LC_DIR}/tests/ParameterAddressingTests.cpp
  DEPS LogicalControls)

peltoset_test(LogicalControlsStoreTests LABEL LogicalControls
  SOURCES ${LC_DIR}/tests/StoreTests.cpp
  DEPS LogicalControls)

peltoset_test(LogicalControlsTransportTests LABEL LogicalControls
  SOURCES ${LC_DIR}/tests/TransportTests.cpp
  DEPS LogicalControls)

peltoset_test(LogicalControlsSharedMemoryTests LABEL LogicalControls
  SOURCES ${LC_DIR}/tests/SharedMemoryTests.cpp
  DEPS LogicalControls)

# Against the console simulator running as a separate process.
peltoset_test(LogicalControlsEndToEndTests LABEL LogicalControls
  SOURCES ${LC_DIR}/tests/EndToEndTests.cpp
  DEPS LogicalControls)
target_compile_definitions(LogicalControlsEndToEndTests PRIVATE CONSOLESIM_PATH="$<TARGET_FILE:consolesim>")
add_dependencies(LogicalControlsEndToEndTests consolesim)

# The default multicast destination, inside a private network namespace the test creates.
peltoset_test(LogicalControlsMulticastPathTests LABEL LogicalControls
  SOURCES ${LC_DIR}/tests/MulticastPathTests.cpp
  DEPS LogicalControls PrivateNetworkTestSupport)
target_compile_definitions(LogicalControlsMulticastPathTests PRIVATE CONSOLESIM_PATH="$<TARGET_FILE:consolesim>")
add_dependencies(LogicalControlsMulticastPathTests consolesim)

peltoset_fuzzer(LogicalControlsPPCReceiveFuzzer LABEL LogicalControls REPLAY_ITERATIONS 5000
  SOURCES ${LC_DIR}/fuzz/PPCReceiveFuzzer.cpp
  DEPS LogicalControls)

peltoset_benchmark(LogicalControlsStoreBenchmarks
  SOURCES ${LC_DIR}/benchmarks/StoreBenchmarks.cpp
  DEPS LogicalControls)
if(TARGET LogicalControlsStoreBenchmarks)
  target_compile_definitions(LogicalControlsStoreBenchmarks PRIVATE CONSOLESIM_PATH="$<TARGET_FILE:consolesim>")
  add_dependencies(LogicalControlsStoreBenchmarks consolesim)
endif()

# The global store attaches the shared memory during static initialisation: its objects take a
# prefix of their own from the environment and the test removes them.
peltoset_test(LogicalControlsGlobalStoreTests LABEL LogicalControls
  SOURCES ${LC_DIR}/tests/GlobalStoreTests.cpp
  DEPS LogicalControls
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_globalstore_
  NO_DISCOVERY)

# Received updates applied to the store through its own receive side, and read back.
peltoset_fuzzer(LogicalControlsPPCApplyFuzzer LABEL LogicalControls REPLAY_ITERATIONS 3000
  SOURCES ${LC_DIR}/fuzz/PPCApplyFuzzer.cpp
  DEPS LogicalControls)
target_include_directories(LogicalControlsPPCApplyFuzzer PRIVATE ${LC_DIR}/tests)
