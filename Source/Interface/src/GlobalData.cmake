# The configuration singleton and the GUI's bay and path type globals.
peltoset_library(GlobalData
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/GlobalData.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/include
  DEPS LogicalControls Peltoset::loki)
