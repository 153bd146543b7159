# The aux return detail layout: the records of the aux return detail areas (parents 334-336, 3370,
# 3571, 3573-3576), appended at start-up in the second slot of the resource pool's layout tables.
if(TARGET LayoutTable)
  set(_aux_dir ${CMAKE_CURRENT_LIST_DIR})
  peltoset_library(AuxReturnDetailLayout
    SOURCES
      ${_aux_dir}/src/AuxReturnDetailLayout.cpp
      ${_aux_dir}/src/AuxReturnOverviewSendsLayout.cpp
      ${_aux_dir}/src/AuxReturnAreaLayouts.cpp
    PUBLIC_INCLUDE ${_aux_dir}/src
    DEPS OutputDetailLayoutRows OverviewDetailOutputBanks)
  # The pool's start-up run appends the table in its slot; the table is made of the pool's records.
  target_link_libraries(ResourcePool PUBLIC AuxReturnDetailLayout)
  # layoutdump knows the table by the name "auxreturn".
  target_link_libraries(layoutdump PRIVATE AuxReturnDetailLayout)
endif()
