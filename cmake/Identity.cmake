# SPDX-License-Identifier: MIT
# The program's identity on a Linux desktop: the application id names the desktop entry, the
# AppStream component, the icon and the running application. It is the maker's host reversed:
# www.talvora.com.br ⇒ br.com.talvora.MatrizInvertida.
string(REGEX REPLACE "^www\\." "" _matriz_host "${MATRIZ_WEB_HOST}")
string(REGEX REPLACE ":[0-9]+$" "" _matriz_host "${_matriz_host}")
string(REPLACE "-" "_" _matriz_host "${_matriz_host}")
string(REPLACE "." ";" _matriz_host_parts "${_matriz_host}")
list(REVERSE _matriz_host_parts)
list(JOIN _matriz_host_parts "." _matriz_reversed_host)
set(MATRIZ_APP_ID "${_matriz_reversed_host}.MatrizInvertida")

set(MATRIZ_PACKAGE_NAME "matriz-invertida")
set(MATRIZ_MAINTAINER "Matriz Invertida developers <matriz-invertida@talvora.com.br>")
