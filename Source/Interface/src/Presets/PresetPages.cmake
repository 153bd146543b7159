# The preset pages: the preset grid, the preset browser and store dialogs, the preset library file
# dialogs, the QRT EQ dialog and the preset library page.
peltoset_library(PresetPages
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/src/PresetGrid.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/PresetDialogs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/PresetFileDialogs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/QrtEQConfigDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/PresetManagerView.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/include
  DEPS PresetLibraryClient PresetModel FilingClient SharedDialogs DialogBase Lists RoutingTable PPCArrays
    DeferredLogger StringTable)

# One process, so that the global store's shared-memory objects stay under a prefix of the test's
# own.
peltoset_test(PresetPagesTests LABEL Presets NO_DISCOVERY
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/PresetPagesTests.cpp
  DEPS PresetPages ControlFactories DeferredLogTestSupport
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_presetpages_)
target_include_directories(PresetPagesTests PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)

# Against the console simulator in another process, inside a private network namespace of the
# test's own; reported skipped when no namespace can be made.
peltoset_test(PresetPagesEndToEndTests LABEL Presets NO_DISCOVERY TIMEOUT 240
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/PresetPagesEndToEndTests.cpp
  DEPS PresetPages ControlFactories MulticastStream LogicalControls PrivateNetworkTestSupport
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_presetpages_e2e_)
target_include_directories(PresetPagesEndToEndTests PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests
  ${CMAKE_SOURCE_DIR}/Source/Common/LogicalControls/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)
target_compile_definitions(PresetPagesEndToEndTests PRIVATE CONSOLESIM_PATH="$<TARGET_FILE:consolesim>")
add_dependencies(PresetPagesEndToEndTests consolesim)
set_tests_properties(PresetPagesEndToEndTests PROPERTIES SKIP_RETURN_CODE 77)

# The library page and the store dialog headless over the build's data folder: one picture of each
# and a few pixel checks.
peltoset_program(preset_shots
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tools/PresetShots.cpp
  DEPS PresetPages ControlFactories PoolRenderResources RenderTestHarness TestSupport)
target_include_directories(preset_shots PRIVATE ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)
add_dependencies(preset_shots ImageData)
add_test(NAME PresetShots COMMAND preset_shots ${PELTOSET_DATA_DIR} ${CMAKE_BINARY_DIR}/tests/preset-shots)
set_tests_properties(PresetShots PROPERTIES LABELS Presets TIMEOUT 120 SKIP_RETURN_CODE 77
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_presetshots_)
