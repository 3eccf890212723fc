// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The text an error report shows for a failure's message: a final "." is added when the last
// byte's code is above that of "." (bytes compared unsigned).
//   "'' is not a valid integer value" ⇒ "'' is not a valid integer value."
//   "Done." ⇒ "Done."   "f(x)" ⇒ "f(x)"   "Ok!" ⇒ "Ok!"   "" ⇒ ""
std::string ErrorReportText(std::string_view message);
