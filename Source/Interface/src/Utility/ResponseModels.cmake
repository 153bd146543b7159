# PPC arrays (parameter records recorded from, compared with and applied to the store), filter
# design and the EQ response models that the graphs draw.
set(RM_DIR ${CMAKE_CURRENT_LIST_DIR})

peltoset_library(PPCArrays
  SOURCES ${RM_DIR}/src/PPCArray.cpp
  PUBLIC_INCLUDE ${RM_DIR}/include
  DEPS LogicalControls InterfaceTemplates DeferredLogger)

# One process, so that the global store's shared-memory objects stay under a prefix of the test's
# own and are removed when it ends.
peltoset_test(PPCArraysTests LABEL Utility NO_DISCOVERY
  SOURCES ${RM_DIR}/tests/PPCArrayTests.cpp
  DEPS PPCArrays StoreTestSupport
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_ppcarrays_)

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

# PPC arrays on a live store against the console simulator, as a separate process.
peltoset_test(PPCArraysEndToEndTests LABEL Utility NO_DISCOVERY
  SOURCES ${RM_DIR}/tests/PPCArrayEndToEndTests.cpp
  DEPS PPCArrays
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_ppcarrays_e2e_)
target_include_directories(PPCArraysEndToEndTests PRIVATE ${CMAKE_SOURCE_DIR}/Source/Common/LogicalControls/tests)
target_compile_definitions(PPCArraysEndToEndTests PRIVATE CONSOLESIM_PATH="$<TARGET_FILE:consolesim>")
add_dependencies(PPCArraysEndToEndTests consolesim)
