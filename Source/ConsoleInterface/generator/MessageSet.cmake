# The message set generator and the function with which each system interface folder builds its
# message classes, proxy and request handler from its table.
include_guard(GLOBAL)

set(PELTOSET_MESSAGE_SET_DIR ${CMAKE_CURRENT_LIST_DIR})

add_executable(MessageSetGenerator ${PELTOSET_MESSAGE_SET_DIR}/MessageSetGenerator.cpp)
peltoset_warnings(MessageSetGenerator)

add_library(SystemInterfaceSupport INTERFACE)
target_include_directories(SystemInterfaceSupport INTERFACE ${PELTOSET_MESSAGE_SET_DIR}/../common/implementation)

# peltoset_message_set(<Interface> [COMMON_SOURCES ...] [DEPS ...])
# Builds <Interface>Common (message classes, records, request handler of a service) and
# <Interface>Client (the interface proxy) from common/implementation/<Interface>.msgs.
function(peltoset_message_set iface)
  cmake_parse_arguments(ARG "" "" "COMMON_SOURCES;DEPS" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/generated)
  set(table ${CMAKE_CURRENT_SOURCE_DIR}/common/implementation/${iface}.msgs)
  set(outputs
    ${out}/${iface}Messages.h
    ${out}/C${iface}Proxy.h
    ${out}/C${iface}Proxy.cpp
    ${out}/C${iface}RequestHandler.h
    ${out}/C${iface}RequestHandler.cpp
    ${out}/${iface}TypeList.h
    ${out}/${iface}TestSupport.h
    ${out}/CRecording${iface}Proxy.h)
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
    COMMAND MessageSetGenerator ${table} ${out}
    DEPENDS MessageSetGenerator ${table}
    COMMENT "Generating the ${iface} message set"
    VERBATIM)
  add_custom_target(${iface}Generated DEPENDS ${outputs})
  peltoset_library(${iface}Common
    SOURCES ${out}/C${iface}RequestHandler.cpp ${out}/${iface}Messages.h ${ARG_COMMON_SOURCES}
    PUBLIC_INCLUDE ${out} ${CMAKE_CURRENT_SOURCE_DIR}/common/implementation
    DEPS MessagingCommon PortableTypes SystemInterfaceSupport ${ARG_DEPS})
  add_dependencies(${iface}Common ${iface}Generated)
  peltoset_library(${iface}Client
    SOURCES ${out}/C${iface}Proxy.cpp ${out}/C${iface}Proxy.h
    PUBLIC_INCLUDE ${out}
    DEPS ${iface}Common MessagingClient Logging)
  add_dependencies(${iface}Client ${iface}Generated)
endfunction()
