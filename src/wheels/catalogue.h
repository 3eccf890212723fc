// SPDX-License-Identifier: MIT
#pragma once

// The catalogue of ready wheels: a folder of wheel files, one per quadruple, named
// "V-K-T-M.txt" with two-digit fields ("18-15-14-15.txt"), each the smallest wheel our own
// generator found for it in long runs. The generator starts from it and the wheels window lists
// it; a missing folder or a damaged file only means no ready wheel.

#include "calculator/matrix.h"
#include "wheels/ticket.h"

#include <filesystem>
#include <optional>
#include <vector>

struct TCatalogueEntry {
    TMatrixParams wheel; // V K T M of the cell
    std::filesystem::path file; // the wheel file
};

// The catalogue folder beside an executable installed in bin/ or built in build/src/<x>/:
// <executableDir>/../share/matriz-invertida/catalogo; the environment variable
// MATRIZ_CATALOGO, when set and not empty, overrides it (tests, benchmarks). Without either
// (an empty executableDir), an empty path: no catalogue.
std::filesystem::path CatalogueDirectory(const std::filesystem::path& executableDir);

// Every well-named wheel file in the folder, sorted by V, K, T, M; none when the folder is missing.
std::vector<TCatalogueEntry> CatalogueEntries(const std::filesystem::path& directory);

// The cell's wheel read from the folder, if the catalogue has it and it reads cleanly as tickets of
// K numbers from 1..V; nothing otherwise (a missing or damaged file is never an error for gerar).
std::optional<std::vector<TTicket>> CatalogueWheel(
    const std::filesystem::path& directory, const TMatrixParams& wheel);

// The file name of a cell: {18, 15, 14, 15} ⇒ "18-15-14-15.txt".
std::string CatalogueFileName(const TMatrixParams& wheel);

// The cell a file name stands for: "07-06-03-06.txt" ⇒ {7, 6, 3, 6}; nothing for any other name
// ("7-6-3-6.txt", "07-06-03-06.txt~") or a quadruple the calculator rejects.
std::optional<TMatrixParams> CatalogueCell(std::string_view fileName);
