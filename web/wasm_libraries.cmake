# The page is downloaded before it starts: every library is compiled for size first.
string(REPLACE "-Os" "-Oz -flto" CMAKE_CXX_FLAGS_MINSIZEREL "${CMAKE_CXX_FLAGS_MINSIZEREL}")

# The system libraries records/ uses, for the WebAssembly build. nlohmann-json is header-only:
# its headers are seen through a folder that holds only them, as its own package points at
# /usr/include, which would put the system's C library headers in front of emscripten's.
# libcsv has no WebAssembly build: its header is used the same way, and the one function
# the CSV writer calls, csv_write, is built from csv_write.cpp.
set(system_headers ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${system_headers})
foreach(header nlohmann csv.h)
  find_path(OVRA_${header}_DIR ${header} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  if(NOT EXISTS ${system_headers}/${header})
    file(CREATE_LINK ${OVRA_${header}_DIR}/${header} ${system_headers}/${header} SYMBOLIC)
  endif()
endforeach()

# Defined before records/ asks for the package, whose import then keeps this target.
find_package(nlohmann_json 3 REQUIRED PATHS /usr/share/cmake NO_CMAKE_FIND_ROOT_PATH)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
                      INTERFACE_INCLUDE_DIRECTORIES ${system_headers})

add_library(ovra_web_csv STATIC ${CMAKE_CURRENT_LIST_DIR}/csv_write.cpp)
target_include_directories(ovra_web_csv PUBLIC ${system_headers})
add_library(CSV::CSV ALIAS ovra_web_csv)
set(CSV_INCLUDE_DIR ${system_headers} CACHE PATH "csv.h for the WebAssembly build")
set(CSV_LIBRARY ovra_web_csv CACHE STRING "csv_write for the WebAssembly build")
