# The matrix detail layout: the records of the matrix-output detail areas (parents 338-343),
# appended at start-up in the third slot of the resource pool's layout tables.
if(TARGET LayoutTable)
  set(_mtx_dir ${CMAKE_CURRENT_LIST_DIR})
  peltoset_library(MatrixDetailLayout
    SOURCES
      ${_mtx_dir}/src/MatrixDetailLayout.cpp
      ${_mtx_dir}/src/MatrixOverviewConfigLayout.cpp
      ${_mtx_dir}/src/MatrixDynamicsEQLayout.cpp
      ${_mtx_dir}/src/MatrixFaderSendsLayout.cpp
    PUBLIC_INCLUDE ${_mtx_dir}/src
    DEPS OutputDetailLayoutRows)
  # The pool's start-up run appends the table in its slot; the table is made of the pool's records.
  target_link_libraries(ResourcePool PUBLIC MatrixDetailLayout)
  # layoutdump knows the table by the name "matrix".
  target_link_libraries(layoutdump PRIVATE MatrixDetailLayout)
endif()
