# Writes a header naming the painting code's state: the picture cache file made by one build is
# stale for any build whose pictures may be painted differently.
#   cmake -DOUTPUT=file -DVERSION=x.y.z -DSOURCES="a;b;..." -P PictureStamp.cmake
set(text "${VERSION}")
foreach(source IN LISTS SOURCES)
  file(SHA256 "${source}" digest)
  string(APPEND text ";${digest}")
endforeach()
string(SHA256 stamp "${text}")
string(SUBSTRING "${stamp}" 0 16 stamp)
set(content "#pragma once\n#define JACKLINE_PICTURE_STAMP \"${VERSION}-${stamp}\"\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL content)
  file(WRITE "${OUTPUT}" "${content}")
endif()
