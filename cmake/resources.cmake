# The program's resources: the eight LED preview pictures, the program icon,
# and the files that put the program on a Linux desktop or into a Windows
# program file.
#
# Defines the library `ledresources`. Linking it, directly or through other
# libraries, into an executable registers the Qt resources
#   :/led/<name>              preview picture of an LED type, e.g. :/led/KIRMIZI, :/led/MAVİ
#   :/icon/ledcalc-<N>.png    program icon, N = 16, 24, 32, 48 (the window's
#                             own icon; the larger sizes come from the theme)
#   :/fonts/LiberationSans-Regular.ttf, :/fonts/LiberationSans-Bold.ttf
#                             the window's faces (ui::registerFonts)
# with no Q_INIT_RESOURCE call. The compiled resources live in the object
# library `ledresources_objects`, and `ledresources` hands its object files
# on to every executable that links it. Object files taken from a static
# library would be dropped by the linker, since nothing refers to them, and
# the resources would silently be missing.
#
# The preview pictures are generated at build time by tools/ledbitmaps.cpp.
# The icon pictures are drawn by tools/ledicon.cpp and kept in resources/;
# after changing the drawing, rebuild them with the target `ledcalc-icons`.

include_guard(GLOBAL)

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui)
include(GNUInstallDirs)

set(LEDCALC_RESOURCE_DIR ${PROJECT_SOURCE_DIR}/resources)
set(LEDCALC_PREVIEW_DIR ${PROJECT_BINARY_DIR}/resources/led)

# Resource names of the pictures and the files they are generated into.
# MAVİ ends in the Turkish dotted capital I; its file name stays ASCII.
set(LEDCALC_PREVIEW_NAMES KIRMIZI KIRMIZI2 AMBER TURUNCU SARI YESIL "MAVİ" BEYAZ)
set(_stems                KIRMIZI KIRMIZI2 AMBER TURUNCU SARI YESIL MAVI BEYAZ)
set(LEDCALC_PREVIEW_FILES)
foreach(_stem IN LISTS _stems)
  list(APPEND LEDCALC_PREVIEW_FILES ${LEDCALC_PREVIEW_DIR}/${_stem}.bmp)
endforeach()

add_executable(ledbitmaps ${PROJECT_SOURCE_DIR}/tools/ledbitmaps.cpp)
add_custom_command(
  OUTPUT ${LEDCALC_PREVIEW_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${LEDCALC_PREVIEW_DIR}
  COMMAND ledbitmaps ${LEDCALC_PREVIEW_DIR}
  DEPENDS ledbitmaps
  COMMENT "Generating the LED preview pictures"
  VERBATIM
)
add_custom_target(ledpreviews DEPENDS ${LEDCALC_PREVIEW_FILES})

add_library(ledresources_objects OBJECT)
target_link_libraries(ledresources_objects PUBLIC Qt6::Core)

foreach(_file _name IN ZIP_LISTS LEDCALC_PREVIEW_FILES LEDCALC_PREVIEW_NAMES)
  set_source_files_properties(${_file} PROPERTIES GENERATED TRUE QT_RESOURCE_ALIAS "${_name}")
endforeach()
qt_add_resources(ledresources_objects "ledcalc_previews"
  PREFIX "/led"
  FILES ${LEDCALC_PREVIEW_FILES}
)
add_dependencies(ledresources_objects ledpreviews)

# The sizes compiled into the program, and those installed into the hicolor
# theme, where launchers and application grids look (up to 256 px).
set(LEDCALC_ICON_SIZES 16 24 32 48)
set(LEDCALC_THEME_ICON_SIZES 16 24 32 48 64 128 256)
set(LEDCALC_ICON_FILES)
foreach(_size IN LISTS LEDCALC_ICON_SIZES)
  list(APPEND LEDCALC_ICON_FILES ${LEDCALC_RESOURCE_DIR}/ledcalc-${_size}.png)
endforeach()
qt_add_resources(ledresources_objects "ledcalc_icons"
  PREFIX "/icon"
  BASE ${LEDCALC_RESOURCE_DIR}
  FILES ${LEDCALC_ICON_FILES}
)

# The two faces of the window's texts, Liberation Sans Regular and Bold
# (SIL Open Font License 1.1), taken from the installed font package at build
# time and compiled into the program as :/fonts/<file>: the window's layout
# must not depend on the fonts a machine happens to have. The font files are
# not kept in the source tree.
set(LEDCALC_FONT_DIR /usr/share/fonts/truetype/liberation2 CACHE PATH
  "Folder holding LiberationSans-Regular.ttf and LiberationSans-Bold.ttf")
set(LEDCALC_FONT_NAMES LiberationSans-Regular.ttf LiberationSans-Bold.ttf)
set(LEDCALC_FONT_FILES)
foreach(_font IN LISTS LEDCALC_FONT_NAMES)
  if(NOT EXISTS ${LEDCALC_FONT_DIR}/${_font})
    message(FATAL_ERROR
      "${_font} not found in LEDCALC_FONT_DIR (${LEDCALC_FONT_DIR}). The window embeds "
      "Liberation Sans Regular and Bold: install them (Debian: fonts-liberation2) or "
      "set -DLEDCALC_FONT_DIR=<folder holding both files>.")
  endif()
  list(APPEND LEDCALC_FONT_FILES ${LEDCALC_FONT_DIR}/${_font})
endforeach()
qt_add_resources(ledresources_objects "ledcalc_fonts"
  PREFIX "/fonts"
  BASE ${LEDCALC_FONT_DIR}
  FILES ${LEDCALC_FONT_FILES}
)

add_library(ledresources INTERFACE)
target_link_libraries(ledresources INTERFACE
  ledresources_objects $<TARGET_OBJECTS:ledresources_objects>)

# Redraws the icon pictures in resources/ (not part of the normal build).
add_executable(ledicon EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/tools/ledicon.cpp)
target_link_libraries(ledicon PRIVATE Qt6::Gui)
add_custom_target(ledcalc-icons
  COMMAND ledicon ${LEDCALC_RESOURCE_DIR}
  COMMENT "Drawing the program icon into resources/"
  VERBATIM
)

# Windows: the icon and the manifest go into the program file itself. The
# .rc is compiled as part of each executable that links ledresources, never
# into a library, where the linker would leave it out.
if(WIN32)
  enable_language(RC)
  target_sources(ledresources INTERFACE
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${LEDCALC_RESOURCE_DIR}/ledcalc.rc>)
  target_include_directories(ledresources INTERFACE
    $<$<COMPILE_LANGUAGE:RC>:${LEDCALC_RESOURCE_DIR}>)
  # The manifest comes from the .rc; the MSVC linker must not add its own.
  if(MSVC)
    target_link_options(ledresources INTERFACE /MANIFEST:NO)
  endif()
endif()

# The licence of the embedded faces goes with the program.
install(FILES ${LEDCALC_RESOURCE_DIR}/fonts/LiberationSans-LICENSE.txt
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Linux desktop: launcher, icons and the software-centre description.
if(UNIX AND NOT APPLE)
  install(FILES ${LEDCALC_RESOURCE_DIR}/ledcalc.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  foreach(_size IN LISTS LEDCALC_THEME_ICON_SIZES)
    install(FILES ${LEDCALC_RESOURCE_DIR}/ledcalc-${_size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps
      RENAME ledcalc.png)
  endforeach()
  install(FILES ${LEDCALC_RESOURCE_DIR}/org.ledcalc.ledcalc.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()
