# Names of every console parameter, one table per path type and message type.
# The tables are split over several translation units to keep compile times short.
peltoset_library(ParameterNames
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/src/ParameterNames/ControlNames.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/ParameterNames/ParameterNames01.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/ParameterNames/ParameterNames02.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/ParameterNames/ParameterNames03.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/ParameterNames/ParameterNames04.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/ParameterNames/ParameterNames05.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/ParameterNames/ParameterNames06.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/ParameterNames/ParameterNames07.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/include)

peltoset_test(ParameterNamesTests LABEL LogicalControls
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/ParameterNamesTests.cpp
  DEPS ParameterNames LogicalControls)
