# The game looks for its assets beside the executable; the font joins them there.
find_file(PELLORAN_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES opentype/dosis dosis OTF REQUIRED)

set(PELLORAN_ASSETS ${PROJECT_BINARY_DIR}/assets)
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
# Listing the files makes a removed one count as a change too.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/assets.list CONTENT "${asset_files}")
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/assets.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PELLORAN_ASSETS}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${PELLORAN_ASSETS}
  COMMAND ${CMAKE_COMMAND} -E copy ${PELLORAN_FONT} ${PELLORAN_ASSETS}/fonts/Dosis-ExtraBold.otf
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/assets.stamp
  DEPENDS ${asset_files} ${PROJECT_BINARY_DIR}/assets.list
  COMMENT "Copying the assets")
add_custom_target(assets ALL DEPENDS ${PROJECT_BINARY_DIR}/assets.stamp)
