// SPDX-License-Identifier: MIT
#include "wheels/catalogue.h"

#include "wheels/wheel_file.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <tuple>

namespace {

// Far beyond any catalogued wheel (5,000 tickets of 15 numbers take 225 kB): a larger file is
// damaged, and is not read into memory.
constexpr std::uintmax_t MaxCatalogueFileBytes = std::uintmax_t(16) << 20;

// "07" ⇒ 7; anything but two ASCII digits ⇒ -1.
int TwoDigits(std::string_view text)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.size() != 2 || !digit(text[0]) || !digit(text[1]))
        return -1;
    return (text[0] - '0') * 10 + (text[1] - '0');
}

// The file's text, when it is a regular file of a sensible size.
std::optional<std::string> FileText(const std::filesystem::path& file)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || !std::filesystem::is_regular_file(file, error) || size > MaxCatalogueFileBytes)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof())
        return std::nullopt;
    return text;
}

} // namespace

std::filesystem::path CatalogueDirectory(const std::filesystem::path& executableDir)
{
    if (const char* chosen = std::getenv("MATRIZ_CATALOGO"); chosen != nullptr && *chosen != 0)
        return chosen;
    if (executableDir.empty())
        return {};
    return (executableDir / ".." / "share" / "matriz-invertida" / "catalogo").lexically_normal();
}

std::string CatalogueFileName(const TMatrixParams& wheel)
{
    return FormatMatrix(wheel) + ".txt";
}

std::optional<TMatrixParams> CatalogueCell(std::string_view fileName)
{
    // "VV-KK-TT-MM.txt": four two-digit fields, three hyphens, the extension.
    if (fileName.size() != 15 || !fileName.ends_with(".txt"))
        return std::nullopt;
    int fields[4];
    for (std::size_t i = 0; i < 4; ++i) {
        fields[i] = TwoDigits(fileName.substr(3 * i, 2));
        if (fields[i] < 0 || (i < 3 && fileName[3 * i + 2] != '-'))
            return std::nullopt;
    }
    const TMatrixParams wheel { fields[0], fields[1], fields[2], fields[3] };
    if (CheckMatrixParams(wheel) != mcAccepted || wheel.K < 1 || wheel.M < 1)
        return std::nullopt;
    return wheel;
}

std::vector<TCatalogueEntry> CatalogueEntries(const std::filesystem::path& directory)
{
    std::vector<TCatalogueEntry> entries;
    std::error_code error;
    if (directory.empty())
        return entries;
    for (auto item = std::filesystem::directory_iterator(directory, error);
         !error && item != std::filesystem::directory_iterator(); item.increment(error)) {
        const auto cell = CatalogueCell(item->path().filename().string());
        std::error_code notRegular;
        if (cell && item->is_regular_file(notRegular))
            entries.push_back({ *cell, item->path() });
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return std::tie(a.wheel.V, a.wheel.K, a.wheel.T, a.wheel.M)
            < std::tie(b.wheel.V, b.wheel.K, b.wheel.T, b.wheel.M);
    });
    return entries;
}

std::optional<std::vector<TTicket>> CatalogueWheel(
    const std::filesystem::path& directory, const TMatrixParams& wheel)
{
    if (directory.empty() || CheckMatrixParams(wheel) != mcAccepted || wheel.K < 1
        || wheel.V > MaxWheelNumbers || wheel.V > 99)
        return std::nullopt;
    const std::optional<std::string> text = FileText(directory / CatalogueFileName(wheel));
    if (!text)
        return std::nullopt;
    TWheelReader reader = ReadWheelFileText(*text, wheel.V, wheel.K);
    std::vector<TTicket> tickets = reader.TakeTickets();
    // A header of the player's numbers has no place in a catalogue: such a file is no cell's.
    if (reader.Refused() || !reader.Dezenas().empty() || tickets.empty())
        return std::nullopt;
    return tickets;
}
