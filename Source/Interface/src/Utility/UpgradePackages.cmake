# Upgrade packages on removable storage: the MD5 digest, the package integrity check, the folder
# watchers and the check and hand-over of a chosen package.
set(UP_DIR ${CMAKE_CURRENT_LIST_DIR})

peltoset_library(UpgradePackages
  SOURCES ${UP_DIR}/src/MD5.cpp ${UP_DIR}/src/CheckTarSecurity.cpp ${UP_DIR}/src/UpgradeMonitors.cpp
  PUBLIC_INCLUDE ${UP_DIR}/include
  DEPS HostMonitors GlobalData RenderLoop OSLayer)

peltoset_test(UpgradePackagesTests LABEL Utility
  SOURCES ${UP_DIR}/tests/MD5Tests.cpp ${UP_DIR}/tests/UpgradePackageTests.cpp
  DEPS UpgradePackages)
target_include_directories(UpgradePackagesTests PRIVATE ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)

# Packages come from removable media: the header walk and the check take any bytes.
peltoset_fuzzer(CheckTarSecurityFuzzer LABEL Utility
  SOURCES ${UP_DIR}/fuzz/CheckTarSecurityFuzzer.cpp
  DEPS UpgradePackages)
