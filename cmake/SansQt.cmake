# Run by the build (cmake -P) for a library that must stay without Qt
# (quillon_check_no_qt(<target> INCLUDES) in cmake/Quillon.cmake). Stops the
# build when one of the library's files includes a Qt header or a header of
# a library that is not below it.
#   LISTE   a file of two lines: the library's files, then the folders
#           (relative to RACINE) of the libraries it links to
#   RACINE  the source tree
#   CIBLE   the library's name, for the message
#   TEMOIN  the file written when the check passes
cmake_minimum_required(VERSION 3.25)
file(STRINGS "${LISTE}" lignes)
list(GET lignes 0 fichiers)
list(GET lignes 1 permis)
string(REPLACE "," ";" fichiers "${fichiers}")
string(REPLACE "," ";" permis "${permis}")

# The folder of the library a file belongs to: its nearest folder with a
# CMakeLists.txt.
function(dossier_bibliotheque chemin sortie)
  get_filename_component(d "${chemin}" DIRECTORY)
  while(NOT d STREQUAL "" AND NOT EXISTS "${RACINE}/${d}/CMakeLists.txt")
    get_filename_component(d "${d}" DIRECTORY)
  endwhile()
  set(${sortie} "${d}" PARENT_SCOPE)
endfunction()

set(fautes "")
foreach(f IN LISTS fichiers)
  file(STRINGS "${f}" inclusions REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  file(RELATIVE_PATH rel "${RACINE}" "${f}")
  get_filename_component(dossier "${rel}" DIRECTORY)
  foreach(i IN LISTS inclusions)
    if(i MATCHES "<([^>]+)>")
      set(nom "${CMAKE_MATCH_1}")
      if(nom MATCHES "^(Q[A-Za-z]|Qt)" OR nom MATCHES "^q[a-z0-9_]+\\.h$")
        list(APPEND fautes "${rel} includes <${nom}>, a Qt header")
      endif()
    elseif(i MATCHES "\"([^\"]+)\"")
      set(nom "${CMAKE_MATCH_1}")
      if(EXISTS "${RACINE}/${nom}")
        set(cible "${nom}")
      elseif(EXISTS "${RACINE}/${dossier}/${nom}")
        file(RELATIVE_PATH cible "${RACINE}" "${RACINE}/${dossier}/${nom}")
      else()
        continue()
      endif()
      dossier_bibliotheque("${cible}" proprietaire)
      if(NOT proprietaire IN_LIST permis)
        list(APPEND fautes "${rel} includes ${nom}, a header of ${proprietaire}/, which is not below ${CIBLE}")
      endif()
    endif()
  endforeach()
endforeach()
if(fautes)
  list(JOIN fautes "\n  " texte)
  message(FATAL_ERROR "${CIBLE} must build without Qt:\n  ${texte}")
endif()
file(TOUCH "${TEMOIN}")
