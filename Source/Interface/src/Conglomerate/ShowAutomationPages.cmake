# The show editor, console editor and input overview pages as the main screen builds them.
peltoset_library(ShowAutomationPages
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/ShowAutomationPages.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/include
  DEPS AutomationGUI ControlFactories Controls Conglomerate)
