# SPDX-License-Identifier: MIT
# The catalogue of ready wheels (catalogo/*.txt), staged where the programs built in
# build/src/<x>/ look for it by the same rule as installed ones: ../share/matriz-invertida/catalogo
# beside their folder (wheels/catalogue.h).
file(GLOB MATRIZ_CATALOGUE_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/catalogo/*.txt)
set(MATRIZ_CATALOGUE_STAGED ${CMAKE_BINARY_DIR}/src/share/matriz-invertida/catalogo)
set(MATRIZ_CATALOGUE_STAMP ${CMAKE_BINARY_DIR}/catalogue.stamp)
# Laid anew each time, so that a file taken out of the catalogue leaves the staged one too.
set(MATRIZ_CATALOGUE_COPY)
if(MATRIZ_CATALOGUE_FILES)
  set(MATRIZ_CATALOGUE_COPY
    COMMAND ${CMAKE_COMMAND} -E copy ${MATRIZ_CATALOGUE_FILES} ${MATRIZ_CATALOGUE_STAGED})
endif()
add_custom_command(OUTPUT ${MATRIZ_CATALOGUE_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${MATRIZ_CATALOGUE_STAGED}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MATRIZ_CATALOGUE_STAGED}
  ${MATRIZ_CATALOGUE_COPY}
  COMMAND ${CMAKE_COMMAND} -E touch ${MATRIZ_CATALOGUE_STAMP}
  DEPENDS ${MATRIZ_CATALOGUE_FILES} VERBATIM)
add_custom_target(matriz_catalogue ALL DEPENDS ${MATRIZ_CATALOGUE_STAMP})
foreach(program matriz-cli matriz-fechamentos)
  if(TARGET ${program})
    add_dependencies(${program} matriz_catalogue)
  endif()
endforeach()
