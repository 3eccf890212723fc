// SPDX-License-Identifier: MIT
// Any bytes as a batch input: the line splitter keeps its promises on every line, and the whole
// batch run reads the stream to its end without fault.
#include "cli/batch.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void CheckSplit(std::string_view line)
{
    const auto fields = SplitBatchLine(line);
    std::string joined;
    if (line.find('\t') != std::string_view::npos) {
        // At tabs the fields are the line's bytes exactly.
        for (std::size_t i = 0; i < fields.size(); ++i)
            joined += std::string(i ? "\t" : "") + std::string(fields[i]);
        if (joined != line)
            std::abort();
        return;
    }
    // At blanks: no field is empty or holds a blank, and together they are the line's other bytes.
    for (std::string_view field : fields) {
        if (field.empty() || field.find(' ') != std::string_view::npos)
            std::abort();
        joined += field;
    }
    std::string others(line);
    std::erase(others, ' ');
    if (joined != others)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        CheckSplit(input.substr(start, end - start));
        start = end + 1;
    }

    static std::FILE* const out = std::fopen("/dev/null", "wb");
    std::string copy(input); // fmemopen wants writable memory
    if (std::FILE* in = fmemopen(copy.data(), copy.size(), "rb")) {
        const int code = RunBatch(in, out, "fuzz");
        std::fclose(in);
        if (code != 0 && code != 1)
            std::abort();
    }
    return 0;
}
