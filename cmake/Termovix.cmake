# termovix_library(<name> SOURCES ... [DEPS ...])
# A subsystem's static library; its folder's parent (src/) is the include root,
# so sources include each other as "store/connector.h".
function(termovix_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  list(FILTER ARG_SOURCES INCLUDE REGEX "\\.cpp$")
  if(NOT ARG_SOURCES)
    # A folder of headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# termovix_test(<name> SOURCES ... [LIBS ...])
# A QtTest executable registered with CTest, on the offscreen platform, with a
# private runtime folder so Qt stays quiet when the tests run as root.
function(termovix_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test termovix_test_support ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime;TERMOVIX_SHIPPED_DIR=${TERMOVIX_SHIPPED_DIR};TERMOVIX_ASSETS_DIR=${TERMOVIX_INSTALL_DIR};TERMOVIX_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  add_dependencies(${name} termovix_databases termovix_assets)
endfunction()
