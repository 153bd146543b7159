# The administrator password and access codes: a setting of salted hashes, checked in constant
# time. The string entry dialog and the main screen check typed codes against it.
peltoset_library(AccessCodes
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/AccessCodes/AccessCodes.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/src/AccessCodes
  DEPS OSLayer OpenSSL::Crypto)

peltoset_test(AccessCodesTests LABEL Dialogs
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/AccessCodesTests.cpp
  DEPS AccessCodes PrivateNetworkTestSupport)

peltoset_fuzzer(AccessCodesFuzzer LABEL Dialogs
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/AccessCodesFuzzer.cpp
  DEPS AccessCodes)
