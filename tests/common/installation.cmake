# The program folder made by `cmake --install`: both programs beside
# ressources/, themes/ and circuits/; installing again keeps a theme or
# circuit file that the teacher changed; both programs start from it.
# Run as: cmake -DBUILD=<build folder> -DPREFIX=<scratch folder> -P installation.cmake

file(REMOVE_RECURSE "${PREFIX}")

function(installe)
  execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
                  RESULT_VARIABLE r OUTPUT_QUIET)
  if(NOT r EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${r}")
  endif()
endfunction()

installe()
foreach(entree Kavrilo Editeur kavconvertit)
  if(NOT EXISTS "${PREFIX}/${entree}" OR IS_DIRECTORY "${PREFIX}/${entree}")
    message(FATAL_ERROR "missing program ${entree}")
  endif()
endforeach()
# The sound module the game loads at its first sound.
if(NOT EXISTS "${PREFIX}/libkavsonore.so")
  message(FATAL_ERROR "missing the sound module libkavsonore.so")
endif()
foreach(dossier ressources themes circuits)
  if(NOT IS_DIRECTORY "${PREFIX}/${dossier}")
    message(FATAL_ERROR "missing folder ${dossier}/")
  endif()
endforeach()
# The pictures with words drawn in English, beside the French ones.
foreach(image ressources/BTNQUITA.BMP ressources/en/BTNQUITA.BMP ressources/en/x3/BTNQUITA.BMP)
  if(NOT EXISTS "${PREFIX}/${image}")
    message(FATAL_ERROR "missing ${image}")
  endif()
endforeach()
# The teacher's guide, with every picture it shows.
if(NOT EXISTS "${PREFIX}/docs/guide-enseignant.md")
  message(FATAL_ERROR "missing docs/guide-enseignant.md")
endif()
file(STRINGS "${PREFIX}/docs/guide-enseignant.md" images REGEX "!\\[[^]]*\\]\\([^)]*\\)")
if(images STREQUAL "")
  message(FATAL_ERROR "the guide shows no picture")
endif()
foreach(ligne IN LISTS images)
  string(REGEX REPLACE ".*\\(([^)]*)\\).*" "\\1" image "${ligne}")
  if(NOT EXISTS "${PREFIX}/docs/${image}")
    message(FATAL_ERROR "the guide shows ${image}, which is not installed beside it")
  endif()
endforeach()
# The finer sets of the interface pictures, up to 4x for a 4K screen.
foreach(jeu x2 x3 x4)
  if(NOT EXISTS "${PREFIX}/ressources/${jeu}/GAGNE_B.BMP")
    message(FATAL_ERROR "missing ressources/${jeu}/GAGNE_B.BMP")
  endif()
endforeach()

# A teacher's change to every installed theme and circuit file survives a
# second install. A file of the teacher's own stays too.
file(GLOB_RECURSE installes "${PREFIX}/themes/*" "${PREFIX}/circuits/*")
foreach(f IN LISTS installes)
  file(APPEND "${f}" "change\r\n")
endforeach()
file(WRITE "${PREFIX}/circuits/C900.TXT" "mien\r\n")
installe()
foreach(f IN LISTS installes)
  # Read as hex: pictures and sounds hold NUL bytes, which end a CMake string.
  file(READ "${f}" contenu HEX)
  string(FIND "${contenu}" "6368616e67650d0a" trouve REVERSE) # "change" CR LF
  if(trouve LESS 0)
    message(FATAL_ERROR "installing again replaced ${f}")
  endif()
endforeach()
file(READ "${PREFIX}/circuits/C900.TXT" contenu HEX)
if(NOT contenu STREQUAL "6d69656e0d0a") # "mien" CR LF
  message(FATAL_ERROR "installing again touched a teacher's own circuit")
endif()
list(LENGTH installes n)
message(STATUS "${n} theme and circuit files kept")

# Both programs start from the folder and keep running until stopped (124:
# stopped by the timeout). A crash or an early failure shows as another code.
find_program(TIMEOUT timeout REQUIRED)
file(MAKE_DIRECTORY "${PREFIX}/maison")
foreach(programme Kavrilo Editeur)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "HOME=${PREFIX}/maison" QT_QPA_PLATFORM=offscreen
            ${TIMEOUT} 3 "${PREFIX}/${programme}"
    WORKING_DIRECTORY "${PREFIX}/maison"
    RESULT_VARIABLE r OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
  if(NOT r EQUAL 124)
    message(FATAL_ERROR "${programme} ended with ${r}: ${sortie}")
  endif()
  # The game plays its intro sound within those seconds, through the module.
  if(sortie MATCHES "module de son")
    message(FATAL_ERROR "${programme} did not load its sound module: ${sortie}")
  endif()
endforeach()
if(NOT IS_DIRECTORY "${PREFIX}/maison/Documents/MORVANEL")
  message(FATAL_ERROR "the game did not make its per-user folder")
endif()

# The editor finds its converter beside it: a picture in a format only a
# plugin reads (PPM, written here as text) is brought into a theme.
set(theme "${PREFIX}/maison/ESSAI")
file(MAKE_DIRECTORY "${theme}")
file(WRITE "${theme}/DESCR.TXT" "Essai\r\nmoi\r\n0\r\n")
file(WRITE "${PREFIX}/maison/carre.ppm" "P3\n2 2\n255\n255 0 0  0 255 0\n0 0 255  255 255 255\n")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "HOME=${PREFIX}/maison" --unset=DISPLAY
          ${TIMEOUT} 60 "${PREFIX}/Editeur" --ajouter "${PREFIX}/maison/carre.ppm" --theme "${theme}"
  WORKING_DIRECTORY "${PREFIX}/maison"
  RESULT_VARIABLE r OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(NOT r EQUAL 0 OR NOT EXISTS "${theme}/IMAGES/carre.BMP")
  message(FATAL_ERROR "the installed editor could not convert a picture (${r}): ${sortie}")
endif()
