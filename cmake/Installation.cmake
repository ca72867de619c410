# The installed program, in the usual prefix layout:
#
#   bin/quillon
#   share/quillon/            the language module and Config.lng (Traduction.cmake),
#                             the pictures (Images.cmake), the skin file
#   share/applications/quillon.desktop
#   share/mime/packages/quillon.xml      ".SMP" bases as application/x-quillon-base
#   share/icons/hicolor/<n>x<n>/apps/quillon.png, scalable/apps/quillon.svg
#   share/man/man1/quillon.1.gz          the manual page
#   share/doc/quillon/copyright, changelog.Debian.gz
#   share/lintian/overrides/quillon      what Debian's checker may leave out
#
# The program finds share/quillon from its own folder (platform/Paths.h,
# ShippedDataFolder: <prefix>/bin -> <prefix>/share/quillon), so any prefix
# works; in the build tree it finds the same files beside itself.
#
#   cmake --install build/release --prefix /usr/local
#   cd build/release && cpack -G DEB      the Debian package (install prefix /usr)
#                                         and its debug-symbols package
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

# The manual page and Debian's documents of the package, compressed as
# Debian wants them (gzip -9n: no name nor date in the file).
set(QUILLON_DOSSIER_PAQUET "${CMAKE_BINARY_DIR}/app/paquet")
set(_paquet_sources "${PROJECT_SOURCE_DIR}/resources/paquet")
set(_paquet_comprimes "")
foreach(_source_cible IN ITEMS "quillon.1|quillon.1.gz" "changelog|changelog.Debian.gz")
  string(REPLACE "|" ";" _source_cible "${_source_cible}")
  list(GET _source_cible 0 _source)
  list(GET _source_cible 1 _cible)
  add_custom_command(
    OUTPUT "${QUILLON_DOSSIER_PAQUET}/${_cible}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${QUILLON_DOSSIER_PAQUET}"
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh "${_paquet_sources}/${_source}" "${QUILLON_DOSSIER_PAQUET}/${_cible}"
    DEPENDS "${_paquet_sources}/${_source}"
    COMMENT "${_cible}"
    VERBATIM)
  list(APPEND _paquet_comprimes "${QUILLON_DOSSIER_PAQUET}/${_cible}")
endforeach()
add_custom_target(quillon_documents_paquet ALL DEPENDS ${_paquet_comprimes})
install(FILES "${QUILLON_DOSSIER_PAQUET}/quillon.1.gz" DESTINATION share/man/man1)
install(FILES "${_paquet_sources}/copyright" "${QUILLON_DOSSIER_PAQUET}/changelog.Debian.gz"
        DESTINATION share/doc/quillon)
# What Debian's checker says of the package that is so on purpose, each with
# its reason.
install(FILES "${_paquet_sources}/lintian-overrides" DESTINATION share/lintian/overrides RENAME quillon)

# The Debian package. Its dependencies are the shared libraries the program
# links (dpkg-shlibdeps, from dpkg-dev) and the fonts its texts are drawn
# and printed with. The desktop's caches (menu, file types, icons) are
# refreshed by Debian's own triggers on these folders. Its maintainer is a
# setting of the build ("Name <address>"; Debian's checker refuses an
# address at localhost); the changelog's first entry is the package's
# version, a new version of the program or of its package gets an entry.
set(QUILLON_MAINTENEUR_PAQUET "Quillon <contact@quillon.invalid>" CACHE STRING
    "The Debian package's maintainer: \"Name <address>\"")
if(NOT QUILLON_MAINTENEUR_PAQUET MATCHES "^[^<>@]+ <[^<>@ ]+@[^<>@ ]+[.][^<>@ .]+>$")
  message(FATAL_ERROR "QUILLON_MAINTENEUR_PAQUET is \"${QUILLON_MAINTENEUR_PAQUET}\", not \"Name <address>\"")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
file(STRINGS "${_paquet_sources}/changelog" _premiere_entree LIMIT_COUNT 1)
if(NOT _premiere_entree MATCHES "^quillon \\(${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}\\) ")
  message(FATAL_ERROR "resources/paquet/changelog begins with \"${_premiere_entree}\": the package is "
                      "${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}, its entry comes first")
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillon)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${QUILLON_MAINTENEUR_PAQUET}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Emplois du temps et plannings d'établissements d'enseignement")
set(CPACK_PACKAGE_DESCRIPTION
    "Décrit les enseignants, salles, sites, classes, élèves, matières et cursus,\n\
place les cours sur les grilles hebdomadaires et les plannings annuels, à la\n\
main ou par le placement automatique, puis imprime, envoie par courriel,\n\
publie et exporte le résultat.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# Published pages and folders are opened with the desktop's opener; Qt's own
# texts (the file dialogs') are French with its translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
# The line tables the debug log's stack traces name files and lines from go
# to the debug-symbols package (quillon-dbgsym, a .ddeb holding
# usr/lib/debug/.build-id/...), and the program is stripped, as Debian does.
# Just before (CPACK_PRE_BUILD_SCRIPTS), the routines' names are put into the
# program itself: without that package its stacks still name their routines
# (framework/Debug.h). Once made, that package is mended
# (CPACK_POST_BUILD_SCRIPTS).
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/PaquetNomsRoutines.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/PaquetSymboles.cmake")
set(CPACK_QUILLON_PYTHON "${Python3_EXECUTABLE}")
set(CPACK_QUILLON_NOMS_ROUTINES "${PROJECT_SOURCE_DIR}/tools/noms_routines.py")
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
