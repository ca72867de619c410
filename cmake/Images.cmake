# The program's own pictures and cursors, built from their text sources in
# resources/images by tools/build_pictures.py into the build tree's
# app/images (beside the program, where FindShippedFile looks first), and
# installed under share/quillon/images. Included by the first interface
# folder that loads pictures; QUILLON_DOSSIER_IMAGES names the built folder.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(QUILLON_DOSSIER_IMAGES "${CMAKE_BINARY_DIR}/app/images")
file(GLOB _images_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/images/*.txt")
add_custom_command(
  OUTPUT "${QUILLON_DOSSIER_IMAGES}/.stamp"
  COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/tools/build_pictures.py"
          --sources "${PROJECT_SOURCE_DIR}/resources/images" --output "${QUILLON_DOSSIER_IMAGES}"
  DEPENDS "${PROJECT_SOURCE_DIR}/tools/build_pictures.py" ${_images_sources}
  COMMENT "Pictures and cursors"
  VERBATIM)
add_custom_target(quillon_images ALL DEPENDS "${QUILLON_DOSSIER_IMAGES}/.stamp")
install(DIRECTORY "${QUILLON_DOSSIER_IMAGES}/" DESTINATION share/quillon/images PATTERN ".stamp" EXCLUDE)
