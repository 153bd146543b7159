# The masters detail layout: the records of the masters detail areas (parents 344-347, 349 and
# 353-357), appended at start-up in the fourth slot of the resource pool's layout tables.
if(TARGET LayoutTable)
  set(_mst_dir ${CMAKE_CURRENT_LIST_DIR})
  peltoset_library(MastersDetailLayout
    SOURCES
      ${_mst_dir}/src/MastersDetailLayout.cpp
      ${_mst_dir}/src/MastersOverviewConfigLayout.cpp
      ${_mst_dir}/src/MastersDynamicsEQLayout.cpp
      ${_mst_dir}/src/MastersSendsFaderLayout.cpp
    PUBLIC_INCLUDE ${_mst_dir}/src
    DEPS OutputDetailLayoutRows OverviewDetailOutputBanks)
  # The pool's start-up run appends the table in its slot; the table is made of the pool's records.
  target_link_libraries(ResourcePool PUBLIC MastersDetailLayout)
  # layoutdump knows the table by the name "masters".
  target_link_libraries(layoutdump PRIVATE MastersDetailLayout)
endif()
