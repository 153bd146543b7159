# The window base (window tree, focus list, notifications, page base, parameter binding) and the
# core controls: push and bitmap buttons, super bitmap and navigation buttons, rotary control,
# fader, scroll bar and bitmap scroll bar.
set(_ctl_dir ${CMAKE_CURRENT_LIST_DIR})

peltoset_library(Controls
  SOURCES
    ${_ctl_dir}/src/WindowBase/Wnd.cpp
    ${_ctl_dir}/src/WindowBase/View.cpp
    ${_ctl_dir}/src/WindowBase/PostRenderParameters.cpp
    ${_ctl_dir}/src/CoreControls/Button.cpp
    ${_ctl_dir}/src/CoreControls/BitmapButton.cpp
    ${_ctl_dir}/src/CoreControls/SuperBitmapButton.cpp
    ${_ctl_dir}/src/CoreControls/RotaryPot.cpp
    ${_ctl_dir}/src/CoreControls/Fader.cpp
    ${_ctl_dir}/src/CoreControls/ScrollBar.cpp
    ${_ctl_dir}/src/ValueDisplays/DisplaySupport.cpp
    ${_ctl_dir}/src/ValueDisplays/Rescaler.cpp
    ${_ctl_dir}/src/ValueDisplays/ImageListDisplays.cpp
    ${_ctl_dir}/src/ValueDisplays/TextAndPictureControls.cpp
    ${_ctl_dir}/src/Meters/Meters.cpp
    ${_ctl_dir}/src/ValueControls/ValueControls.cpp
    ${_ctl_dir}/src/Graphs/GraphClassInterface.cpp
    ${_ctl_dir}/src/Graphs/GraphDrawing.cpp
    ${_ctl_dir}/src/Graphs/GraphControls.cpp
    ${_ctl_dir}/src/RoutingAndAnimationControls/RoutingAndAnimationControls.cpp
  PUBLIC_INCLUDE ${_ctl_dir}/src/WindowBase ${_ctl_dir}/src/CoreControls ${_ctl_dir}/src/ValueDisplays
    ${_ctl_dir}/src/Meters ${_ctl_dir}/src/ValueControls ${_ctl_dir}/src/Graphs ${_ctl_dir}/src/RoutingAndAnimationControls
  DEPS Render ResourcePool LogicalControls ControlLaws FormatMap StringTable DeferredLogger GlobalData
       InterfaceTemplates Geometry ParameterNames DynamicsRecords ResponseModels ResponseGraphs ColourTranslator)

# The stores of these tests attach the shared parameter memory under a prefix of their own; each
# program runs as one process so that the prefix is not shared, and removes its objects at exit.
peltoset_test(ControlsWindowTests LABEL Controls
  SOURCES ${_ctl_dir}/tests/WindowTests.cpp
  DEPS Controls
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_ctlwindow_
  NO_DISCOVERY)
target_include_directories(ControlsWindowTests PRIVATE ${_ctl_dir}/tests)

peltoset_test(ControlsValueTests LABEL Controls
  SOURCES ${_ctl_dir}/tests/ControlValueTests.cpp
  DEPS Controls
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_ctlvalue_
  NO_DISCOVERY)
target_include_directories(ControlsValueTests PRIVATE ${_ctl_dir}/tests)

# Against the console simulator, once, end to end.
peltoset_test(ControlsEndToEndTests LABEL Controls
  SOURCES ${_ctl_dir}/tests/ControlsEndToEndTests.cpp
  DEPS Controls
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_ctle2e_
  NO_DISCOVERY)
target_include_directories(ControlsEndToEndTests PRIVATE ${_ctl_dir}/tests
  ${CMAKE_SOURCE_DIR}/Source/Common/LogicalControls/tests)
target_compile_definitions(ControlsEndToEndTests PRIVATE CONSOLESIM_PATH="$<TARGET_FILE:consolesim>")
add_dependencies(ControlsEndToEndTests consolesim)

