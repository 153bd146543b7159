# The dialog base window (modal display, centring below the status bar, dragging, the standard
# panel, the built-in OK button, channel name boxes) and the plain message box.
peltoset_library(DialogBase
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/src/DialogBase/Dialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/DialogBase/MessageBox.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/src/DialogBase
  DEPS Controls Lists StringTable ResourcePool ControlFactories)

peltoset_test(DialogBaseTests LABEL Dialogs
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/DialogBaseTests.cpp
  DEPS DialogBase
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_dlgbase_
  NO_DISCOVERY)
target_include_directories(DialogBaseTests PRIVATE ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)
