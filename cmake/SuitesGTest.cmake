# Included by CTest when it reads the build folder's tests (the test
# program's TEST_INCLUDE_FILES, written by quillon_tests): one CTest entry per
# GoogleTest suite of the program, each run in its own process with
# --gtest_filter=<suite>.*. The suites are listed by the program itself
# (--gtest_list_tests) when it is newer than the list kept beside it.
# Set by the caller: NOM (the program's name, which prefixes its entries),
# PROGRAMME, LISTE, DOSSIER (working folder), ETIQUETTE (label), DELAI
# (seconds a suite may take).
if(NOT EXISTS "${PROGRAMME}")
  add_test("${NOM}.NON_CONSTRUIT" "${PROGRAMME}")
  return()
endif()
if(NOT EXISTS "${LISTE}" OR "${PROGRAMME}" IS_NEWER_THAN "${LISTE}")
  execute_process(COMMAND "${PROGRAMME}" --gtest_list_tests
                  WORKING_DIRECTORY "${DOSSIER}" OUTPUT_VARIABLE _sortie RESULT_VARIABLE _code
                  TIMEOUT 120)
  if(NOT _code EQUAL 0)
    # An entry that fails and says why, rather than a program left out.
    add_test("${NOM}.LISTE_IMPOSSIBLE" "${PROGRAMME}" --gtest_list_tests)
    set_tests_properties("${NOM}.LISTE_IMPOSSIBLE" PROPERTIES WORKING_DIRECTORY "${DOSSIER}" LABELS "${ETIQUETTE}")
    return()
  endif()
  # A suite is a line that does not start with a space: "Suite." or
  # "Prefix/Suite/0.  # TypeParam = int".
  string(REPLACE ";" "\\;" _sortie "${_sortie}")
  string(REPLACE "\n" ";" _lignes "${_sortie}")
  set(_suites "")
  foreach(_ligne IN LISTS _lignes)
    if(_ligne MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      list(APPEND _suites "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  file(WRITE "${LISTE}" "${_suites}")
endif()
file(READ "${LISTE}" _suites)
foreach(_suite IN LISTS _suites)
  set(_nom "${NOM}.${_suite}")
  add_test("${_nom}" "${PROGRAMME}" "--gtest_filter=${_suite}.*")
  set_tests_properties("${_nom}" PROPERTIES WORKING_DIRECTORY "${DOSSIER}" LABELS "${ETIQUETTE}"
                       TIMEOUT "${DELAI}")
endforeach()
