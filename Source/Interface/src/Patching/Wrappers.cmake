# The device wrappers behind the patching page's routing buttons: routing elements, the wrapper
# base, the collection with its per-frame device configuration, and the console's own blocks.
set(_wr_dir ${CMAKE_CURRENT_LIST_DIR})

peltoset_library(DeviceWrappers
  SOURCES
    ${_wr_dir}/src/Wrappers/RoutingElementBase.cpp
    ${_wr_dir}/src/Wrappers/VisualWrapperBase.cpp
    ${_wr_dir}/src/Wrappers/VisualWrapperCollection.cpp
    ${_wr_dir}/src/Wrappers/ConsoleWrapperSets.cpp
    ${_wr_dir}/src/Wrappers/EffectsWrapper.cpp
    ${_wr_dir}/src/Wrappers/NB5Wrapper.cpp
    ${_wr_dir}/src/Wrappers/DeviceWrappers.cpp
    ${_wr_dir}/src/Wrappers/IOWrapperSet.cpp
  PUBLIC_INCLUDE ${_wr_dir}/include
  DEPS RoutingTable Controls Lists ResourcePool ResourceIDGenerator GlobalData DeferredLogger LogicalControls)

# Elements, the base's layout and groups, the collection's grids and walks.
peltoset_test(DeviceWrapperCoreTests LABEL Patching
  SOURCES ${_wr_dir}/tests/WrapperCoreTests.cpp
  DEPS DeviceWrappers ControlFactories
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_wrappercore_)

# The console set built on a page of real controls over a store of the test's own.
peltoset_test(DeviceWrapperSetTests LABEL Patching NO_DISCOVERY
  SOURCES ${_wr_dir}/tests/WrapperSetTests.cpp
  DEPS DeviceWrappers ControlFactories
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_wrapperset_)

# One contract table per device wrapper class, driven through the device pass.
peltoset_test(DeviceWrapperContractTests LABEL Patching NO_DISCOVERY
  SOURCES ${_wr_dir}/tests/DeviceWrapperContractTests.cpp
  DEPS DeviceWrappers ControlFactories
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_wrappercontract_)

# An effect loaded into a rack at the console simulator, seen by the effects wrappers.
peltoset_test(DeviceWrapperEndToEndTests LABEL Patching NO_DISCOVERY
  SOURCES ${_wr_dir}/tests/WrapperEndToEndTests.cpp
  DEPS DeviceWrappers ControlFactories
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_wrapper_e2e_)
target_include_directories(DeviceWrapperEndToEndTests PRIVATE ${CMAKE_SOURCE_DIR}/Source/Common/LogicalControls/tests)
target_compile_definitions(DeviceWrapperEndToEndTests PRIVATE CONSOLESIM_PATH="$<TARGET_FILE:consolesim>")
add_dependencies(DeviceWrapperEndToEndTests consolesim)

# wrapper_dump: every wrapper of the page with its key, slot, class, tab group, place and control ids.
peltoset_program(wrapper_dump
  SOURCES ${_wr_dir}/tools/WrapperDump.cpp
  DEPS DeviceWrappers ControlFactories)
add_test(NAME DeviceWrapperDump COMMAND wrapper_dump --summary)
set_tests_properties(DeviceWrapperDump PROPERTIES LABELS Patching
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_wrapperdump_
  PASS_REGULAR_EXPRESSION "wrappers 829 console 269 device 560 ids 30001-61948")

# wrapper_shot <data folder> <output folder>: the wrappers of four tabs painted headless.
peltoset_program(wrapper_shot
  SOURCES ${_wr_dir}/tools/WrapperShot.cpp
  DEPS DeviceWrappers ControlFactories PoolRenderResources RenderTestHarness TestSupport)
target_include_directories(wrapper_shot PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests ${_wr_dir}/tests)
add_dependencies(wrapper_shot ImageData)

# The device table, effects and option-module slots as the console may hold them, through a frame.
peltoset_fuzzer(DeviceTableFuzzer LABEL Patching
  SOURCES ${_wr_dir}/fuzz/DeviceTableFuzzer.cpp
  DEPS DeviceWrappers ControlFactories)
target_include_directories(DeviceTableFuzzer PRIVATE ${_wr_dir}/tests)
if(TEST DeviceTableFuzzer_replay)
  set_tests_properties(DeviceTableFuzzer_replay PROPERTIES ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_devicefuzz_)
  set_tests_properties(DeviceTableFuzzer_corpus PROPERTIES ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_devicefuzzc_)
endif()
