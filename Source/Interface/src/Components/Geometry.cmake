# Points and rectangles of the console screen.
peltoset_library(Geometry
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/Geometry.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/include)

peltoset_test(GeometryTests LABEL Components
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/GeometryTests.cpp
  DEPS Geometry)
