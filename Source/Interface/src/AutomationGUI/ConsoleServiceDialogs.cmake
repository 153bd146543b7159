# The console command dialog (over the console command client) and the console logging dialog.
peltoset_library(ConsoleServiceDialogs
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/ConsoleServiceDialogs.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/include
  DEPS AutomationBase DialogBase Lists DeferredLogger StringTable)

peltoset_test(ConsoleServiceDialogsTests LABEL AutomationGUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/ConsoleServiceDialogsTests.cpp
  DEPS ConsoleServiceDialogs DeferredLogTestSupport
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_consoledlg_
  NO_DISCOVERY)
target_include_directories(ConsoleServiceDialogsTests PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)
