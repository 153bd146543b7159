# Filter design and the EQ response models that the graphs draw.
set(RM_DIR ${CMAKE_CURRENT_LIST_DIR})

peltoset_library(ResponseModels
  SOURCES
    ${RM_DIR}/src/FilterDesign.cpp
    ${RM_DIR}/src/EQResponseModels.cpp
  PUBLIC_INCLUDE ${RM_DIR}/include
  DEPS ControlLaws)

peltoset_test(ResponseModelsTests LABEL Utility
  SOURCES
    ${RM_DIR}/tests/FilterDesignTests.cpp
    ${RM_DIR}/tests/EQResponseModelsTests.cpp
  DEPS ResponseModels)

peltoset_benchmark(EQResponseBenchmark
  SOURCES ${RM_DIR}/benchmarks/EQResponseBenchmark.cpp
  DEPS ResponseModels)
