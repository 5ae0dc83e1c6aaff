# Every text the window and the core can show: the window's faces keep
# their letters, and the fuzz targets check figure texts against the same.
file(GLOB LEDCALC_TEXT_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/Unit1.cpp
  ${PROJECT_SOURCE_DIR}/core/*.cpp ${PROJECT_SOURCE_DIR}/core/*.h
  ${PROJECT_SOURCE_DIR}/ui/*.cpp ${PROJECT_SOURCE_DIR}/ui/*.h
  ${PROJECT_SOURCE_DIR}/details/*.cpp ${PROJECT_SOURCE_DIR}/details/*.h)
