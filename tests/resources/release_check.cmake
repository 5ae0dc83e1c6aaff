# The release a software centre shows (the metainfo's newest release) and
# the newest changelog entry must both be the project's version, of the same
# day: a version raised in CMakeLists.txt alone would ship a package whose
# descriptions name the previous release.
#   cmake -DVERSION=<project version> -DMETAINFO=<file> -DCHANGELOG=<file> -P release_check.cmake

file(READ ${METAINFO} metainfo)
if(NOT metainfo MATCHES "<release version=\"([^\"]*)\" date=\"([0-9-]*)\"")
  message(FATAL_ERROR "${METAINFO}: no release with a version and a date")
endif()
set(release ${CMAKE_MATCH_1})
set(release_date ${CMAKE_MATCH_2})

file(STRINGS ${CHANGELOG} first LIMIT_COUNT 1)
if(NOT first MATCHES "^ledcalc \\(([^)]*)\\) ")
  message(FATAL_ERROR "${CHANGELOG}: first line is not a changelog entry: ${first}")
endif()
set(entry ${CMAKE_MATCH_1})
file(STRINGS ${CHANGELOG} trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "${CHANGELOG}: no date in the entry's last line: ${trailer}")
endif()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
if(month LESS 10)
  set(month 0${month})
endif()
set(entry_date ${CMAKE_MATCH_3}-${month}-${CMAKE_MATCH_1})

if(NOT release STREQUAL VERSION OR NOT entry STREQUAL VERSION)
  message(FATAL_ERROR "project version ${VERSION}, metainfo release ${release}, changelog entry ${entry}")
endif()
if(NOT release_date STREQUAL entry_date)
  message(FATAL_ERROR "metainfo release of ${release_date}, changelog entry of ${entry_date}")
endif()
