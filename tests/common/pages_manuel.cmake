# The manual pages that the Debian package ships, made from each program's
# --help: every line of the usage and every option is on the page, in roff
# that man reads without a warning.
# Run as: cmake -DSOURCE=<source folder> -DJEU=<Kavrilo> -DEDITEUR=<Editeur>
#               -DSORTIE=<scratch folder> -P pages_manuel.cmake

file(REMOVE_RECURSE "${SORTIE}")
file(MAKE_DIRECTORY "${SORTIE}")
find_program(MAN man)

foreach(cas "${JEU}|kavrilo|6" "${EDITEUR}|kavrilo-editeur|1")
  string(REPLACE "|" ";" cas "${cas}")
  list(GET cas 0 programme)
  list(GET cas 1 commande)
  list(GET cas 2 section)
  set(page "${SORTIE}/${commande}.${section}")
  execute_process(COMMAND sh "${SOURCE}/paquet/page-manuel.sh" "${programme}" ${commande}
                          ${section} "un résumé" 2026-01-02 "${page}"
                  RESULT_VARIABLE r ERROR_VARIABLE erreurs)
  if(NOT r EQUAL 0 OR NOT EXISTS "${page}")
    message(FATAL_ERROR "no page for ${commande}: ${r} ${erreurs}")
  endif()
  file(READ "${page}" texte)
  string(TOUPPER "${commande}" titre)
  string(REPLACE "-" "\\-" titre "${titre}")
  string(REPLACE "-" "\\-" nom "${commande}")
  set(attendus
      ".TH ${titre} ${section} \"2026-01-02\" \"${nom} 1"
      ".SH NAME\n${nom} \\- un résumé\n"
      ".SH SYNOPSIS\n.B ${nom}\n[\\fB\\-\\-dossier\\fR \\fIDOSSIER\\fR]"
      ".br\n.B ${nom}\n\\fB\\-\\-help\\fR | \\fB\\-\\-version\\fR\n"
      ".SH OPTIONS\n.TP\n\\fB\\-\\-dossier\\fR \\fIDOSSIER\\fR\n"
      ".TP\n\\fB\\-h\\fR, \\fB\\-\\-help\\fR\naffiche cette aide")
  if(commande STREQUAL "kavrilo")
    list(APPEND attendus "[\\fB\\-\\-echelle\\fR \\fIF\\fR]" ".TP\n\\fB\\-\\-echelle\\fR \\fIF\\fR\n")
  else()
    list(APPEND attendus
         ".B ${nom}\n\\fB\\-\\-verifier\\fR \\fIDOSSIER_DU_THEME\\fR [\\fB\\-\\-strict\\fR]\n.br\n"
         "\\fB\\-\\-questionnaire\\fR \\fINN\\fR [\\fB\\-\\-forcer\\fR] [\\fB\\-\\-par\\-categorie\\fR]\n"
         ".B ${nom}\n\\fB\\-\\-exporter\\fR \\fIDOSSIER_DU_THEME\\fR \\fINN\\fR \\fIFICHIER.gift|FICHIER.xml\\fR\n")
    foreach(option "strict\\fR\n" "importer\\fR \\fIFICHIER\\fR\n" "theme\\fR \\fIDOSSIER_DU_THEME\\fR\n"
                   "forcer\\fR\n" "par\\-categorie\\fR\n" "exporter\\fR \\fIDOSSIER_DU_THEME\\fR\n")
      list(APPEND attendus ".TP\n\\fB\\-\\-${option}")
    endforeach()
  endif()
  foreach(attendu IN LISTS attendus)
    string(FIND "${texte}" "${attendu}" trouve)
    if(trouve LESS 0)
      message(FATAL_ERROR "${commande}: missing\n${attendu}\nin\n${texte}")
    endif()
  endforeach()
  if(MAN)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANROFFSEQ=
                            ${MAN} --warnings -E UTF-8 -l -Tutf8 -Z "${page}"
                    RESULT_VARIABLE r OUTPUT_QUIET ERROR_VARIABLE avertissements)
    if(NOT r EQUAL 0 OR NOT avertissements STREQUAL "")
      message(FATAL_ERROR "${commande}: man says ${r}\n${avertissements}")
    endif()
  else()
    message(STATUS "man is not installed: the roff is not checked")
  endif()
endforeach()
