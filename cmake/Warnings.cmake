# SPDX-License-Identifier: MIT
# Every target of ours links matriz_warnings; imported targets (Qt, GoogleTest) stay untouched.
add_library(matriz_warnings INTERFACE)
target_compile_options(matriz_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
  # Options structs are filled by designated initializers that name only what they change.
  -Wno-missing-field-initializers
  $<$<BOOL:${MATRIZ_WARNINGS_AS_ERRORS}>:-Werror>)

# The calculator and the companion are plain C++: they also refuse silent narrowing.
add_library(matriz_strict_warnings INTERFACE)
target_link_libraries(matriz_strict_warnings INTERFACE matriz_warnings)
target_compile_options(matriz_strict_warnings INTERFACE -Wconversion -Wsign-conversion)
