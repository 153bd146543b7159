peltoset_test(ControlManagerInterfaceTests LABEL ControlManagerInterface
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/ControlManagerInterfaceTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/FieldOrderTest.cpp
  DEPS ControlManagerInterfaceClient)
target_include_directories(ControlManagerInterfaceTests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/../ConsoleInterface/tests
  ${CMAKE_CURRENT_SOURCE_DIR}/tests)
