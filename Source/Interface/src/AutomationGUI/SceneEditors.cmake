# The scene MIDI event editor, the control area groups page and the copy scene and automation
# options dialogs.
peltoset_library(AutomationSceneEditors
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/src/AutomationFieldEditDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/AutomationControlGroupsView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/AutoCopyDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/AutomationOptionsDialog.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/include
  DEPS AutomationGUI SharedDialogs DialogBase Lists Controls StringTable GlobalData LogicalControls DeferredLogger AutomationEditorLayouts)

peltoset_test(SceneEditorsTests LABEL AutomationGUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/FieldEditDialogTests.cpp ${CMAKE_CURRENT_LIST_DIR}/tests/ControlGroupsPageTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/CopyOptionsDialogsTests.cpp
  DEPS AutomationSceneEditors ControlFactories DialogLayouts
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_sceneeditors_)
target_include_directories(SceneEditorsTests PRIVATE ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests)

# The groups page and the scene editor against the console simulator, in a private network namespace.
peltoset_test(SceneEditorsEndToEndTests LABEL AutomationGUI NO_DISCOVERY TIMEOUT 120
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/SceneEditorsEndToEndTests.cpp
  DEPS AutomationSceneEditors PrivateNetworkTestSupport ControlFactories DialogLayouts)
target_include_directories(SceneEditorsEndToEndTests PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Source/Common/LogicalControls/tests)
target_compile_definitions(SceneEditorsEndToEndTests PRIVATE CONSOLESIM_PATH="$<TARGET_FILE:consolesim>")
add_dependencies(SceneEditorsEndToEndTests consolesim)
set_tests_properties(SceneEditorsEndToEndTests PROPERTIES SKIP_RETURN_CODE 77)

# The groups page painted headless over the data folder's pictures.
peltoset_test(GroupsPagePaintTests LABEL AutomationGUI NO_DISCOVERY
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/GroupsPagePaintTests.cpp
  DEPS AutomationSceneEditors ControlFactories PoolRenderResources RenderTestHarness
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_groupspaint_)
target_include_directories(GroupsPagePaintTests PRIVATE ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)
add_dependencies(GroupsPagePaintTests ImageData)

# The scene MIDI event editor painted headless.
peltoset_test(FieldEditDialogPaintTests LABEL AutomationGUI NO_DISCOVERY
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/FieldEditDialogPaintTests.cpp
  DEPS AutomationSceneEditors ControlFactories PoolRenderResources RenderTestHarness
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_fieldeditpaint_)
target_include_directories(FieldEditDialogPaintTests PRIVATE ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests)
add_dependencies(FieldEditDialogPaintTests ImageData)
