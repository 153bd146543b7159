# Lists, grids, pop-up menus and text entry: the pop-up menu with its overlay rows, the list box,
# the grid control, the single-line and multi-line text boxes with their keyboard character maps
# and the clipboard.
set(_lists_dir ${CMAKE_CURRENT_LIST_DIR})

peltoset_library(Lists
  SOURCES
    ${_lists_dir}/src/Lists/Menu.cpp
    ${_lists_dir}/src/Lists/HorizontalOverlay.cpp
    ${_lists_dir}/src/Lists/ListsShared.cpp
    ${_lists_dir}/src/Lists/ListBox.cpp
    ${_lists_dir}/src/Lists/GridControl.cpp
    ${_lists_dir}/src/Lists/TextEntryShared.cpp
    ${_lists_dir}/src/Lists/TextBox.cpp
    ${_lists_dir}/src/Lists/MultiLineTextBox.cpp
    ${_lists_dir}/src/Lists/KeyMaps.cpp
  PUBLIC_INCLUDE ${_lists_dir}/src/Lists
  DEPS Controls utf8cpp)

peltoset_test(ControlsListGridTests LABEL Controls
  SOURCES ${_lists_dir}/tests/ListGridTests.cpp
  DEPS Lists
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_ctllistgrid_
  NO_DISCOVERY)
target_include_directories(ControlsListGridTests PRIVATE ${_lists_dir}/tests)

peltoset_test(ControlsTextEntryTests LABEL Controls
  SOURCES ${_lists_dir}/tests/TextEntryTests.cpp
  DEPS Lists
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_ctltext_
  NO_DISCOVERY)
target_include_directories(ControlsTextEntryTests PRIVATE ${_lists_dir}/tests)
add_dependencies(ControlsTextEntryTests ImageData)

# Text typed or received, as a layout and a series of keys and presses.
peltoset_fuzzer(MultiLineTextFuzzer LABEL Controls
  SOURCES ${_lists_dir}/fuzz/MultiLineTextFuzzer.cpp
  DEPS Lists)

# Paint probes through the headless harness with the data folder's pictures and fonts.
peltoset_test(ControlsListsPaintTests LABEL Controls
  SOURCES ${_lists_dir}/tests/ListsPaintTests.cpp
  DEPS AdvancedMenu PoolRenderResources RenderTestHarness
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_ctllistspaint_
  NO_DISCOVERY)
target_include_directories(ControlsListsPaintTests PRIVATE ${_lists_dir}/tests)
add_dependencies(ControlsListsPaintTests ImageData)

# The gallery pages of lists, grids, menus and text entry, written as PNGs.
peltoset_program(controls_showcase_lists
  SOURCES ${_lists_dir}/tools/ControlsShowcaseLists.cpp
  DEPS ControlFactories AdvancedMenu PoolRenderResources RenderTestHarness TestSupport)
target_include_directories(controls_showcase_lists PRIVATE ${_lists_dir}/tests ${_lists_dir}/tools)
add_dependencies(controls_showcase_lists ImageData)
add_test(NAME ControlsShowcaseLists
  COMMAND controls_showcase_lists ${PELTOSET_DATA_DIR} ${CMAKE_BINARY_DIR}/tests/controls_showcase_lists.png
          ${CMAKE_BINARY_DIR}/tests/controls_showcase_menus.png)
set_tests_properties(ControlsShowcaseLists PROPERTIES LABELS Controls TIMEOUT 120
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_ctlshowlists_)
