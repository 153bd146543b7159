# The output bank buttons that the detail layouts (input channel, masters, sub-mix) give their
# overview areas: aux-send banks 0-8, matrix banks 9-11.
if(TARGET LayoutTable)
  peltoset_library(OverviewDetailOutputBanks
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/OverviewDetailOutputBanks.cpp
    PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/src
    DEPS LayoutTable)
endif()
