# The Debian package (cpack -G DEB, through scripts/paquet.sh): the programs in
# /usr/lib/kavrilo/ with a command for each in /usr/bin/, the shipped data
# tree in /usr/share/kavrilo/ as the read-only model that each user's own
# folder is seeded from, desktop entries, icons drawn by kavgen and AppStream
# metainfo. The programs find the model as ../../share/kavrilo from their own
# folder.
include(GNUInstallDirs)

set(KAV_PAQUET_DIR ${CMAKE_BINARY_DIR}/paquet)
set(KAV_MAINTENEUR "Les auteurs de Kavrilo <kavrilo@example.org>"
    CACHE STRING "Maintainer of the Debian package, name and address")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KAV_MAINTENEUR}")
set(KAV_SOURCE_PAQUET ${PROJECT_SOURCE_DIR}/paquet)

install(TARGETS Kavrilo Editeur kavconvertit RUNTIME DESTINATION lib/kavrilo)
install(TARGETS kavsonore LIBRARY DESTINATION lib/kavrilo)
foreach(dossier ressources themes circuits)
  install(DIRECTORY ${KAV_DATA_DIR}/${dossier} DESTINATION share/kavrilo)
endforeach()

# Commands on the PATH: links to the programs, which then find their real
# folder (/usr/lib/kavrilo) through the system.
file(MAKE_DIRECTORY ${KAV_PAQUET_DIR}/bin)
file(CREATE_LINK ../lib/kavrilo/Kavrilo ${KAV_PAQUET_DIR}/bin/kavrilo SYMBOLIC)
file(CREATE_LINK ../lib/kavrilo/Editeur ${KAV_PAQUET_DIR}/bin/kavrilo-editeur SYMBOLIC)
install(FILES ${KAV_PAQUET_DIR}/bin/kavrilo ${KAV_PAQUET_DIR}/bin/kavrilo-editeur
        DESTINATION bin)

# The icons, drawn again whenever the generator changes.
set(KAV_ICONES_TEMOIN ${KAV_PAQUET_DIR}/icones.temoin)
add_custom_command(OUTPUT ${KAV_ICONES_TEMOIN}
  COMMAND kavgen --icones ${KAV_PAQUET_DIR}/icones
  COMMAND ${CMAKE_COMMAND} -E touch ${KAV_ICONES_TEMOIN}
  DEPENDS kavgen
  COMMENT "Drawing the desktop icons"
  VERBATIM)
add_custom_target(icones ALL DEPENDS ${KAV_ICONES_TEMOIN})
install(DIRECTORY ${KAV_PAQUET_DIR}/icones/hicolor DESTINATION share/icons)

install(FILES ${KAV_SOURCE_PAQUET}/org.kavrilo.Kavrilo.desktop
              ${KAV_SOURCE_PAQUET}/org.kavrilo.Kavrilo.Editeur.desktop
        DESTINATION share/applications)
# The type of a shared theme file (*.kavrilo), whose icon kavgen draws with the
# others; shared-mime-info's trigger rebuilds the database on installation.
install(FILES ${KAV_SOURCE_PAQUET}/org.kavrilo.Kavrilo.theme.xml
        DESTINATION share/mime/packages)

# Dates from SOURCE_DATE_EPOCH when it is set, so that a rebuild gives the
# same package; the version's date (KAV_DATE_VERSION) is the programs' own.
string(TIMESTAMP KAV_DATE_CHANGELOG "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${KAV_SOURCE_PAQUET}/org.kavrilo.Kavrilo.metainfo.xml.in
               ${KAV_PAQUET_DIR}/org.kavrilo.Kavrilo.metainfo.xml @ONLY)
install(FILES ${KAV_PAQUET_DIR}/org.kavrilo.Kavrilo.metainfo.xml DESTINATION share/metainfo)

# A manual page for each command, made from the program's own --help when the
# package is built, so that it lists every option the program takes. The game
# is in the games' section. The French page is the one man shows by default;
# the English one, from the program's English help, goes where man looks
# for an English-speaking user (share/man/en/).
function(kav_page_manuel cible commande section langue resume)
  if(langue STREQUAL "fr")
    set(page ${KAV_PAQUET_DIR}/manuel/${commande}.${section}.gz)
    set(destination share/man/man${section})
  else()
    set(page ${KAV_PAQUET_DIR}/manuel/${langue}/${commande}.${section}.gz)
    set(destination share/man/${langue}/man${section})
  endif()
  add_custom_command(OUTPUT ${page}
    COMMAND sh ${KAV_SOURCE_PAQUET}/page-manuel.sh $<TARGET_FILE:${cible}> ${commande} ${section}
            ${resume} ${KAV_DATE_VERSION} ${page} ${langue}
    DEPENDS ${cible} ${KAV_SOURCE_PAQUET}/page-manuel.sh
    COMMENT "Writing the manual page of ${commande} (${langue})"
    VERBATIM)
  add_custom_target(manuel-${commande}-${langue} ALL DEPENDS ${page})
  install(FILES ${page} DESTINATION ${destination})
endfunction()
kav_page_manuel(Kavrilo kavrilo 6 fr "course de questions pour la classe, à un ou deux joueurs")
kav_page_manuel(Editeur kavrilo-editeur 1 fr "éditeur de questions et de circuits de Kavrilo")
kav_page_manuel(Kavrilo kavrilo 6 en "quiz board race for the classroom, for one or two players")
kav_page_manuel(Editeur kavrilo-editeur 1 en "question and circuit editor of Kavrilo")

configure_file(${KAV_SOURCE_PAQUET}/changelog.in ${KAV_PAQUET_DIR}/changelog @ONLY)
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${KAV_PAQUET_DIR}/changelog.gz
  COMMAND ${GZIP} -9nf -k ${KAV_PAQUET_DIR}/changelog
  DEPENDS ${KAV_PAQUET_DIR}/changelog
  VERBATIM)
add_custom_target(journal ALL DEPENDS ${KAV_PAQUET_DIR}/changelog.gz)
install(FILES ${KAV_SOURCE_PAQUET}/copyright ${KAV_PAQUET_DIR}/changelog.gz
        DESTINATION share/doc/kavrilo)
# The teacher's guide and its pictures; the editor's help menu opens it.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION share/doc/kavrilo
        FILES_MATCHING PATTERN "guide-enseignant.md" PATTERN "*.png")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kavrilo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# "games" is for programs in /usr/games; these live in /usr/lib/kavrilo.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "classroom quiz race and its question editor")
# The long description only: CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Kavrilo is a quiz game for the classroom, for one or two pupils: each
player picks a theme, a circuit is drawn at random, and every right answer
moves the car by one, two or three squares. Its editor lets the teacher
write themes and questionnaires, with pictures and sounds, and draw new
circuits. The interface is in French.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so shlibdeps cannot see them: the GStreamer plugins that
# decode the WAV sounds (without -good the media player cannot even start)
# and the sounds a teacher brings in (MP3 and FLAC in -good, M4A/AAC in
# -libav), Qt's image plugins for the pictures brought in (WebP, TIFF, SVG),
# the French texts of Qt's standard buttons, the fonts every window is
# drawn with, and the reading voice: its library and the speech data it
# opens at run time (the French dictionary among them).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-libav, qt6-image-formats-plugins, libqt6svg6, qt6-translations-l10n, fonts-liberation, fonts-dejavu-core, libarchive13, libespeak-ng1, espeak-ng-data")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
