// SPDX-License-Identifier: MIT
#pragma once

// The maker's two pages. The host is a setting of the build (MATRIZ_WEB_HOST).
inline constexpr char HomePageAddress[] = "http://" MATRIZ_WEB_HOST "/conteudo/inicial.php";
inline constexpr char WheelsPageAddress[] = "http://" MATRIZ_WEB_HOST "/conteudo/fechamentos.php";

// Hands the address to the desktop, which opens it in the default browser. It does not wait, and
// what comes of it is the desktop's business: no message of ours either way.
void OpenWebPage(const char* address);
