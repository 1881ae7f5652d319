# The 8 x 16 code page 437 font is read from the system at build time and
# compiled into the binary, so the program needs no font file when it runs.
set(VORTH_FONT_FILE "/usr/share/consolefonts/default8x16.psf.gz" CACHE FILEPATH "PSF1 8x16 console font")
if(NOT EXISTS "${VORTH_FONT_FILE}")
  message(FATAL_ERROR "Font ${VORTH_FONT_FILE} not found: install Debian's console-data package")
endif()
set(VORTH_FONT_SOURCE "${CMAKE_BINARY_DIR}/generated/font_data.cpp")
add_custom_command(
  OUTPUT "${VORTH_FONT_SOURCE}"
  COMMAND ${CMAKE_COMMAND} -DFONT=${VORTH_FONT_FILE} -DOUT=${VORTH_FONT_SOURCE}
          -P "${CMAKE_SOURCE_DIR}/cmake/font_to_cpp.cmake"
  DEPENDS "${VORTH_FONT_FILE}" "${CMAKE_SOURCE_DIR}/cmake/font_to_cpp.cmake"
  COMMENT "Embedding the console font")
