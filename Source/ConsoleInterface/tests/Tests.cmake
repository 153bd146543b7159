peltoset_test(ConsoleInterfaceTests LABEL ConsoleInterface
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/ConsoleInterfaceTest.cpp
  DEPS ConsoleInterfaceClient)
target_include_directories(ConsoleInterfaceTests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/../ConsoleInterface/tests
  ${CMAKE_CURRENT_SOURCE_DIR}/tests)
