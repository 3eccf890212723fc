// SPDX-License-Identifier: MIT
#include "cli/companion.h"

#include <clocale>
#include <string_view>
#include <vector>

int main(int argc, char* argv[])
{
    // The system's own messages (strerror) in the user's language and character set. Numbers
    // keep the C locale's form: the tables are read by scripts.
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return RunCompanion(args);
}