# Paint probes through the headless harness with the data folder's pictures and fonts.
peltoset_test(ControlsPaintTests LABEL Controls
  SOURCES ${_ctl_dir}/tests/ControlPaintTests.cpp
  DEPS Controls PoolRenderResources RenderTestHarness
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_ctlpaint_
  NO_DISCOVERY)
target_include_directories(ControlsPaintTests PRIVATE ${_ctl_dir}/tests)
add_dependencies(ControlsPaintTests ImageData)

# One page with one of each core control, built from layout records and written as a PNG.
peltoset_program(controls_showcase
  SOURCES ${_ctl_dir}/tools/ControlsShowcase.cpp
  DEPS ControlFactories PoolRenderResources RenderTestHarness TestSupport)
target_include_directories(controls_showcase PRIVATE ${_ctl_dir}/tests)
add_dependencies(controls_showcase ImageData)
add_test(NAME ControlsShowcase
  COMMAND controls_showcase ${PELTOSET_DATA_DIR} ${CMAKE_BINARY_DIR}/tests/controls_showcase.png)
set_tests_properties(ControlsShowcase PROPERTIES LABELS Controls TIMEOUT 120
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_ctlshow_)

# Meters, displays, texts, tabs, value and colour controls and the chart against the store.
peltoset_test(ControlsDisplayTests LABEL Controls
  SOURCES ${_ctl_dir}/tests/DisplayControlTests.cpp
  DEPS Controls ControlFactories
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_ctldisplay_
  NO_DISCOVERY)
target_include_directories(ControlsDisplayTests PRIVATE ${_ctl_dir}/tests)

# Graph controls, routing tree and display, animation and amplitude scroller.
peltoset_test(ControlsGraphTests LABEL Controls
  SOURCES ${_ctl_dir}/tests/GraphControlTests.cpp
  DEPS Controls ControlFactories
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_ctlgraph_
  NO_DISCOVERY)
target_include_directories(ControlsGraphTests PRIVATE ${_ctl_dir}/tests)

# The second and third gallery pages: meters, displays, value and colour controls; graph, routing
# and special controls with effect-slot thumbnails.
peltoset_program(controls_showcase_values
  SOURCES ${_ctl_dir}/tools/ControlsShowcaseValues.cpp
  DEPS ControlFactories PoolRenderResources RenderTestHarness TestSupport)
target_include_directories(controls_showcase_values PRIVATE ${_ctl_dir}/tests)
add_dependencies(controls_showcase_values ImageData)
add_test(NAME ControlsShowcaseValues
  COMMAND controls_showcase_values ${PELTOSET_DATA_DIR} ${CMAKE_BINARY_DIR}/tests/controls_showcase_values.png
          ${CMAKE_BINARY_DIR}/tests/controls_showcase_graphs.png ${CMAKE_BINARY_DIR}/tests/controls_showcase_effects.png)
set_tests_properties(ControlsShowcaseValues PROPERTIES LABELS Controls TIMEOUT 120
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_ctlshowvalues_)

# Paint probes of the display and graph controls through the headless harness.
peltoset_test(ControlsDisplayPaintTests LABEL Controls
  SOURCES ${_ctl_dir}/tests/DisplayPaintTests.cpp
  DEPS Controls PoolRenderResources RenderTestHarness
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_ctldisplaypaint_
  NO_DISCOVERY)
target_include_directories(ControlsDisplayPaintTests PRIVATE ${_ctl_dir}/tests)
add_dependencies(ControlsDisplayPaintTests ImageData)

# The picture program's command line (--help, unknown options refused) and a run that leaves nothing
# in /dev/shm.
peltoset_label_target(controls_showcase Controls)
add_test(NAME controls_showcase_command_line
  COMMAND ${CMAKE_SOURCE_DIR}/Tools/TestSupport/scripts/picture-tool-test.sh $<TARGET_FILE:controls_showcase> ${PELTOSET_DATA_DIR} ${CMAKE_BINARY_DIR}/tests/controls_showcase_cli.png)
set_tests_properties(controls_showcase_command_line PROPERTIES LABELS Controls TIMEOUT 120 SKIP_RETURN_CODE 77)
