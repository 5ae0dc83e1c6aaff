# The program's resources: the eight LED preview pictures, the program icon,
# and the files that put the program on a Linux desktop or into a Windows
# program file.
#
# Defines the library `ledresources`. Linking it, directly or through other
# libraries, into an executable registers the Qt resources
#   :/led/<name>              preview picture of an LED type, e.g. :/led/KIRMIZI, :/led/MAVİ
#   :/icon/ledcalc-<N>.png    program icon, N = 16, 24, 32, 48 (the window's
#                             own icon; the larger sizes come from the theme)
#   :/fonts/LedcalcSans-Regular.ttf, :/fonts/LedcalcSans-Bold.ttf
#                             the window's faces, uncompressed (ui::registerFonts)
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
# Uncompressed: a picture is read straight from the program file, with no
# decompressor to load (rcc would pick zstd, whose library then stays mapped).
qt_add_resources(ledresources_objects "ledcalc_previews"
  PREFIX "/led"
  FILES ${LEDCALC_PREVIEW_FILES}
  OPTIONS --no-compress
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

# The two faces of the window's texts, Ledcalc Sans Regular and Bold: made at
# build time (tools/subset-fonts.py, fontTools) from Liberation Sans Regular
# and Bold of the installed font package (SIL Open Font License 1.1), cut to
# the glyphs the program can show, hinting kept, and renamed, as the licence
# asks of a modified version. They are compiled in uncompressed, so that
# ui::registerFonts hands Qt the resource's own bytes without a copy; the
# window's layout must not depend on the fonts a machine happens to have.
# The font files are not kept in the source tree.
set(LEDCALC_FONT_DIR /usr/share/fonts/truetype/liberation2 CACHE PATH
  "Folder holding LiberationSans-Regular.ttf and LiberationSans-Bold.ttf")
foreach(_font LiberationSans-Regular.ttf LiberationSans-Bold.ttf)
  if(NOT EXISTS ${LEDCALC_FONT_DIR}/${_font})
    message(FATAL_ERROR
      "${_font} not found in LEDCALC_FONT_DIR (${LEDCALC_FONT_DIR}). The window's faces are "
      "made from Liberation Sans Regular and Bold: install them (Debian: fonts-liberation2) or "
      "set -DLEDCALC_FONT_DIR=<folder holding both files>.")
  endif()
  file(SIZE ${LEDCALC_FONT_DIR}/${_font} _size)
  if(_size EQUAL 0)
    message(FATAL_ERROR
      "${LEDCALC_FONT_DIR}/${_font} is empty (0 bytes). The window's faces are made from it: "
      "reinstall its package (Debian: apt-get install --reinstall fonts-liberation2) or "
      "set -DLEDCALC_FONT_DIR=<folder holding intact copies>.")
  endif()
endforeach()
function(_ledcalc_has_fonttools result candidate)
  execute_process(COMMAND ${candidate} -c "import fontTools.subset"
    RESULT_VARIABLE _status OUTPUT_QUIET ERROR_QUIET)
  if(NOT _status EQUAL 0)
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()
find_program(LEDCALC_PYTHON NAMES python3 VALIDATOR _ledcalc_has_fonttools
  DOC "Python 3 with fontTools, which makes the window's faces")
if(NOT LEDCALC_PYTHON)
  message(FATAL_ERROR
    "No python3 with fontTools found: it makes the window's faces at build time "
    "(Debian: python3-fonttools), or set -DLEDCALC_PYTHON=<python with fontTools>.")
endif()
# Every text the window and the core can show; the subset keeps their letters.
include(${PROJECT_SOURCE_DIR}/cmake/textsources.cmake)
set(LEDCALC_FACE_DIR ${PROJECT_BINARY_DIR}/resources/fonts)
set(LEDCALC_FONT_FILES ${LEDCALC_FACE_DIR}/LedcalcSans-Regular.ttf ${LEDCALC_FACE_DIR}/LedcalcSans-Bold.ttf)
add_custom_command(
  OUTPUT ${LEDCALC_FONT_FILES}
  COMMAND ${LEDCALC_PYTHON} ${PROJECT_SOURCE_DIR}/tools/subset-fonts.py
    ${LEDCALC_FONT_DIR} ${LEDCALC_FACE_DIR} ${LEDCALC_TEXT_SOURCES}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/subset-fonts.py ${LEDCALC_TEXT_SOURCES}
    ${LEDCALC_FONT_DIR}/LiberationSans-Regular.ttf ${LEDCALC_FONT_DIR}/LiberationSans-Bold.ttf
  COMMENT "Making the window's faces (Ledcalc Sans) from Liberation Sans"
  VERBATIM
)
add_custom_target(ledfaces DEPENDS ${LEDCALC_FONT_FILES})
foreach(_file IN LISTS LEDCALC_FONT_FILES)
  set_source_files_properties(${_file} PROPERTIES GENERATED TRUE)
endforeach()
qt_add_resources(ledresources_objects "ledcalc_fonts"
  PREFIX "/fonts"
  BASE ${LEDCALC_FACE_DIR}
  FILES ${LEDCALC_FONT_FILES}
  OPTIONS --no-compress
)
add_dependencies(ledresources_objects ledfaces)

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
  # ledcalc-version.rc comes from ledcalc_windows_version (cmake/app.cmake).
  target_include_directories(ledresources INTERFACE
    $<$<COMPILE_LANGUAGE:RC>:${LEDCALC_RESOURCE_DIR};${CMAKE_BINARY_DIR}/windows-resources>)
  # The manifest comes from the .rc; the MSVC linker must not add its own.
  if(MSVC)
    target_link_options(ledresources INTERFACE /MANIFEST:NO)
  endif()
endif()

# The licence of the embedded faces goes with the program.
install(FILES ${LEDCALC_RESOURCE_DIR}/fonts/LedcalcSans-LICENSE.txt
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
