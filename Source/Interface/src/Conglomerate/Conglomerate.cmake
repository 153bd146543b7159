# The file manager page and the file system replication dialog, over the filing client.
peltoset_library(Conglomerate
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/src/FileSystemReplicationDlg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/PerformancesView.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/include
  DEPS FilingClient AutomationGUI PresetLibraryClient SharedDialogs DialogBase Lists Controls GlobalData LayoutTable
    DeferredLogger StringTable)

# The page and the dialog built as their owners build them, over a filing client whose caches the
# test fills (its worker not started).
peltoset_test(ConglomerateTests LABEL Conglomerate NO_DISCOVERY
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/PerformancesViewTests.cpp
  DEPS Conglomerate ControlFactories DeferredLogTestSupport
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_conglomerate_)
target_include_directories(ConglomerateTests PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)
