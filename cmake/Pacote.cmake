# The installation (cmake --install) and the Debian package (cpack, scripts/package.sh).
# An installed program lives in lib/termovix: the executable, the parameter database,
# pictures, and links to Debian's fonts and Qt's Brazilian texts (the package depends
# on their packages); the main database ships as a template under modelos/ and is
# copied to the user's data folder at the first start (store/pasta_dados.h).
set(TERMOVIX_PASTA_PROGRAMA lib/termovix)
set(TERMOVIX_ID br.com.termovix.cms)
set(pacote ${PROJECT_SOURCE_DIR}/packaging)
set(gerados ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS termovix RUNTIME DESTINATION ${TERMOVIX_PASTA_PROGRAMA})
install(FILES ${TERMOVIX_SHIPPED_DIR}/LumicCertificadoDB.db DESTINATION ${TERMOVIX_PASTA_PROGRAMA})
install(FILES ${TERMOVIX_SHIPPED_DIR}/CalibracaoDB.db DESTINATION ${TERMOVIX_PASTA_PROGRAMA}/modelos)
install(FILES ${PROJECT_SOURCE_DIR}/assets/logo_Quelmar.png DESTINATION ${TERMOVIX_PASTA_PROGRAMA})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/img/ DESTINATION ${TERMOVIX_PASTA_PROGRAMA}/img)

# Fonts and translations: links into Debian's packages under /usr, copies elsewhere
# (an installation into another prefix has no such packages to point at).
get_target_property(termovix_fontes termovix_assets TERMOVIX_FONTES)
get_target_property(termovix_traducoes termovix_assets TERMOVIX_TRADUCOES)
foreach(par IN ITEMS "fonts|termovix_fontes" "translations|termovix_traducoes")
  string(REPLACE "|" ";" par "${par}")
  list(GET par 0 pasta)
  list(GET par 1 lista)
  install(CODE "
    set(PROGRAMA ${TERMOVIX_PASTA_PROGRAMA})
    set(LIGAR_PASTA ${pasta})
    set(LIGAR_ARQUIVOS \"${${lista}}\")
    include(${PROJECT_SOURCE_DIR}/cmake/ligar_arquivos.cmake)")
endforeach()
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(CREATE_LINK ../${TERMOVIX_PASTA_PROGRAMA}/termovix
       \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/termovix\" SYMBOLIC)")

# The desktop entry, its icons, the AppStream metadata, the manual page and the
# package's documents.
install(FILES ${pacote}/${TERMOVIX_ID}.desktop DESTINATION share/applications)
foreach(n 16 32 48 64 128 256)
  install(FILES ${pacote}/icons/termovix-${n}.png DESTINATION share/icons/hicolor/${n}x${n}/apps
    RENAME ${TERMOVIX_ID}.png)
endforeach()
configure_file(${pacote}/${TERMOVIX_ID}.metainfo.xml ${gerados}/${TERMOVIX_ID}.metainfo.xml @ONLY)
install(FILES ${gerados}/${TERMOVIX_ID}.metainfo.xml DESTINATION share/metainfo)
configure_file(${pacote}/changelog ${gerados}/changelog @ONLY)
configure_file(${pacote}/termovix.1 ${gerados}/termovix.1 @ONLY)
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${gerados}/changelog.gz ${gerados}/termovix.1.gz
  COMMAND ${GZIP} -9nfk ${gerados}/changelog ${gerados}/termovix.1
  DEPENDS ${gerados}/changelog ${gerados}/termovix.1
  VERBATIM)
add_custom_target(termovix_documentos_pacote ALL DEPENDS ${gerados}/changelog.gz ${gerados}/termovix.1.gz)
install(FILES ${gerados}/changelog.gz ${pacote}/copyright DESTINATION share/doc/termovix)
install(FILES ${gerados}/termovix.1.gz DESTINATION share/man/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME termovix)
set(CPACK_PACKAGE_VENDOR Termovix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calibration management for a temperature and pressure laboratory")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Termovix CMS keeps the registers of a calibration laboratory, calibrates\n instruments by typed results or through the laboratory's calibrators and\n dry-block furnaces over serial lines, computes errors and expanded\n uncertainties, and issues numbered PDF/A certificates. In Portuguese.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Termovix <suporte@termovix.com.br>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-liberation2, fonts-dejavu-core, fonts-noto-core, qt6-translations-l10n, qt6-qpa-plugins")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/pacote)
include(CPack)
