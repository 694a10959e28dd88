# The manual pages that the Debian package ships, made from each program's
# --help: every line of the usage and every option is on the page, in roff
# that man reads without a warning. The English pages come from the English
# help: asked with --langue en, or through the system's variables from a
# program that lacks that option; both programs give one man reads.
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
         "\\fB\\-\\-questionnaire\\fR \\fINN\\fR [\\fB\\-\\-forcer\\fR] [\\fB\\-\\-par\\-categorie\\fR] [\\fB\\-\\-remplacer\\fR]\n"
         ".B ${nom}\n\\fB\\-\\-exporter\\fR \\fIDOSSIER_DU_THEME\\fR \\fINN\\fR \\fIFICHIER.gift|FICHIER.xml\\fR\n")
    foreach(option "strict\\fR\n" "importer\\fR \\fIFICHIER\\fR\n" "theme\\fR \\fIDOSSIER_DU_THEME\\fR\n"
                   "forcer\\fR\n" "par\\-categorie\\fR\n" "remplacer\\fR\n" "exporter\\fR \\fIDOSSIER_DU_THEME\\fR\n")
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

# A man page's roff checked by man itself, when it is installed.
function(sans_avertissement commande page)
  if(MAN)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANROFFSEQ=
                            ${MAN} --warnings -E UTF-8 -l -Tutf8 -Z "${page}"
                    RESULT_VARIABLE r OUTPUT_QUIET ERROR_VARIABLE avertissements)
    if(NOT r EQUAL 0 OR NOT avertissements STREQUAL "")
      message(FATAL_ERROR "${commande}: man says ${r}\n${avertissements}")
    endif()
  endif()
endfunction()

# Two stand-ins that speak English: one takes --langue, the other only reads
# the system's variables and refuses the option, as a program without it does.
set(aide_anglaise "Usage:\n  prog [--folder FOLDER]\n  prog --help | --version\n\nThe prog program.\n\nOptions:\n  --folder FOLDER   the folder\n  -h, --help        shows this help and stops\n")
file(WRITE "${SORTIE}/avec_option" "#!/bin/sh
case \"$1 $2 $3\" in
  '--langue en --help') printf '${aide_anglaise}' ;;
  '--langue en --version') echo 'prog 1.0' ;;
  *) exit 2 ;;
esac
")
file(WRITE "${SORTIE}/sans_option" "#!/bin/sh
[ \"$1\" = --langue ] && exit 2
[ \"$LANGUAGE\" = en ] || exit 3
case \"$1\" in
  --help) printf '${aide_anglaise}' ;;
  --version) echo 'prog 1.0' ;;
esac
")
foreach(programme avec_option sans_option)
  file(CHMOD "${SORTIE}/${programme}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(page "${SORTIE}/en/${programme}/prog.1")
  execute_process(COMMAND sh "${SOURCE}/paquet/page-manuel.sh" "${SORTIE}/${programme}" prog 1
                          "a summary" 2026-01-02 "${page}" en
                  RESULT_VARIABLE r ERROR_VARIABLE erreurs)
  if(NOT r EQUAL 0 OR NOT EXISTS "${page}")
    message(FATAL_ERROR "no English page from ${programme}: ${r} ${erreurs}")
  endif()
  file(READ "${page}" texte)
  foreach(attendu ".SH NAME\nprog \\- a summary\n"
                  ".SH SYNOPSIS\n.B prog\n[\\fB\\-\\-folder\\fR \\fIFOLDER\\fR]\n"
                  ".SH DESCRIPTION\nThe prog program.\n"
                  ".SH OPTIONS\n.TP\n\\fB\\-\\-folder\\fR \\fIFOLDER\\fR\nthe folder\n"
                  ".TP\n\\fB\\-h\\fR, \\fB\\-\\-help\\fR\nshows this help and stops")
    string(FIND "${texte}" "${attendu}" trouve)
    if(trouve LESS 0)
      message(FATAL_ERROR "${programme}: missing\n${attendu}\nin\n${texte}")
    endif()
  endforeach()
  sans_avertissement(${programme} "${page}")
endforeach()

# The programs' own English pages: every section there, and roff man reads.
foreach(cas "${JEU}|kavrilo|6" "${EDITEUR}|kavrilo-editeur|1")
  string(REPLACE "|" ";" cas "${cas}")
  list(GET cas 0 programme)
  list(GET cas 1 commande)
  list(GET cas 2 section)
  set(page "${SORTIE}/en/${commande}.${section}")
  execute_process(COMMAND sh "${SOURCE}/paquet/page-manuel.sh" "${programme}" ${commande}
                          ${section} "a summary" 2026-01-02 "${page}" en
                  RESULT_VARIABLE r ERROR_VARIABLE erreurs)
  if(NOT r EQUAL 0 OR NOT EXISTS "${page}")
    message(FATAL_ERROR "no English page for ${commande}: ${r} ${erreurs}")
  endif()
  file(READ "${page}" texte)
  string(REPLACE "-" "\\-" nom "${commande}")
  foreach(attendu ".SH SYNOPSIS\n.B ${nom}\n" ".SH DESCRIPTION\n" ".SH OPTIONS\n.TP\n"
                  "\\fB\\-\\-help\\fR")
    string(FIND "${texte}" "${attendu}" trouve)
    if(trouve LESS 0)
      message(FATAL_ERROR "${commande} (en): missing\n${attendu}\nin\n${texte}")
    endif()
  endforeach()
  sans_avertissement(${commande} "${page}")
endforeach()
