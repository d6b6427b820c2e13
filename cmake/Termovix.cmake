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

# termovix_subsystem(<sub> LOGIC ... [DEPS ...] [UI_DEPS ...])
# A subsystem as two static libraries. cms_<sub> holds the sources listed under
# LOGIC and never links Qt Widgets, so a widget include there fails to build.
# cms_<sub>_ui holds every other source of the folder (the windows) and links
# cms_<sub> and Qt Widgets. A new file is a window unless it is listed as logic.
function(termovix_subsystem sub)
  cmake_parse_arguments(ARG "" "" "LOGIC;DEPS;UI_DEPS" ${ARGN})
  foreach(dep IN LISTS ARG_DEPS)
    if(dep MATCHES "_ui$" OR dep STREQUAL "Qt6::Widgets")
      message(FATAL_ERROR "cms_${sub} is logic and cannot depend on ${dep}")
    endif()
  endforeach()
  termovix_library(cms_${sub} SOURCES ${ARG_LOGIC} DEPS ${ARG_DEPS})

  file(GLOB ui_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(logic IN LISTS ARG_LOGIC)
    list(REMOVE_ITEM ui_sources ${CMAKE_CURRENT_SOURCE_DIR}/${logic})
  endforeach()
  termovix_library(cms_${sub}_ui SOURCES ${ui_sources} DEPS cms_${sub} ${ARG_UI_DEPS} Qt6::Widgets)
endfunction()
