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
