# Every source file whose texts the window and the core can show: the
# window's faces keep their characters (cmake/resources.cmake), and the fuzz
# targets check the core's texts against that set (fuzz/CMakeLists.txt).
include_guard(GLOBAL)

file(GLOB LEDCALC_TEXT_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/Unit1.cpp
  ${PROJECT_SOURCE_DIR}/core/*.cpp ${PROJECT_SOURCE_DIR}/core/*.h
  ${PROJECT_SOURCE_DIR}/ui/*.cpp ${PROJECT_SOURCE_DIR}/ui/*.h
  ${PROJECT_SOURCE_DIR}/details/*.cpp ${PROJECT_SOURCE_DIR}/details/*.h)
