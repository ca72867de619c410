# Run by cpack once the package's files are staged, before the DEB generator
# strips the program (cmake/Installation.cmake): the routines' names put into
# the staged program (tools/noms_routines.py).
set(_programme "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/quillon")
if(NOT EXISTS "${_programme}")
  message(FATAL_ERROR "the staged program is not at ${_programme}")
endif()
execute_process(COMMAND "${CPACK_QUILLON_PYTHON}" "${CPACK_QUILLON_NOMS_ROUTINES}" "${_programme}"
                RESULT_VARIABLE _resultat)
if(NOT _resultat EQUAL 0)
  message(FATAL_ERROR "tools/noms_routines.py ${_programme}: ${_resultat}")
endif()
