# The installed program, in the usual prefix layout:
#
#   bin/quillon
#   share/quillon/            the language module and Config.lng (Traduction.cmake),
#                             the pictures (Images.cmake), the skin file
#   share/applications/quillon.desktop
#   share/mime/packages/quillon.xml      ".SMP" bases as application/x-quillon-base
#   share/icons/hicolor/<n>x<n>/apps/quillon.png, scalable/apps/quillon.svg
#
# The program finds share/quillon from its own folder (platform/Paths.h,
# ShippedDataFolder: <prefix>/bin -> <prefix>/share/quillon), so any prefix
# works; in the build tree it finds the same files beside itself.
#
#   cmake --install build/release --prefix /usr/local
#   cd build/release && cpack -G DEB      the Debian package (install prefix /usr)
#
# Included by the top CMakeLists.txt once the program's target exists.
if(NOT TARGET quillon OR NOT TARGET quillon_platform_qt)
  return()
endif()

install(TARGETS quillon RUNTIME DESTINATION bin)
install(FILES "${PROJECT_SOURCE_DIR}/resources/skin/ZVSkin2008.skn" DESTINATION share/quillon)

# The desktop's menu entry, the bases' file type and the icon.
install(FILES "${PROJECT_SOURCE_DIR}/resources/bureau/quillon.desktop" DESTINATION share/applications)
install(FILES "${PROJECT_SOURCE_DIR}/resources/bureau/quillon.xml" DESTINATION share/mime/packages)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(QUILLON_DOSSIER_ICONES "${CMAKE_BINARY_DIR}/app/icones")
add_custom_command(
  OUTPUT "${QUILLON_DOSSIER_ICONES}/hicolor/scalable/apps/quillon.svg"
  COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/tools/build_icons.py" --output "${QUILLON_DOSSIER_ICONES}"
  DEPENDS "${PROJECT_SOURCE_DIR}/tools/build_icons.py"
  COMMENT "Desktop icon"
  VERBATIM)
add_custom_target(quillon_icones ALL DEPENDS "${QUILLON_DOSSIER_ICONES}/hicolor/scalable/apps/quillon.svg")
install(DIRECTORY "${QUILLON_DOSSIER_ICONES}/hicolor" DESTINATION share/icons)

# The Debian package. Its dependencies are the shared libraries the program
# links (dpkg-shlibdeps, from dpkg-dev) and the fonts its texts are drawn
# and printed with. The desktop's caches (menu, file types, icons) are
# refreshed by Debian's own triggers on these folders.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillon)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "Quillon <quillon@localhost>" CACHE STRING "The Debian package's maintainer")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Emplois du temps et plannings d'établissements d'enseignement")
set(CPACK_PACKAGE_DESCRIPTION
    "Décrit les enseignants, salles, sites, classes, élèves, matières et cursus,\n\
place les cours sur les grilles hebdomadaires et les plannings annuels à la main\n\
ou par le placement automatique, puis imprime, envoie par courriel, publie et\n\
exporte le résultat.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# Published pages and folders are opened with the desktop's opener; Qt's own
# texts (the file dialogs') are French with its translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
# The line tables stay: the debug log's stack traces name files and lines.
set(CPACK_STRIP_FILES OFF)
include(CPack)

# The installation test: installed into a folder, the desktop files
# validated, the installed program started on the sample base.
if(QUILLON_TESTS AND CMAKE_BUILD_TYPE STREQUAL "Release" AND TARGET quillon_base_exemple)
  find_program(QUILLON_PYTHON3_SYSTEME NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
  add_test(NAME installation
           COMMAND "${QUILLON_PYTHON3_SYSTEME}" "${PROJECT_SOURCE_DIR}/tests/app/installation/installation.py"
                   --build "${CMAKE_BINARY_DIR}" --programme $<TARGET_FILE:quillon>
                   --base-exemple $<TARGET_FILE:quillon_base_exemple>
                   --dossier "${CMAKE_BINARY_DIR}/installation")
  set_tests_properties(installation PROPERTIES LABELS app TIMEOUT 600)
endif()
