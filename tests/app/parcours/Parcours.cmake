# The journeys (tests/app/parcours/parcours_*.py, the library parcours.py):
# each a CTest test parcours.<name> under the label `parcours`, registered in
# the optimised build only, since they drive the optimised program as
# scripts/run.sh starts it. Each has its own X display and folder
# (<build>/parcours/<name>/: screenshots, the program's log, the journey's
# log), so they run in parallel. The sample base is made once by the
# fixture parcours.base_exemple and copied by each journey.
#
#   ctest --test-dir build/release -L parcours
#   ctest --test-dir build/release -R parcours.connexion
#   QUILLON_PARCOURS_GARDER=1 ctest ... keeps the screenshots of a passing run
if(NOT (QUILLON_TESTS AND TARGET quillon AND CMAKE_BUILD_TYPE STREQUAL "Release"))
  return()
endif()
# Debian's own Python, whatever else the PATH offers (its python3-pil).
find_program(QUILLON_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT QUILLON_PYTHON3)
  set(QUILLON_PYTHON3 python3)
endif()
set(parcours_sources "${PROJECT_SOURCE_DIR}/tests/app/parcours")
set(parcours_dossier "${CMAKE_BINARY_DIR}/parcours")
file(MAKE_DIRECTORY "${parcours_dossier}")

add_test(NAME parcours.base_exemple
         COMMAND sh -c "rm -rf base && mkdir base && \"$1\" base/Exemple.SMP >/dev/null" sh
                 $<TARGET_FILE:quillon_base_exemple>
         WORKING_DIRECTORY "${parcours_dossier}")
set_tests_properties(parcours.base_exemple PROPERTIES LABELS parcours FIXTURES_SETUP parcours_base TIMEOUT 600)

file(GLOB parcours_scripts CONFIGURE_DEPENDS "${parcours_sources}/parcours_*.py")
foreach(script IN LISTS parcours_scripts)
  get_filename_component(nom "${script}" NAME_WE)
  string(REGEX REPLACE "^parcours_" "" nom "${nom}")
  add_test(NAME parcours.${nom} COMMAND "${QUILLON_PYTHON3}" "${script}")
  set_tests_properties(parcours.${nom} PROPERTIES
    LABELS parcours
    FIXTURES_REQUIRED parcours_base
    # Sized for a loaded machine of two cores.
    TIMEOUT 900
    ENVIRONMENT "QUILLON_PROGRAMME=$<TARGET_FILE:quillon>;QUILLON_BASE_EXEMPLE=$<TARGET_FILE:quillon_base_exemple>;QUILLON_LECTEUR_BASE=$<TARGET_FILE:quillon_cours_base>;QUILLON_PARCOURS_BASE=${parcours_dossier}/base;QUILLON_PARCOURS_DOSSIER=${parcours_dossier}/${nom};PYTHONDONTWRITEBYTECODE=1")
endforeach()

# After every journey: each known fault of DefautsConnus.txt still met.
add_test(NAME parcours.defauts_connus COMMAND "${QUILLON_PYTHON3}" "${parcours_sources}/defauts_connus.py")
set_tests_properties(parcours.defauts_connus PROPERTIES LABELS parcours FIXTURES_CLEANUP parcours_base TIMEOUT 60
  ENVIRONMENT "QUILLON_PARCOURS_RACINE=${parcours_dossier};PYTHONDONTWRITEBYTECODE=1")
