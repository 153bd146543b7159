# The resource pool: layout records and their global list, image lists, the image cache with its
# lazy loading and fail-safe picture, the pool's fonts and the start-up run.
if(TARGET Render)
  peltoset_library(ResourcePool
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/src/GlobalResourcePool.cpp
      ${CMAKE_CURRENT_LIST_DIR}/src/GlobalResourceDescriptor.cpp
      ${CMAKE_CURRENT_LIST_DIR}/src/ImageHelper.cpp
      ${CMAKE_CURRENT_LIST_DIR}/../src/GlobalResourcePoolDescriptorInit.cpp
      ${CMAKE_CURRENT_LIST_DIR}/../Resources/src/Resource.cpp
    PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/src
    DEPS Render InterfaceTemplates Geometry ImageRegistry StringTable SettingsFile GlobalData)
  # Load failures go to the deferred logger once the logging library is part of the build.
  target_link_libraries(ResourcePool PUBLIC $<TARGET_NAME_IF_EXISTS:DeferredLogger>)
  target_compile_definitions(ResourcePool PRIVATE
    $<$<TARGET_EXISTS:DeferredLogger>:PELTOSET_HAVE_DEFERRED_LOGGER>)

  peltoset_test(ResourcePoolTests LABEL BaseResources
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/tests/GlobalResourceDescriptorTests.cpp
      ${CMAKE_CURRENT_LIST_DIR}/tests/ImageHelperTests.cpp
      ${CMAKE_CURRENT_LIST_DIR}/tests/ResourcePoolCacheTests.cpp
      ${CMAKE_CURRENT_LIST_DIR}/tests/ResourcePoolStartupTests.cpp
    DEPS ResourcePool)
  target_include_directories(ResourcePoolTests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/tests)

  # Decoding the generated pictures for real needs a GL context (headless EGL).
  peltoset_test(ResourcePoolImageTests LABEL BaseResources
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/ResourcePoolImageTests.cpp
    DEPS ResourcePool RenderTestHarness)
  add_dependencies(ResourcePoolImageTests ImageData)
endif()
