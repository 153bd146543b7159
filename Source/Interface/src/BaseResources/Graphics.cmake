# The drawing layer's images and fonts by id, served from the resource pool.
# ResourcePool is defined by its own fragment of this folder (after this one).
if(TARGET Render)
  peltoset_library(PoolRenderResources
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/Graphics/PoolRenderResources.cpp
    PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/src/Graphics
    DEPS Render ResourcePool)

  peltoset_test(PoolRenderResourcesTests LABEL BaseResources
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/PoolRenderResourcesTests.cpp
    DEPS PoolRenderResources)
  target_include_directories(PoolRenderResourcesTests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/tests)
endif()
