# Install rules and the Debian package. The asset build writes into the build tree only; installing copies
# that folder to <prefix>/share/fernhollow, where the installed program looks for it.
install(TARGETS fernhollow RUNTIME DESTINATION ${FERNHOLLOW_INSTALL_BINDIR})
# The fonts stay in their Debian packages: the asset folder gets links to them under the names the game
# reads, and the package depends on them. The build tree's copies and their licences are not installed.
install(DIRECTORY ${FERNHOLLOW_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/fernhollow
        PATTERN ".tmp.*" EXCLUDE PATTERN "*.ttf" EXCLUDE PATTERN "*.TTF" EXCLUDE PATTERN "*.LICENSE.txt" EXCLUDE)
file(STRINGS assets/fonts/fonts.tsv font_rows REGEX "^[^#]")
set(font_packages)
foreach(row ${font_rows})
  string(REPLACE "\t" ";" row "${row}")
  list(GET row 1 font_package)
  list(APPEND font_packages ${font_package})
endforeach()
install(CODE "set(FONT_TABLE \"${CMAKE_SOURCE_DIR}/assets/fonts/fonts.tsv\")
              set(FONT_FOLDER \"${CMAKE_INSTALL_DATADIR}/fernhollow\")")
install(SCRIPT packaging/link_fonts.cmake)
list(JOIN font_packages ", " font_depends)
file(GLOB doc_files docs/*.md)
install(FILES README.md LICENSE packaging/copyright ${doc_files} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES assets/LICENSE RENAME LICENSE.assets DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Debian's documentation is compressed without a time stamp; the changelog's newest entry is this version.
file(STRINGS packaging/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^fernhollow \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog does not start with version ${PROJECT_VERSION}: ${changelog_top}")
endif()
function(fernhollow_gzip source target)
  execute_process(COMMAND gzip -9n INPUT_FILE ${source} OUTPUT_FILE ${target} COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()
fernhollow_gzip(${CMAKE_SOURCE_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES packaging/io.github.fernhollow.Fernhollow.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(packaging/io.github.fernhollow.Fernhollow.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/io.github.fernhollow.Fernhollow.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/io.github.fernhollow.Fernhollow.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
configure_file(packaging/fernhollow.6.in ${CMAKE_BINARY_DIR}/fernhollow.6 @ONLY)
fernhollow_gzip(${CMAKE_BINARY_DIR}/fernhollow.6 ${CMAKE_BINARY_DIR}/fernhollow.6.gz)
install(FILES ${CMAKE_BINARY_DIR}/fernhollow.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Icons in the hicolor sizes, drawn from the same picture source as the window icon.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(FERNHOLLOW_ICON_SIZES 16 24 32 48 64 128 256 512)
set(icon_dir ${CMAKE_BINARY_DIR}/icons)
set(icon_files)
foreach(size ${FERNHOLLOW_ICON_SIZES})
  list(APPEND icon_files ${icon_dir}/${size}/fernhollow.png)
  install(FILES ${icon_dir}/${size}/fernhollow.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME io.github.fernhollow.Fernhollow.png)
endforeach()
install(FILES ${icon_dir}/fernhollow.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME io.github.fernhollow.Fernhollow.svg)
add_custom_command(OUTPUT ${icon_files} ${icon_dir}/fernhollow.svg
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/icons/build_icons.py
          --pictures ${CMAKE_SOURCE_DIR}/assets/pictures --out ${icon_dir} --sizes ${FERNHOLLOW_ICON_SIZES}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/icons/build_icons.py ${CMAKE_SOURCE_DIR}/assets/pictures/icon.py
          ${CMAKE_SOURCE_DIR}/assets/pictures/animals.py ${CMAKE_SOURCE_DIR}/assets/pictures/style.py
  COMMENT "Drawing the desktop icons"
  VERBATIM)
add_custom_target(icons ALL DEPENDS ${icon_files})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fernhollow)
set(CPACK_PACKAGE_VENDOR "The Fernhollow developers")
set(CPACK_PACKAGE_CONTACT "The Fernhollow developers <fernhollow@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "children's game of caring for wild animals")
# Debian keeps each line of the long description within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "Ten short mini-games in which a young child looks after and plays with a
wild animal: a clinic, dressing up, an eating contest, hide and seek, a jigsaw,
a bath, apple hitting, a dance, den cleaning and balloon popping, reached
through a level map of 90 levels.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/fernhollow/fernhollow")
# dpkg-shlibdeps derives the library dependencies from the binary itself; the fonts are named here, and
# SDL2_mixer, which the program opens when a window starts its sound, at the version it was built with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${font_depends}, libsdl2-mixer-2.0-0 (>= ${SDL2_MIXER_VERSION})")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
