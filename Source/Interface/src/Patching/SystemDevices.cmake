# The system device table: lookups, id spaces, names and texts of the 28 device entries, and the
# derouting of one entry.
set(_sd_dir ${CMAKE_CURRENT_LIST_DIR})

peltoset_library(SystemDevices
  SOURCES
    ${_sd_dir}/src/SystemDevices/SystemDeviceTable.cpp
    ${_sd_dir}/src/SystemDevices/SystemDeviceDeroute.cpp
  PUBLIC_INCLUDE ${_sd_dir}/include
  DEPS RoutingTable DeferredLogger LogicalControls)

peltoset_test(SystemDeviceTableTests LABEL Patching
  SOURCES ${_sd_dir}/tests/SystemDeviceTableTests.cpp
  DEPS SystemDevices DeferredLogTestSupport
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_sysdevices_)
target_include_directories(SystemDeviceTableTests PRIVATE ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)
