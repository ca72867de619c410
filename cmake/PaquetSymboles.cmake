# Run by cpack once the packages are made (CPACK_POST_BUILD_SCRIPTS,
# cmake/Installation.cmake): the debug-symbols package made again from its
# own contents, with what its generator leaves out or gets wrong, as
# Debian's debug-symbols packages have it: its checksums' list names the
# files where they are installed (the generator writes its staging folder's
# paths), its debug files are not executable, and its documentation folder
# is the program's (usr/share/doc/quillon-dbgsym -> quillon).
foreach(_paquet IN LISTS CPACK_PACKAGE_FILES)
  if(NOT _paquet MATCHES "[.]ddeb$")
    continue()
  endif()
  set(_dossier "${_paquet}.contenu")
  file(REMOVE_RECURSE "${_dossier}")
  execute_process(COMMAND dpkg-deb --raw-extract "${_paquet}" "${_dossier}" RESULT_VARIABLE _resultat)
  if(NOT _resultat EQUAL 0)
    message(FATAL_ERROR "dpkg-deb --raw-extract ${_paquet}: ${_resultat}")
  endif()
  file(GLOB_RECURSE _fichiers LIST_DIRECTORIES false RELATIVE "${_dossier}" "${_dossier}/usr/*")
  list(SORT _fichiers)
  set(_sommes "")
  foreach(_fichier IN LISTS _fichiers)
    file(CHMOD "${_dossier}/${_fichier}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    file(MD5 "${_dossier}/${_fichier}" _somme)
    string(APPEND _sommes "${_somme}  ${_fichier}\n")
  endforeach()
  file(WRITE "${_dossier}/DEBIAN/md5sums" "${_sommes}")
  file(MAKE_DIRECTORY "${_dossier}/usr/share/doc")
  file(CREATE_LINK "${CPACK_PACKAGE_NAME}" "${_dossier}/usr/share/doc/${CPACK_PACKAGE_NAME}-dbgsym" SYMBOLIC)
  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build "${_dossier}" "${_paquet}"
                  OUTPUT_QUIET RESULT_VARIABLE _resultat)
  file(REMOVE_RECURSE "${_dossier}")
  if(NOT _resultat EQUAL 0)
    message(FATAL_ERROR "dpkg-deb --build ${_paquet}: ${_resultat}")
  endif()
endforeach()
