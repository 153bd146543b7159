# The channel detail panel (view 133) and its areas: the panel and the model's overview and send
# areas in LNZ/src, the console family's areas in VX4/src.
if(TARGET ChannelStrips)
  set(_dp_dir ${CMAKE_CURRENT_LIST_DIR})
  peltoset_library(ChannelDetailPanel
    SOURCES
      ${_dp_dir}/LNZ/src/LNZChannelDetailView.cpp
      ${_dp_dir}/LNZ/src/LNZOverviewAreas.cpp
      ${_dp_dir}/LNZ/src/LNZSendLabels.cpp
      ${_dp_dir}/LNZ/src/LNZSendsAreas.cpp
      ${_dp_dir}/KV2/src/BusVisualConfig.cpp
      ${_dp_dir}/KV2/src/BusVisualDynamics.cpp
      ${_dp_dir}/KV2/src/BusVisualEQ.cpp
      ${_dp_dir}/KV2/src/BusVisualFader.cpp
      ${_dp_dir}/VX4/src/VX4SubMixVisualFaderDetailArea.cpp
      ${_dp_dir}/VX4/src/VX4ChannelVisualFaderDetailArea.cpp
      ${_dp_dir}/VX4/src/VX4FourBandEQAreas.cpp
      ${_dp_dir}/VX4/src/VX4ChannelVisualDynamicsDetailAreas.cpp
      ${_dp_dir}/VX4/src/VX4InsertDetailAreas.cpp
      ${_dp_dir}/VX4/src/VX4ChannelVisualConfigDetailArea.cpp
      ${_dp_dir}/VX4/src/VX4AuxReturnVisualConfigDetailArea.cpp
      ${_dp_dir}/VX4/src/VX4AuxReturnVisualFaderDetailArea.cpp
      ${_dp_dir}/VX4/src/VX4BusEQAreas.cpp
      ${_dp_dir}/VX4/src/VX4SubMixVisualEQDetailArea.cpp
      ${_dp_dir}/VX4/src/VX4MatrixVisualEQDetailArea.cpp
      ${_dp_dir}/VX4/src/VX4MastersVisualEQDetailArea.cpp
      ${_dp_dir}/VX4/src/VX4SubMixVisualDynamicsDetailArea.cpp
      ${_dp_dir}/VX4/src/VX4MatrixVisualDynamicsDetailArea.cpp
      ${_dp_dir}/VX4/src/VX4MastersVisualDynamicsDetailArea.cpp
      ${_dp_dir}/VX4/src/VX4SubMixVisualConfigDetailArea.cpp
      ${_dp_dir}/VX4/src/VX4MatrixVisualConfigDetailArea.cpp
      ${_dp_dir}/VX4/src/VX4MastersVisualConfigDetailArea.cpp
      ${_dp_dir}/VX4/src/VX4MatrixVisualFaderDetailArea.cpp
      ${_dp_dir}/VX4/src/VX4MastersVisualFaderDetailArea.cpp
    PUBLIC_INCLUDE ${_dp_dir}/LNZ/src ${_dp_dir}/VX4/src
    DEPS ChannelStrips SharedDialogs DeferredLogger)
  target_link_libraries(ControlFactories PUBLIC ChannelDetailPanel)
  target_compile_definitions(ControlFactories PRIVATE PELTOSET_HAVE_DETAIL_PANEL)

  peltoset_test(ChannelDetailPanelTests LABEL Core
    SOURCES ${_dp_dir}/tests/DetailPanelTests.cpp
    DEPS ChannelDetailPanel StoreTestSupport
    ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_detailpanel_
    NO_DISCOVERY)
  target_include_directories(ChannelDetailPanelTests PRIVATE ${_dp_dir}/tests ${_dp_dir}/../Controls/tests)
endif()

if(TARGET ChannelDetailPanel AND TARGET RenderTestHarness)
  # The panel at every detail context for four path kinds, against the console simulator.
  peltoset_program(detail_panel_shots
    SOURCES ${_dp_dir}/tools/DetailPanelShots.cpp
    DEPS ChannelDetailPanel PoolRenderResources RenderTestHarness)
  target_include_directories(detail_panel_shots PRIVATE ${_dp_dir}/../Controls/tests
    ${CMAKE_SOURCE_DIR}/Source/Common/LogicalControls/tests)
  add_dependencies(detail_panel_shots ImageData consolesim)
  add_test(NAME DetailPanelShots
    COMMAND detail_panel_shots ${PELTOSET_DATA_DIR} $<TARGET_FILE:consolesim> ${CMAKE_BINARY_DIR}/tests/detail_panel_shots)
  set_tests_properties(DetailPanelShots PROPERTIES LABELS Core TIMEOUT 180 SKIP_RETURN_CODE 77
    ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_panelshots_)
endif()

if(TARGET ChannelDetailPanel AND TARGET RenderTestHarness)
  # Paint probes through the headless harness with the data folder's pictures.
  peltoset_test(ChannelDetailPanelPaintTests LABEL Core
    SOURCES ${_dp_dir}/tests/DetailPanelPaintTests.cpp
    DEPS ChannelDetailPanel PoolRenderResources RenderTestHarness StoreTestSupport
    ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_panelpaint_
    NO_DISCOVERY)
  target_include_directories(ChannelDetailPanelPaintTests PRIVATE ${_dp_dir}/tests ${_dp_dir}/../Controls/tests)
  add_dependencies(ChannelDetailPanelPaintTests ImageData)
endif()

if(TARGET ChannelDetailPanel)
  # The console family's areas on their own layout rows.
  peltoset_test(VX4DetailAreaTests LABEL Core
    SOURCES ${_dp_dir}/tests/VX4AreaTests.cpp
    DEPS ChannelDetailPanel StoreTestSupport
    ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_vx4areas_
    NO_DISCOVERY)
  target_include_directories(VX4DetailAreaTests PRIVATE ${_dp_dir}/tests ${_dp_dir}/../Controls/tests)
endif()
