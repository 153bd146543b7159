# The rows that the masters, matrix and sub-mix detail layouts share: the area head, corner,
# navigation and touch keys, the overview, config, dynamics, EQ and fader runs of rows.
if(TARGET LayoutTable)
  peltoset_library(OutputDetailLayoutRows
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/OutputDetailLayoutRows.cpp
    PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/src
    DEPS LayoutTable)
endif()
