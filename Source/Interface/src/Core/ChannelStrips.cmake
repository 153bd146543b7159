# The channel-strip framework (detail area and section bases, strips, the strip page base) in
# src/, the input-channel sections, detail areas and strips in KV2/src/, and the input strip page
# (view 105) in ../Views/KV2/src/.
if(TARGET AdvancedMenu AND TARGET LayoutTable)
  set(_cs_dir ${CMAKE_CURRENT_LIST_DIR})
  set(_cs_views ${CMAKE_CURRENT_LIST_DIR}/../Views/KV2/src)
  peltoset_library(ChannelStrips
    SOURCES
      ${_cs_dir}/src/ControlBinding.cpp
      ${_cs_dir}/src/GenericDetailArea.cpp
      ${_cs_dir}/src/OutputEQDisplay.cpp
      ${_cs_dir}/src/GenericSection.cpp
      ${_cs_dir}/src/GenericStripCollection.cpp
      ${_cs_dir}/src/GenericStripCollectionView.cpp
      ${_cs_dir}/KV2/src/ChannelRouting.cpp
      ${_cs_dir}/KV2/src/ChannelVisualConfig.cpp
      ${_cs_dir}/KV2/src/ChannelVisualDynamics.cpp
      ${_cs_dir}/KV2/src/ChannelVisualEQFader.cpp
      ${_cs_dir}/KV2/src/ChannelVisualInsert.cpp
      ${_cs_dir}/KV2/src/ChannelVisualSends.cpp
      ${_cs_dir}/KV2/src/InputStripVisual.cpp
      ${_cs_views}/InputStripCollectionView.cpp
    PUBLIC_INCLUDE ${_cs_dir}/src ${_cs_dir}/KV2/src ${_cs_views}
    DEPS Controls Lists AdvancedMenu ControlFactories ResourcePool LayoutTable GlobalData StringTable ControlLaws)
  # The view factory creates the input strip page under its view id.
  target_link_libraries(ControlFactories PUBLIC ChannelStrips)
  target_compile_definitions(ControlFactories PRIVATE PELTOSET_HAVE_CHANNEL_STRIPS)

  # The input strip page and the detail areas rendered headless against the console simulator.
  peltoset_program(input_strip_shots
    SOURCES ${_cs_dir}/tools/InputStripShots.cpp
    DEPS ChannelStrips PoolRenderResources RenderTestHarness TestSupport)
  target_include_directories(input_strip_shots PRIVATE ${_cs_dir}/../Controls/tests
    ${CMAKE_SOURCE_DIR}/Source/Common/LogicalControls/tests)
  add_dependencies(input_strip_shots ImageData consolesim)
  add_test(NAME InputStripShots
    COMMAND input_strip_shots ${PELTOSET_DATA_DIR} $<TARGET_FILE:consolesim> ${CMAKE_BINARY_DIR}/tests/input_strip_shots)
  set_tests_properties(InputStripShots PROPERTIES LABELS Core TIMEOUT 120 SKIP_RETURN_CODE 77
    ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_stripshots_)
endif()

if(TARGET ChannelStrips)
  # Framework, areas and the page against the process's store, with pictures that are sizes only.
  peltoset_test(ChannelStripTests LABEL Core
    SOURCES
      ${_cs_dir}/tests/StripFrameworkTests.cpp
      ${_cs_dir}/tests/InputAreaTests.cpp
      ${_cs_dir}/tests/GraphCanvasTests.cpp
    DEPS ChannelStrips StoreTestSupport
    ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_strips_
    NO_DISCOVERY)
  target_include_directories(ChannelStripTests PRIVATE ${_cs_dir}/tests ${_cs_dir}/../Controls/tests)

  # Paint probes through the headless harness with the data folder's pictures.
  peltoset_test(ChannelStripPaintTests LABEL Core
    SOURCES ${_cs_dir}/tests/StripPaintTests.cpp
    DEPS ChannelStrips PoolRenderResources RenderTestHarness
    ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_strippaint_
    NO_DISCOVERY)
  target_include_directories(ChannelStripPaintTests PRIVATE ${_cs_dir}/tests ${_cs_dir}/../Controls/tests)
  add_dependencies(ChannelStripPaintTests ImageData)
endif()
