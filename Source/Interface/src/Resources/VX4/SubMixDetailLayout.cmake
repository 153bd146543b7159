# The sub-mix detail layout: the records of the sub-mix detail areas (parents 320-323, 325 and
# 329-333) and of the pool graphic EQ (parent 199), appended at start-up in the first slot of the
# resource pool's layout tables.
if(TARGET LayoutTable)
  set(_sub_dir ${CMAKE_CURRENT_LIST_DIR})
  peltoset_library(SubMixDetailLayout
    SOURCES
      ${_sub_dir}/src/SubMixDetailLayout.cpp
      ${_sub_dir}/src/SubMixOverviewConfigLayout.cpp
      ${_sub_dir}/src/SubMixDynamicsEQLayout.cpp
      ${_sub_dir}/src/PoolGEQControlsLayout.cpp
      ${_sub_dir}/src/SubMixSendsFaderLayout.cpp
    PUBLIC_INCLUDE ${_sub_dir}/src
    DEPS OutputDetailLayoutRows OverviewDetailOutputBanks)
  # The pool's start-up run appends the table in its slot; the table is made of the pool's records.
  target_link_libraries(ResourcePool PUBLIC SubMixDetailLayout)
  # layoutdump knows the table by the name "submix".
  target_link_libraries(layoutdump PRIVATE SubMixDetailLayout)
endif()
