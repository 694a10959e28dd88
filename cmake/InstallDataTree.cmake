# The program folder: both executables with the data tree beside them.
install(TARGETS Kavrilo Editeur kavconvertit RUNTIME DESTINATION .)
# The sound module that the game loads beside itself.
install(TARGETS kavsonore LIBRARY DESTINATION .)

# ressources/ belongs to the programs and is refreshed; a theme or circuit that
# already exists in the program folder is the teacher's and is never replaced.
install(CODE "
  set(source \"${KAV_DATA_DIR}\")
  set(cible \"\${CMAKE_INSTALL_PREFIX}\")
  file(MAKE_DIRECTORY \"\${cible}/ressources\" \"\${cible}/themes\" \"\${cible}/circuits\")
  file(GLOB_RECURSE ressources RELATIVE \"\${source}/ressources\" \"\${source}/ressources/*\")
  foreach(f IN LISTS ressources)
    get_filename_component(d \"\${cible}/ressources/\${f}\" DIRECTORY)
    file(COPY \"\${source}/ressources/\${f}\" DESTINATION \"\${d}\")
  endforeach()
  foreach(dossier themes circuits)
    file(GLOB_RECURSE fichiers RELATIVE \"\${source}/\${dossier}\" \"\${source}/\${dossier}/*\")
    foreach(f IN LISTS fichiers)
      if(EXISTS \"\${cible}/\${dossier}/\${f}\")
        message(STATUS \"Kept: \${cible}/\${dossier}/\${f}\")
      else()
        get_filename_component(d \"\${cible}/\${dossier}/\${f}\" DIRECTORY)
        file(COPY \"\${source}/\${dossier}/\${f}\" DESTINATION \"\${d}\")
        message(STATUS \"Installing: \${cible}/\${dossier}/\${f}\")
      endif()
    endforeach()
  endforeach()
")

# The teacher's guide and its pictures, beside the programs (the editor's
# help menu opens it from there).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION docs
        FILES_MATCHING PATTERN "guide-enseignant.md" PATTERN "*.png")
