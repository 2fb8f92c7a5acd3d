# The folders of the program stand in layers: platform <- common <- the method families <- tools
# <- app. A folder includes its own headers and those of the layers under it; this check fails
# when a source includes a folder its layer may not reach, and names the file and the line.
# Run by CTest: cmake -DSOURCE_DIR=<checkout> -P LayerIncludes.cmake
cmake_minimum_required(VERSION 3.25)

# Each folder, and the folders it may not include.
set(families comparison cost involutive income datasheets)
set(forbidden_platform common ${families} tools app)
set(forbidden_common ${families} tools app)
foreach(family ${families})
  set(forbidden_${family} tools app)
endforeach()
set(forbidden_tools app)

set(offences "")
foreach(folder platform common ${families} tools)
  file(GLOB sources ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][a-z]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[^\"<]*[\"<]([a-z]+)/.*$" "\\1" included "${line}")
      if(included IN_LIST forbidden_${folder})
        file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
        string(STRIP "${line}" line)
        string(APPEND offences "\n  ${name}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(offences)
  message(FATAL_ERROR "Includes that reach up a layer:${offences}")
endif()
