find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)
find_library(TINYGLTF tinygltf REQUIRED)

pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

# Bullet, as the target `bullet`. A seed replays alike on two processors only if neither fuses a multiply and an
# add inside the simulation. Debian builds its x86-64 package for processors that have no such instruction, so
# there its binary serves. Everywhere else the compiler fuses unless told not to, as it did for Debian's arm64
# package, so Bullet is built here from Debian's source package, with its patches, and with our flags.
add_library(bullet INTERFACE)
set(bullet_from_package OFF)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
  set(bullet_from_package ON)
endif()
option(PELLORAN_BULLET_FROM_PACKAGE "Link Debian's Bullet, not one built from its source package" ${bullet_from_package})
if(PELLORAN_BULLET_FROM_PACKAGE)
  pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
  target_link_libraries(bullet INTERFACE PkgConfig::BULLET)
else()
  # Where tools/install-packages unpacks it: `apt-get source bullet` run in build/bullet-source.
  set(PELLORAN_BULLET_SOURCE "" CACHE PATH "Debian's source package of Bullet, unpacked; found in build/ if empty")
  set(bullet_folder "${PELLORAN_BULLET_SOURCE}")
  if(NOT bullet_folder)
    file(GLOB unpacked LIST_DIRECTORIES true "${PROJECT_SOURCE_DIR}/build/bullet-source/bullet-*")
    list(SORT unpacked)
    if(unpacked)
      list(POP_BACK unpacked bullet_folder)
    endif()
  endif()
  if(NOT EXISTS "${bullet_folder}/src/btBulletDynamicsCommon.h")
    message(FATAL_ERROR "A ${CMAKE_SYSTEM_PROCESSOR} build needs Bullet's source: `tools/install-packages "
                        "bullet-source` fetches it, or set PELLORAN_BULLET_SOURCE to the folder of one unpacked.")
  endif()

  # Bullet's project enables C too. Ours has only C++, so outside a toolchain file that names one, its C compiler is
  # the one beside ours, of the same name and version; nothing promises a `cc` where that is all.
  set(bullet_c_compiler "${CMAKE_C_COMPILER}")
  if(NOT bullet_c_compiler)
    cmake_path(GET CMAKE_CXX_COMPILER PARENT_PATH compiler_folder)
    cmake_path(GET CMAKE_CXX_COMPILER FILENAME cxx_name)
    string(REGEX REPLACE "^(.*)clang\\+\\+(-[0-9.]+)?$" "\\1clang\\2" c_name "${cxx_name}")
    string(REGEX REPLACE "^(.*)g\\+\\+(-[0-9.]+)?$" "\\1gcc\\2" c_name "${c_name}")
    string(REGEX REPLACE "^(.*)c\\+\\+$" "\\1cc" c_name "${c_name}")
    set(bullet_c_compiler "${compiler_folder}/${c_name}")
    if(c_name STREQUAL cxx_name OR NOT EXISTS "${bullet_c_compiler}")
      message(FATAL_ERROR "Bullet's build needs the C compiler that goes with ${CMAKE_CXX_COMPILER}, and "
                          "${bullet_c_compiler} is not there: set CMAKE_C_COMPILER to it.")
    endif()
  endif()

  # Without ccache, no launcher at all: a missing one would stop Bullet's build at its configuring.
  set(bullet_launcher)
  if(CCACHE)
    set(bullet_launcher -DCMAKE_C_COMPILER_LAUNCHER=${CCACHE} -DCMAKE_CXX_COMPILER_LAUNCHER=${CCACHE})
  endif()

  include(ExternalProject)
  set(bullet_libraries BulletDynamics BulletCollision LinearMath)
  set(bullet_build ${PROJECT_BINARY_DIR}/bullet)
  set(bullet_files ${bullet_libraries})
  list(TRANSFORM bullet_files REPLACE "(.+)" "${bullet_build}/src/\\1/lib\\1.a")
  # Debian's own configuration (debian/rules), less what the game does not link.
  ExternalProject_Add(bullet_source
    SOURCE_DIR ${bullet_folder}
    BINARY_DIR ${bullet_build}
    CMAKE_ARGS
      -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE} -DCMAKE_C_COMPILER=${bullet_c_compiler}
      -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
      ${bullet_launcher} -DCMAKE_BUILD_TYPE=RelWithDebInfo
      "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS=-ffp-contract=off
      -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DUSE_DOUBLE_PRECISION=OFF -DBUILD_SHARED_LIBS=OFF -DBUILD_EXTRAS=OFF
      -DBUILD_BULLET3=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF
      -DBUILD_UNIT_TESTS=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${bullet_build} --target ${bullet_libraries}
    BUILD_BYPRODUCTS ${bullet_files}
    INSTALL_COMMAND ""
    STEP_TARGETS configure)
  target_include_directories(bullet SYSTEM INTERFACE ${bullet_folder}/src)
  target_link_libraries(bullet INTERFACE ${bullet_files})
  add_dependencies(bullet bullet_source)
endif()
