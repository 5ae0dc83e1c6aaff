# Stands in for what a missing tool would have run: fails, naming the Debian
# package that brings the tool (the make targets install every one).
#   cmake -DPACKAGE=<package> -P missing_tool.cmake
message(FATAL_ERROR "not installed: the Debian package ${PACKAGE}, which the make targets install")
