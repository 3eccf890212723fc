// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The application title, made from the executable's file name: the name without its folders,
// cut at its first ".", every character after the first in lower case.
//   "/usr/bin/matriz" ⇒ "matriz"   "CALC.EXE" ⇒ "Calc"   "a.b.exe" ⇒ "a"   "CALC.V2.EXE" ⇒ "Calc"
QString ApplicationTitle(const QString& executablePath);
