# Console parameter store: addressing tables, parameter arrays, scope masks, shared parameter memory
# and the PPC transport.
set(LC_DIR ${CMAKE_CURRENT_LIST_DIR})

peltoset_library(LogicalControls
  SOURCES
    ${LC_DIR}/src/ParameterAddressing.cpp
  PUBLIC_INCLUDE ${LC_DIR}/include)

peltoset_test(LogicalControlsAddressingTests LABEL LogicalControls
  SOURCES ${LC_DIR}/tests/ParameterAddressingTests.cpp
  DEPS LogicalControls)
