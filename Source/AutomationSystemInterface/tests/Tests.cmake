peltoset_test(AutomationSystemInterfaceTests LABEL AutomationSystemInterface
  SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/tests/AutomationMessagesTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/tests/AutomationOwnershipTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/tests/AutomationProxyTest.cpp
  DEPS AutomationSystemInterfaceClient)
target_include_directories(AutomationSystemInterfaceTests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/../ConsoleInterface/tests
  ${CMAKE_CURRENT_SOURCE_DIR}/tests)
