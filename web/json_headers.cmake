# nlohmann-json for the WebAssembly build: the system's header-only library, seen through a
# folder that holds only its headers. Its own package points at /usr/include, which would put
# the system's C library headers in front of emscripten's.
find_path(OVRA_NLOHMANN_JSON_DIR nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
          REQUIRED)
set(json_include ${CMAKE_BINARY_DIR}/json-headers)
file(MAKE_DIRECTORY ${json_include})
if(NOT EXISTS ${json_include}/nlohmann)
  file(CREATE_LINK ${OVRA_NLOHMANN_JSON_DIR}/nlohmann ${json_include}/nlohmann SYMBOLIC)
endif()
# Defined before records/ asks for the package, whose import then keeps this target.
find_package(nlohmann_json 3 REQUIRED PATHS /usr/share/cmake NO_CMAKE_FIND_ROOT_PATH)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
                      INTERFACE_INCLUDE_DIRECTORIES ${json_include})
