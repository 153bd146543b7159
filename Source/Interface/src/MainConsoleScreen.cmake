# The main console screen: start-up, children, menus, menu choices, notifications and the frame's
# duties. The editor registers it with the view factory before the render loop starts.
peltoset_library(MainConsoleScreen
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/src/MainDigitalConsoleScreen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/MainScreenMenus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/MainScreenFrame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/MainScreenDialogs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/MainScreenCopyPaste.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/include
  DEPS StatusBar AutomationSceneEditors Conglomerate PresetPages Views PatchingPage SystemSetupDialogs UpgradePackages CopyTemplates RenderLoop GlobalData SettingsFile MainScreenServices ControlFactories SharedDialogs ConsoleServiceDialogs
       AutomationGUI FilingClient PresetLibraryClient PresetModel AutomationBase InputRoutingPage RoutingTable
       HostMonitors ResourcePool Render Controls Lists DeferredLogger Logging MessagingClient MulticastStream)

peltoset_test(MainConsoleScreenTests LABEL Interface
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/MainConsoleScreenTests.cpp
  DEPS MainConsoleScreen RenderTestHarness PrivateNetworkTestSupport DeferredLogTestSupport
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_mainscreen_
  NO_DISCOVERY)
target_include_directories(MainConsoleScreenTests PRIVATE ${CMAKE_SOURCE_DIR}/Source/Common/LogicalControls/tests
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests)
target_compile_definitions(MainConsoleScreenTests PRIVATE CONSOLESIM_PATH="$<TARGET_FILE:consolesim>")
add_dependencies(MainConsoleScreenTests consolesim ImageData)
