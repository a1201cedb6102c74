# Install rules and the Debian package. The asset build writes into the build tree only; installing copies
# that folder to <prefix>/share/fernhollow, where the installed program looks for it.
install(TARGETS fernhollow RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${FERNHOLLOW_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/fernhollow
        PATTERN ".tmp.*" EXCLUDE)
install(FILES README.md LICENSE packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES assets/LICENSE RENAME LICENSE.assets DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES packaging/io.github.fernhollow.Fernhollow.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(packaging/io.github.fernhollow.Fernhollow.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/io.github.fernhollow.Fernhollow.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/io.github.fernhollow.Fernhollow.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
configure_file(packaging/fernhollow.6.in ${CMAKE_BINARY_DIR}/fernhollow.6 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/fernhollow.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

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
set(CPACK_PACKAGE_DESCRIPTION "Ten short mini-games in which a young child looks after and plays with a wild
animal: a clinic, dressing up, an eating contest, hide and seek, a jigsaw, a bath, apple hitting, a
dance, den cleaning and balloon popping, reached through a level map of 90 levels.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/fernhollow/fernhollow")
# dpkg-shlibdeps derives the library dependencies from the binary itself; SDL2_mixer is opened at run
# time when the window starts its sound, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
