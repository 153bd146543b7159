# The show automation page's show load and save-as dialogs, listing files through the filing client.
peltoset_library(ShowFileDialogs
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/ShowFileDialogs.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/include
  DEPS FilingClient SharedDialogs DialogBase Lists DeferredLogger StringTable)

peltoset_test(ShowFileDialogsTests LABEL AutomationGUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/ShowFileDialogsTests.cpp
  DEPS ShowFileDialogs
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_showdlg_
  NO_DISCOVERY)
target_include_directories(ShowFileDialogsTests PRIVATE ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)
