# The control factory (control type -> creator from a layout record) and the view factory (view
# id -> page), with the registration that later subsystems extend, and the window base's building
# of a window's controls from its layout records.
peltoset_library(ControlFactories
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/ControlFactory.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/include
  DEPS Controls Lists ResourcePool Peltoset::loki)
# The mini effects container (control type 28) is created here and builds its controls here.
target_link_libraries(ControlFactories PUBLIC MiniEffectsContainer)

peltoset_test(ControlFactoriesTests LABEL Interface
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/ControlFactoryTests.cpp
  DEPS ControlFactories
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_ctlfactory_
  NO_DISCOVERY)
target_include_directories(ControlFactoriesTests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Controls/tests)
