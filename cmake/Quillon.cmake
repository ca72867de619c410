# quillon_library(<target> [DEPS libs...] [QT])
# One static library per folder; its sources are every .cpp under the folder
# (so parallel work on one subsystem never fights over a source list).
function(quillon_library target)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  # One glob per folder and configure run (a second glob of the same pattern
  # trips CMake's glob cache when files appear between the two).
  file(GLOB_RECURSE files CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  # A gallery/ sub-folder holds the folder's pages of ui_gallery, not library code.
  list(FILTER files EXCLUDE REGEX "${CMAKE_CURRENT_SOURCE_DIR}/gallery/")
  # A sub-folder with its own CMakeLists.txt is a library of its own (display/lists).
  file(GLOB subdirs LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/*")
  foreach(d IN LISTS subdirs)
    if(IS_DIRECTORY "${d}" AND EXISTS "${d}/CMakeLists.txt")
      list(FILTER files EXCLUDE REGEX "${d}/")
    endif()
  endforeach()
  set(srcs ${files})
  list(FILTER srcs INCLUDE REGEX "\\.cpp$")
  if(NOT srcs)
    # Nothing compiled yet (headers only): an interface library keeps the
    # dependants linking.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${files})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  if(ARG_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# quillon_tests(<label> <folder under tests/> DEPS libs...)
# One GoogleTest executable per subsystem, labelled with the subsystem's name.
# Call it at the end of the subsystem's own CMakeLists.txt.
function(quillon_tests label folder)
  if(NOT QUILLON_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp")
  # A sub-folder with its own library (platform/qt) has its own test executable.
  file(GLOB subdirs LIST_DIRECTORIES true "${PROJECT_SOURCE_DIR}/${folder}/*")
  foreach(d IN LISTS subdirs)
    if(IS_DIRECTORY "${d}" AND EXISTS "${d}/CMakeLists.txt")
      file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${d}")
      list(FILTER srcs EXCLUDE REGEX "/tests/${rel}/")
    endif()
  endforeach()
  if(NOT srcs)
    return()
  endif()
  string(REPLACE "/" "_" exe "test_${folder}")
  add_executable(${exe} ${srcs})
  target_include_directories(${exe} PRIVATE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${exe} PRIVATE ${ARG_DEPS} quillon_testsupport GTest::gmock)
  # A position-dependent test program starts without relocating its data:
  # under the sanitizers that data is tens of megabytes of check records, and
  # every test case starts the program once.
  target_link_options(${exe} PRIVATE -no-pie)
  # Test files share a unit in batches (QUILLON_UNITY_TESTS): what a test
  # file declares at namespace scope, in an anonymous namespace too, meets
  # the next files of its batch, so its helpers carry names of their own and
  # it opens no namespace with a using-directive outside a namespace of its
  # own. A fixture in an anonymous namespace is the base of TEST_F classes
  # outside it: g++ warns of that only outside the main file of a unit.
  if(QUILLON_UNITY_TESTS GREATER 0)
    set_target_properties(${exe} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QUILLON_UNITY_TESTS})
    target_compile_options(${exe} PRIVATE -Wno-subobject-linkage)
  endif()
  # The program folders and the environment are set by the tests' own main
  # (tests/support/TestMain.cpp). Tests run from the build root: the compiler
  # cache names sources relative to it, so __FILE__ (which tests use to find
  # the samples beside them) is relative to that folder.
  if(QUILLON_TESTS_PER_PROGRAM)
    add_test(NAME ${exe} COMMAND ${exe} WORKING_DIRECTORY "${PROJECT_BINARY_DIR}")
    set_tests_properties(${exe} PROPERTIES LABELS ${label} TIMEOUT 1200)
  else()
    # One process per suite (cmake/SuitesGTest.cmake), listed when CTest
    # runs, so that building never runs a test program.
    set(inclusion "${CMAKE_CURRENT_BINARY_DIR}/${exe}_suites_inclusion.cmake")
    file(GENERATE OUTPUT "${inclusion}" CONTENT
"set(NOM \"${exe}\")
set(PROGRAMME \"$<TARGET_FILE:${exe}>\")
set(LISTE \"${CMAKE_CURRENT_BINARY_DIR}/${exe}_suites.txt\")
set(DOSSIER \"${PROJECT_BINARY_DIR}\")
set(ETIQUETTE \"${label}\")
set(DELAI 300)
include(\"${PROJECT_SOURCE_DIR}/cmake/SuitesGTest.cmake\")
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${inclusion}")
  endif()
endfunction()

# quillon_check_no_qt(<target> [INCLUDES])
# Stops the configuration when a Qt library reaches <target>'s link line,
# directly or through the libraries it links (and so their include
# directories): what must build without a display stays without Qt. The
# check runs once every folder is read, when the whole link graph is known.
# With INCLUDES, the build also reads the library's own files before
# compiling them (cmake/SansQt.cmake) and stops at an include of a Qt header
# or of a header of a library the target does not link to (the widget
# layers above it), so that a header is not pulled in by its path alone.
function(quillon_check_no_qt target)
  cmake_parse_arguments(ARG "INCLUDES" "" "" ${ARGN})
  # The deferred call's arguments are read when it runs: the name is written
  # into the call now.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY \"${PROJECT_SOURCE_DIR}\" CALL _quillon_check_no_qt ${target} ${ARG_INCLUDES})")
endfunction()

function(_quillon_check_no_qt target)
  set(includes_checked ${ARGN})
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(current MATCHES "^Qt[0-9]*::" OR current MATCHES "(^|[/\\\\])lib(Qt[0-9]*|qt)[A-Za-z]*")
      message(FATAL_ERROR "${target} must build without Qt, yet ${current} reaches it")
    endif()
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(type ${current} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
      get_target_property(includes ${current} INCLUDE_DIRECTORIES)
      if(includes AND includes MATCHES "[Qq]t[0-9]")
        message(FATAL_ERROR "${target} must build without Qt, yet ${current} includes ${includes}")
      endif()
    endif()
    get_target_property(iface ${current} INTERFACE_LINK_LIBRARIES)
    if(iface)
      list(APPEND links ${iface})
    endif()
    foreach(l IN LISTS links)
      # $<LINK_ONLY:x> and similar wrappers name a library all the same.
      string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" l "${l}")
      if(NOT l STREQUAL "")
        list(APPEND pending ${l})
      endif()
    endforeach()
  endwhile()
  if(includes_checked)
    _quillon_check_no_qt_includes(${target} "${seen}")
  endif()
endfunction()

# The build step of quillon_check_no_qt(... INCLUDES): the library's files
# and the folders of the libraries in its link graph (`closure`) go to a
# list file that cmake/SansQt.cmake reads before the library compiles.
function(_quillon_check_no_qt_includes target closure)
  set(dossiers "")
  foreach(t IN LISTS closure)
    if(TARGET ${t})
      get_target_property(source ${t} SOURCE_DIR)
      file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${source}")
      list(APPEND dossiers "${rel}")
    endif()
  endforeach()
  get_target_property(fichiers ${target} SOURCES)
  get_target_property(source ${target} SOURCE_DIR)
  set(absolus "")
  foreach(f IN LISTS fichiers)
    if(NOT IS_ABSOLUTE "${f}")
      set(f "${source}/${f}")
    endif()
    list(APPEND absolus "${f}")
  endforeach()
  get_target_property(binaire ${target} BINARY_DIR)
  set(liste "${binaire}/${target}_sans_qt.txt")
  set(temoin "${binaire}/${target}_sans_qt.stamp")
  list(JOIN absolus "," l1)
  list(JOIN dossiers "," l2)
  file(WRITE "${liste}.tmp" "${l1}\n${l2}\n")
  file(COPY_FILE "${liste}.tmp" "${liste}" ONLY_IF_DIFFERENT)
  add_custom_command(OUTPUT "${temoin}"
                     COMMAND "${CMAKE_COMMAND}" "-DLISTE=${liste}" "-DRACINE=${PROJECT_SOURCE_DIR}"
                             "-DCIBLE=${target}" "-DTEMOIN=${temoin}" -P "${PROJECT_SOURCE_DIR}/cmake/SansQt.cmake"
                     DEPENDS ${absolus} "${liste}" "${PROJECT_SOURCE_DIR}/cmake/SansQt.cmake"
                     COMMENT "Checking that ${target} includes no Qt header" VERBATIM)
  add_custom_target(${target}_sans_qt DEPENDS "${temoin}")
  add_dependencies(${target} ${target}_sans_qt)
endfunction()
