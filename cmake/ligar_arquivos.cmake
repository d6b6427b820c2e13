# Run at installation (cmake/Pacote.cmake): puts LIGAR_ARQUIVOS into LIGAR_PASTA of the
# installed program's folder PROGRAMA, as relative links under the /usr prefix (the files
# belong to Debian packages the package depends on) and as copies under any other prefix.
set(destino "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${PROGRAMA}/${LIGAR_PASTA}")
file(MAKE_DIRECTORY "${destino}")
foreach(arquivo IN LISTS LIGAR_ARQUIVOS)
  get_filename_component(nome "${arquivo}" NAME)
  file(REMOVE "${destino}/${nome}")
  if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    file(RELATIVE_PATH alvo "/usr/${PROGRAMA}/${LIGAR_PASTA}" "${arquivo}")
    file(CREATE_LINK "${alvo}" "${destino}/${nome}" SYMBOLIC)
  else()
    file(COPY "${arquivo}" DESTINATION "${destino}")
  endif()
endforeach()
