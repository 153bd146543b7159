# What the main console screen offers the service clients before it exists as a whole: the
# hand-over queue that it drains on the GUI thread each frame, and the client's own address.
peltoset_library(MainScreenServices
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/MainScreenHandOver.cpp ${CMAKE_CURRENT_LIST_DIR}/src/NetworkIdentity.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/include
  DEPS InterfaceTemplates DeferredLogger MulticastStream SettingsFile OSLayer)

peltoset_test(MainScreenServicesTests LABEL Interface
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/MainScreenHandOverTests.cpp ${CMAKE_CURRENT_LIST_DIR}/tests/NetworkIdentityTests.cpp
  DEPS MainScreenServices)
