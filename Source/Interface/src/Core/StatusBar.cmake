# The main screen's status bar: its layout record and the copy of a client's status into it.
peltoset_library(StatusBar
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/StatusBarInterface.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/src
  DEPS Controls ResourcePool MainScreenServices)
