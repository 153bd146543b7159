# The dynamics records the graph drawers read (compressor response, dynamic-EQ
# band records); the graph controls build on them.
peltoset_library(DynamicsRecords
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/DynamicsRecords/DynamicsElement.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/src/DynamicsRecords)

peltoset_test(DynamicsRecordsTests LABEL Controls
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/DynamicsRecordsTests.cpp
  DEPS DynamicsRecords)
