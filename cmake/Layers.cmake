# Keeps the precompiled headers of `target` in step with the headers under them. The build compiles them again only
# for a header dated after them, but an update of the system may put in one that keeps its package's older date,
# and the compiler then refuses them: before each build, cmake/pch-inputs compares what the compiler read with what
# is there now.
function(keep_precompiled_headers target)
  set(inputs ${CMAKE_CURRENT_BINARY_DIR}/${target}.pch-inputs)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.pch-stamp)
  add_custom_target(${target}_pch_inputs
    COMMAND ${PROJECT_SOURCE_DIR}/cmake/pch-inputs check ${inputs} ${stamp}
    BYPRODUCTS ${stamp}
    COMMENT "Comparing the headers under the precompiled header of ${target} with what they were")
  add_dependencies(${target} ${target}_pch_inputs)
  set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
    "${PROJECT_SOURCE_DIR}/cmake/pch-inputs;record;${inputs};${CMAKE_CXX_COMPILER_LAUNCHER}")
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.cxx
    PROPERTIES OBJECT_DEPENDS ${stamp})
endfunction()

# The headers that nearly every file needs, compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/common_headers.cpp CONTENT "")
add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/common_headers.cpp)
keep_precompiled_headers(common_headers)
target_precompile_headers(common_headers PRIVATE
  <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
  <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)

# Makes a library of the sources below `folder`, which is relative to the calling CMakeLists.txt.
#
#   add_layer(<name> <folder> [ON <layers and libraries its users see too>] [USES <private libraries>])
#
# The layer's include path holds nothing but a link to its own folder, so a file can include only the
# layers that it stands ON: a reach upward does not compile.
function(add_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "ON;USES")
  set(view ${PROJECT_BINARY_DIR}/layers/${name})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${view}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/common_headers.cpp)
  target_include_directories(${name} PUBLIC ${view})
  target_link_libraries(${name} PUBLIC ${layer_ON} PRIVATE ${layer_USES})
  target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()
