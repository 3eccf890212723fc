// SPDX-License-Identifier: MIT
#include "support/tickets.h"
#include "wheels/catalogue.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A scratch catalogue folder, removed with the fixture.
class Catalogue : public testing::Test {
protected:
    void SetUp() override
    {
        char name[] = "/tmp/catalogue_test.XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        m_folder = name;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    void Write(const std::string& name, const std::string& text) const
    {
        std::ofstream(m_folder / name, std::ios::binary) << text;
    }

    std::filesystem::path m_folder;
};

TEST(CatalogueCell, ReadsOnlyTwoDigitNamesOfAcceptedQuadruples)
{
    EXPECT_EQ(CatalogueCell("18-15-14-15.txt"), (TMatrixParams { 18, 15, 14, 15 }));
    EXPECT_EQ(CatalogueCell("07-06-03-06.txt"), (TMatrixParams { 7, 6, 3, 6 }));
    for (const char* name :
        { "7-6-3-6.txt", "07-06-03-06.txt~", "07-06-03-06.TXT", "07-06-03-06", "07_06_03_06.txt",
            "07-06-03-0x.txt", "10-12-02-05.txt", "10-00-00-05.txt", "+7-06-03-06.txt", "" }) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(CatalogueCell(name));
    }
    EXPECT_EQ(CatalogueFileName({ 7, 6, 3, 6 }), "07-06-03-06.txt");
}

TEST(CatalogueDirectory, IsBesideTheExecutableUnlessTheEnvironmentSaysOtherwise)
{
    unsetenv("MATRIZ_CATALOGO");
    EXPECT_EQ(CatalogueDirectory("/usr/bin"), "/usr/share/matriz-invertida/catalogo");
    EXPECT_EQ(
        CatalogueDirectory("/b/build/src/cli"), "/b/build/src/share/matriz-invertida/catalogo");
    EXPECT_EQ(CatalogueDirectory(""), "");
    setenv("MATRIZ_CATALOGO", "", 1);
    EXPECT_EQ(CatalogueDirectory("/usr/bin"), "/usr/share/matriz-invertida/catalogo");
    setenv("MATRIZ_CATALOGO", "/tmp/elsewhere", 1);
    EXPECT_EQ(CatalogueDirectory("/usr/bin"), "/tmp/elsewhere");
    unsetenv("MATRIZ_CATALOGO");
}

TEST_F(Catalogue, ListsWellNamedFilesInOrder)
{
    for (const char* name : { "10-05-03-05.txt", "08-06-03-06.txt", "10-05-02-05.txt",
             "10-04-03-05.txt", "notes.txt", "8-6-3-6.txt" })
        Write(name, "01-02-03-04-05\n");
    std::filesystem::create_directory(m_folder / "09-05-03-05.txt"); // a folder is no wheel
    const std::vector<TCatalogueEntry> entries = CatalogueEntries(m_folder);
    const TMatrixParams expected[]
        = { { 8, 6, 3, 6 }, { 10, 4, 3, 5 }, { 10, 5, 2, 5 }, { 10, 5, 3, 5 } };
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].wheel, expected[i]);
        EXPECT_EQ(entries[i].file, m_folder / CatalogueFileName(expected[i]));
    }
    EXPECT_TRUE(CatalogueEntries(m_folder / "missing").empty());
    EXPECT_TRUE(CatalogueEntries("").empty());
}

TEST_F(Catalogue, ReadsACleanWheelAndNothingElse)
{
    Write("07-03-02-02.txt", "# 07-03-02-02: 2 cartelas\n01-02-03\n4 5 6\n");
    EXPECT_EQ(CatalogueWheel(m_folder, { 7, 3, 2, 2 }),
        (std::vector<TTicket> { Ticket({ 1, 2, 3 }), Ticket({ 4, 5, 6 }) }));

    const struct {
        const char* name;
        std::string text;
    } damaged[] = {
        { "a number past V", "01-02-08\n" },
        { "a ticket of the wrong size", "01-02-03-04\n" },
        { "a word that is no number", "01-02-x\n" },
        { "no ticket", "# 07-03-02-02: 0 cartelas\n" },
        { "the player's numbers", "# dezenas: 01 02 03 04 05 06 07\n01-02-03\n" },
        { "binary",
            std::string("\x7f"
                        "ELF\0\n",
                6) },
    };
    for (const auto& file : damaged) {
        SCOPED_TRACE(file.name);
        Write("07-03-02-02.txt", file.text);
        EXPECT_FALSE(CatalogueWheel(m_folder, { 7, 3, 2, 2 }));
    }
    EXPECT_FALSE(CatalogueWheel(m_folder, { 9, 3, 2, 2 })); // not catalogued
    EXPECT_FALSE(CatalogueWheel(m_folder / "missing", { 7, 3, 2, 2 }));
    EXPECT_FALSE(CatalogueWheel("", { 7, 3, 2, 2 }));
    EXPECT_FALSE(CatalogueWheel(m_folder, { 10, 12, 2, 5 })); // no quadruple
}

} // namespace
