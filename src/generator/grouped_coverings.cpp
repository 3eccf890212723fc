// SPDX-License-Identifier: MIT
#include "generator/grouped_coverings.h"

#include "generator/finite_field.h"

#include <algorithm>
#include <vector>

namespace {

// Builds one fixed list of six-number blocks over 48 numbers, such that any four of the numbers
// lie together in some block. Number() lays the groups side by side, and Pairs() and Planes() turn
// field arithmetic into tickets within one group. Each Add function appends one family of blocks
// to the same vector; the families cover different splits of a four-set over the groups, so their
// order doesn't matter for coverage but none can be left out.
constexpr int Groups = 6;
constexpr int GroupSize = 8;

int Number(int group, int x)
{
    return GroupSize * group + x;
}

// The pairs {x, x + d} of one group: for d ≠ 0, four that share no number.
std::vector<TTicket> Pairs(const TFiniteField& field, int group, int d)
{
    // Adding d twice gives x back, so each pair turns up from both its ends; x < y keeps it once,
    // and drops everything when d is 0.
    std::vector<TTicket> pairs;
    for (int x = 0; x < GroupSize; ++x)
        if (const int y = field.Add(x, d); x < y)
            pairs.push_back(TTicket::Of(Number(group, x)) | TTicket::Of(Number(group, y)));
    return pairs;
}

// The two planes of direction d·ker Tr in one group.
std::vector<TTicket> Planes(const TFiniteField& field, int group, int d)
{
    std::vector<int> direction;
    for (int z = 0; z < GroupSize; ++z) {
        const int square = field.Multiply(z, z);
        // Keeps the z of trace 0, four of the eight, then scales them by d.
        if (field.Add(field.Add(z, square), field.Multiply(square, square)) == 0)
            direction.push_back(field.Multiply(d, z));
    }
    std::vector<TTicket> planes;
    for (int offset = 0; offset < GroupSize; ++offset) {
        TTicket plane;
        for (const int z : direction)
            plane |= TTicket::Of(Number(group, field.Add(offset, z)));
        // The four offsets inside one plane all rebuild the same ticket, so only the first is
        // kept.
        if (std::find(planes.begin(), planes.end(), plane) == planes.end())
            planes.push_back(plane);
    }
    return planes;
}

void AddCodeWords(const TFiniteField& field, std::vector<TTicket>& blocks)
{
    for (int word = 0; word < GroupSize * GroupSize * GroupSize * GroupSize; ++word) {
        TTicket block;
        for (int group = 0; group < Groups; ++group) {
            int value = 0; // the polynomial whose base-8 digits are `word`, at the element `group`
            // Horner's rule, from the highest coefficient down. Word 5 is the constant 5, which
            // gives 5, 13, 21, 29, 37 and 45.
            for (int digit = 3; digit >= 0; --digit)
                value = field.Add(field.Multiply(value, group), word >> (3 * digit) & 7);
            block |= TTicket::Of(Number(group, value));
        }
        blocks.push_back(block);
    }
}

void AddPairTriples(const TFiniteField& field, std::vector<TTicket>& blocks)
{
    // 20 group triples, 7 differences and 4 · 4 · 4 pairs make the 8,960 blocks.
    for (int a = 0; a < Groups; ++a)
        for (int b = a + 1; b < Groups; ++b)
            for (int c = b + 1; c < Groups; ++c)
                for (int d = 1; d < GroupSize; ++d)
                    for (const TTicket& x : Pairs(field, a, d))
                        for (const TTicket& y : Pairs(field, b, d))
                            for (const TTicket& z : Pairs(field, c, d))
                                blocks.push_back(x | y | z);
}

void AddPlanesWithPairs(const TFiniteField& field, std::vector<TTicket>& blocks)
{
    // Plane and pair play different parts, so both orders of two groups are needed: 30 · 7 · 2 · 4
    // = 1,680.
    for (int planeGroup = 0; planeGroup < Groups; ++planeGroup)
        for (int pairGroup = 0; pairGroup < Groups; ++pairGroup)
            if (pairGroup != planeGroup)
                for (int d = 1; d < GroupSize; ++d)
                    for (const TTicket& plane : Planes(field, planeGroup, d))
                        for (const TTicket& pair : Pairs(field, pairGroup, d))
                            blocks.push_back(plane | pair);
}

void AddGroupQuadruples(std::vector<TTicket>& blocks)
{
    // The pairs to leave out: the four numbers outside a drawn four always include one. For 0, 1,
    // 3, 6 drawn, 2, 4, 5, 7 remain, and the block without 4 and 5 holds the draw.
    static constexpr int Left[][2]
        = { { 0, 1 }, { 0, 2 }, { 1, 2 }, { 3, 4 }, { 3, 5 }, { 4, 5 }, { 6, 7 } };
    for (int group = 0; group < Groups; ++group) {
        const TTicket all = AllNumbers(Number(group + 1, 0)) & ~AllNumbers(Number(group, 0));
        for (const auto& [x, y] : Left)
            blocks.push_back(all & ~TTicket::Of(Number(group, x)) & ~TTicket::Of(Number(group, y)));
    }
}

TGroupedCovering Built()
{
    const TFiniteField field = *TFiniteField::OfOrder(GroupSize);
    TGroupedCovering covering { Groups * GroupSize, 6, 4, {} };
    AddCodeWords(field, covering.blocks);
    AddPairTriples(field, covering.blocks);
    AddPlanesWithPairs(field, covering.blocks);
    AddGroupQuadruples(covering.blocks);
    return covering;
}

} // namespace

const TGroupedCovering& SixGroupsCovering()
{
    // Built on the first call only; the reference stays valid until the program exits.
    static const TGroupedCovering covering = Built();
    return covering;
}
