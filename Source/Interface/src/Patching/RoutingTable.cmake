# The internal routing table: every routing destination parameter of the store, and the maps from
# destination to source and source to destinations.
peltoset_library(RoutingTable
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/InternalRoutingTable.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/include
  DEPS PPCArrays)

peltoset_test(RoutingTableTests LABEL Patching NO_DISCOVERY
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/InternalRoutingTableTests.cpp
  DEPS RoutingTable
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_routingtable_)
