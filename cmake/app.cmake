# The window program `ledcalc` (Qt 6 Widgets), included from the top-level
# CMakeLists.txt when LEDCALC_BUILD_APP is on.
set(LEDCALC_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)

find_package(Qt6 REQUIRED COMPONENTS Widgets)

# The resources (preview bitmaps, icon) come from cmake/resources.cmake,
# which defines the library `ledresources`.
include(${CMAKE_CURRENT_LIST_DIR}/resources.cmake)

# The window without its program entry: the program and the window tests
# link the same code.
add_library(ledwindow STATIC
  ${LEDCALC_ROOT}/Unit1.h
  ${LEDCALC_ROOT}/Unit1.cpp
  ${LEDCALC_ROOT}/details/circuitdrawing.h
  ${LEDCALC_ROOT}/details/circuitdrawing.cpp
  ${LEDCALC_ROOT}/details/detailstab.h
  ${LEDCALC_ROOT}/details/detailswindow.h
  ${LEDCALC_ROOT}/details/detailswindow.cpp
  ${LEDCALC_ROOT}/details/notelabel.h
  ${LEDCALC_ROOT}/details/notelabel.cpp
  ${LEDCALC_ROOT}/details/resistorpicture.h
  ${LEDCALC_ROOT}/details/resistorpicture.cpp
  ${LEDCALC_ROOT}/details/standardtab.h
  ${LEDCALC_ROOT}/details/standardtab.cpp
  ${LEDCALC_ROOT}/details/tabfields.h
  ${LEDCALC_ROOT}/details/tabfields.cpp
  ${LEDCALC_ROOT}/details/tolerancetab.h
  ${LEDCALC_ROOT}/details/tolerancetab.cpp
  ${LEDCALC_ROOT}/details/stringstab.h
  ${LEDCALC_ROOT}/details/stringstab.cpp
  ${LEDCALC_ROOT}/ui/accessibility.h
  ${LEDCALC_ROOT}/ui/accessibility.cpp
  ${LEDCALC_ROOT}/ui/compositing.h
  ${LEDCALC_ROOT}/ui/compositing.cpp
  ${LEDCALC_ROOT}/ui/coretext.h
  ${LEDCALC_ROOT}/ui/editfield.h
  ${LEDCALC_ROOT}/ui/editfield.cpp
  ${LEDCALC_ROOT}/ui/fonts.h
  ${LEDCALC_ROOT}/ui/fonts.cpp
  ${LEDCALC_ROOT}/ui/imagebox.h
  ${LEDCALC_ROOT}/ui/imagebox.cpp
  ${LEDCALC_ROOT}/ui/instanceslot.h
  ${LEDCALC_ROOT}/ui/instanceslot.cpp
  ${LEDCALC_ROOT}/ui/numberrule.h
  ${LEDCALC_ROOT}/ui/numberrule.cpp
  ${LEDCALC_ROOT}/ui/palette.h
  ${LEDCALC_ROOT}/ui/palette.cpp
  ${LEDCALC_ROOT}/ui/restingtimer.h
  ${LEDCALC_ROOT}/ui/restingtimer.cpp
  ${LEDCALC_ROOT}/ui/screenplace.h
  ${LEDCALC_ROOT}/ui/screenplace.cpp
  ${LEDCALC_ROOT}/ui/skincombobox.h
  ${LEDCALC_ROOT}/ui/skincombobox.cpp
  ${LEDCALC_ROOT}/ui/skindata.h
  ${LEDCALC_ROOT}/ui/skindata.cpp
  ${LEDCALC_ROOT}/ui/skinframe.h
  ${LEDCALC_ROOT}/ui/skinframe.cpp
  ${LEDCALC_ROOT}/ui/skinmenu.h
  ${LEDCALC_ROOT}/ui/skinmenu.cpp
  ${LEDCALC_ROOT}/ui/skintexts.h
  ${LEDCALC_ROOT}/ui/skintexts.cpp
  ${LEDCALC_ROOT}/ui/skingroupbox.h
  ${LEDCALC_ROOT}/ui/skingroupbox.cpp
  ${LEDCALC_ROOT}/ui/skinradiobox.h
  ${LEDCALC_ROOT}/ui/skinradiobox.cpp
  ${LEDCALC_ROOT}/ui/stdlabel.h
  ${LEDCALC_ROOT}/ui/stdlabel.cpp
  ${LEDCALC_ROOT}/ui/windowplace.h
  ${LEDCALC_ROOT}/ui/windowplace.cpp
)
set_target_properties(ledwindow PROPERTIES AUTOMOC ON)
target_include_directories(ledwindow PUBLIC ${LEDCALC_ROOT})
target_link_libraries(ledwindow PUBLIC ledcore Qt6::Widgets)
# On X11 the frame asks whether a compositing manager runs, and the popups
# ask the X server where the window is (libX11; Debian: libx11-dev); without
# libX11 the frame assumes no compositing and keeps to the window shape, and
# the popups take the toolkit's record of the window's place.
find_package(X11)
if(X11_FOUND)
  target_link_libraries(ledwindow PRIVATE X11::X11)
  set_source_files_properties(${LEDCALC_ROOT}/ui/compositing.cpp ${LEDCALC_ROOT}/ui/screenplace.cpp PROPERTIES
    COMPILE_DEFINITIONS LEDCALC_HAVE_X11=1)
endif()
# ledresources hands on the object files of the compiled resources
# (cmake/resources.cmake), which register themselves at start-up.
target_link_libraries(ledwindow PUBLIC ledresources)

add_executable(ledcalc ${LEDCALC_ROOT}/Project1.cpp)
target_link_libraries(ledcalc PRIVATE ledwindow)
target_compile_definitions(ledcalc PRIVATE LEDCALC_VERSION="${PROJECT_VERSION}")  # for --version
set_target_properties(ledcalc PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
  WIN32_EXECUTABLE ON)

if(WIN32)
  ledcalc_windows_version(ledcalc "LED Seri Direnç Hesaplayıcı")
endif()

ledcalc_install_program(ledcalc)
