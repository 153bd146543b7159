# The filing client: the console's storage devices and their show, preset-library and preferences
# files, kept in step with the console's file-system service.
peltoset_library(FilingClient
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/FilingSystemManager.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/include ${CMAKE_SOURCE_DIR}/Source/Interface/src/AutomationBase/include
  DEPS FileSystemInterfaceClient MessagingClient StringTable Controls DeferredLogger)

peltoset_test(FilingClientTests LABEL AutomationGUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/FilingClientTests.cpp
  DEPS FilingClient DeferredLogTestSupport)
target_include_directories(FilingClientTests PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)
