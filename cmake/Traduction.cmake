# Translation, included by framework/CMakeLists.txt after its library and tests:
#  - the program's resource-string table (identifiers and default texts),
#    generated from every Q_RESOURCESTRING declaration of the program's
#    sources, and the list of translation keys the code uses;
#  - the French language module built from resources/lang/fr and Config.lng,
#    placed beside the executable in the build tree and installed under
#    share/quillon.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(QUILLON_GENERE_TRADUCTION "${CMAKE_BINARY_DIR}/generated/framework")
file(MAKE_DIRECTORY "${QUILLON_GENERE_TRADUCTION}")

# The sources scanned: .h, .cpp and .inc of the program's folders (tests,
# tools, benchmarks and build trees excluded).
file(GLOB _trad_dossiers LIST_DIRECTORIES true RELATIVE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/*")
set(_trad_sources)
foreach(_d IN LISTS _trad_dossiers)
  if(IS_DIRECTORY "${PROJECT_SOURCE_DIR}/${_d}"
     AND NOT _d MATCHES "^(build.*|tests|tools|bench|scripts|docs|resources|cmake|\\..*)$")
    file(GLOB_RECURSE _f CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${_d}/*.h" "${PROJECT_SOURCE_DIR}/${_d}/*.cpp"
         "${PROJECT_SOURCE_DIR}/${_d}/*.inc")
    list(APPEND _trad_sources ${_f})
  endif()
endforeach()
list(SORT _trad_sources)
string(REPLACE ";" "\n" _trad_liste "${_trad_sources}")
file(CONFIGURE OUTPUT "${QUILLON_GENERE_TRADUCTION}/SourcesScannees.txt" CONTENT "${_trad_liste}\n" @ONLY)

set(_trad_table "${QUILLON_GENERE_TRADUCTION}/TableRessourcesGeneree.cpp")
set(_trad_cles "${QUILLON_GENERE_TRADUCTION}/ClesTraduction.inc")
# The script rewrites a file only when its content changes, so editing a
# source reruns it without recompiling the table.
add_custom_command(
  OUTPUT "${_trad_table}" "${_trad_cles}"
  COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/tools/gen_resource_table.py"
          --root "${PROJECT_SOURCE_DIR}" --files "${QUILLON_GENERE_TRADUCTION}/SourcesScannees.txt"
          --table "${_trad_table}" --keys "${_trad_cles}"
  DEPENDS "${PROJECT_SOURCE_DIR}/tools/gen_resource_table.py" "${QUILLON_GENERE_TRADUCTION}/SourcesScannees.txt"
          ${_trad_sources}
  COMMENT "Resource-string table and translation keys"
  VERBATIM)
target_sources(quillon_framework PRIVATE "${_trad_table}")

# The French module and Config.lng, beside the executable.
set(QUILLON_DOSSIER_LANGUE "${CMAKE_BINARY_DIR}/app")
set(_trad_module "${QUILLON_DOSSIER_LANGUE}/quillon_fr.qlm")
set(_trad_config "${QUILLON_DOSSIER_LANGUE}/Config.lng")
file(GLOB _trad_images CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/lang/fr/images/*.png")
add_custom_command(
  OUTPUT "${_trad_module}"
  COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/tools/build_language_module.py" module
          --chaines "${PROJECT_SOURCE_DIR}/resources/lang/fr/CHAINES.txt"
          --images "${PROJECT_SOURCE_DIR}/resources/lang/fr/images" --output "${_trad_module}"
  DEPENDS "${PROJECT_SOURCE_DIR}/tools/build_language_module.py" "${PROJECT_SOURCE_DIR}/resources/lang/fr/CHAINES.txt"
          ${_trad_images}
  COMMENT "French language module"
  VERBATIM)
add_custom_command(
  OUTPUT "${_trad_config}"
  COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/tools/build_language_module.py" config
          --input "${PROJECT_SOURCE_DIR}/resources/lang/Config.lng" --output "${_trad_config}"
  DEPENDS "${PROJECT_SOURCE_DIR}/tools/build_language_module.py" "${PROJECT_SOURCE_DIR}/resources/lang/Config.lng"
  COMMENT "Config.lng"
  VERBATIM)
add_custom_target(quillon_langues ALL DEPENDS "${_trad_module}" "${_trad_config}")
install(FILES "${_trad_module}" "${_trad_config}" DESTINATION share/quillon)

if(TARGET test_framework)
  # The catalogue test reads the generated key list and the French catalogue;
  # the start-up tests load the built module.
  target_include_directories(test_framework PRIVATE "${QUILLON_GENERE_TRADUCTION}")
  set_source_files_properties("${PROJECT_SOURCE_DIR}/tests/framework/CatalogueTest.cpp"
                              PROPERTIES OBJECT_DEPENDS "${_trad_cles}")
  target_compile_definitions(test_framework PRIVATE
    QUILLON_CATALOGUE_FR="${PROJECT_SOURCE_DIR}/resources/lang/fr/CHAINES.txt"
    QUILLON_DOSSIER_LANGUE="${QUILLON_DOSSIER_LANGUE}/")
  add_dependencies(test_framework quillon_langues)
endif()

# The program starts with its French module and stops, naming the fault,
# without one (a copy of the executable in a folder holding no module).
if(QUILLON_TESTS)
  add_test(NAME traduction.ProgrammeDemarreAvecLeModule COMMAND quillon --verifier)
  set_tests_properties(traduction.ProgrammeDemarreAvecLeModule PROPERTIES
    LABELS framework TIMEOUT 120
    ENVIRONMENT "QUILLON_DATA_DIR=${CMAKE_BINARY_DIR}/testhome/data;QUILLON_CONFIG_DIR=${CMAKE_BINARY_DIR}/testhome/config;LC_ALL=C")
  add_test(NAME traduction.ProgrammeSArreteSansModule
    COMMAND ${CMAKE_COMMAND} -DPROGRAMME=$<TARGET_FILE:quillon>
            -DDOSSIER=${CMAKE_BINARY_DIR}/testhome/sans-module
            -P "${PROJECT_SOURCE_DIR}/cmake/TestSansModule.cmake")
  set_tests_properties(traduction.ProgrammeSArreteSansModule PROPERTIES LABELS framework TIMEOUT 120)
endif()
