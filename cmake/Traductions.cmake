# The translations of the interface. French is the source language: the texts
# in the code are the French ones, and each translation is a Qt Linguist .ts
# file in traductions/, named after its part and its language
# ("jeu_en.ts"). Qt's lrelease (Debian's qt6-l10n-tools) builds each into a
# .qm, embedded in the target that owns the part under the resource prefix
# /traductions, where kav::installe_traductions finds every catalogue of the
# interface language.
#
#   kav_traductions(<target> TS <file.ts>... SOURCES <folder or file>...)
#
# also adds a target <target>_lupdate that brings the .ts files up to date
# with the texts of SOURCES (new texts come in unfinished, and lrelease leaves
# an unfinished text in French: a missing translation shows the French, never
# an empty text).
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

function(kav_traductions cible)
  cmake_parse_arguments(T "" "" "TS;SOURCES" ${ARGN})
  if(NOT T_TS)
    message(FATAL_ERROR "kav_traductions(${cible}): no TS file")
  endif()
  set(fichiers_ts)
  foreach(ts IN LISTS T_TS)
    get_filename_component(ts "${ts}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND fichiers_ts "${ts}")
  endforeach()
  # The .qm beside the target's other generated files, then into its
  # resources: for a static library Qt makes an object library that every
  # program linking it takes whole, so the catalogue is never dropped.
  set_source_files_properties(${fichiers_ts} PROPERTIES
    OUTPUT_LOCATION "${CMAKE_CURRENT_BINARY_DIR}/traductions")
  qt_add_lrelease(${cible} TS_FILES ${fichiers_ts} QM_FILES_OUTPUT_VARIABLE fichiers_qm
                  OPTIONS -silent)
  qt_add_resources(${cible} "${cible}_traductions"
    PREFIX "/traductions"
    BASE "${CMAKE_CURRENT_BINARY_DIR}/traductions"
    FILES ${fichiers_qm})
  if(T_SOURCES)
    set(sources)
    foreach(s IN LISTS T_SOURCES)
      get_filename_component(s "${s}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
      list(APPEND sources "${s}")
    endforeach()
    add_custom_target(${cible}_lupdate
      COMMAND Qt6::lupdate -silent -locations none -no-obsolete -source-language fr ${sources} -ts ${fichiers_ts}
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
      COMMENT "Bringing ${T_TS} up to date with the texts of the code"
      VERBATIM)
  endif()
endfunction()
