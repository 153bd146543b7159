# The response graphs of the drawing context: EQ, filter, crossover, side-chain,
# dynamic-EQ, expander and compressor graphs over the EQ response models.
peltoset_library(ResponseGraphs
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/DCGraphs.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/src
  DEPS Render ResponseModels ControlLaws DynamicsRecords)

peltoset_test(ResponseGraphsTests LABEL Render
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/ResponseGraphsTests.cpp
  DEPS ResponseGraphs RenderTestHarness)
