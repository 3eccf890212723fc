// SPDX-License-Identifier: MIT
#include "generator/orbit_coverings.h"

#include "generator/finite_field.h"

#include <algorithm>
#include <span>

namespace {

struct TBaseBlock {
    int multipliers; // d: the order of the multiplicative subgroup the block is developed under
    std::vector<int> points; // elements of GF(q), by the field's numbering (finite_field.h)
};

struct TStatedCovering {
    int t, k, q;
    std::vector<TBaseBlock> bases;
};

// The subgroup of order d of GF(q)*, d dividing q − 1: the (q − 1)/d-th powers.
std::vector<int> MultiplicativeSubgroup(const TFiniteField& field, int d)
{
    const int q = field.Order();
    std::vector<int> subgroup;
    for (int a = 1; a < q; ++a) {
        int power = 1;
        for (int i = 0; i < (q - 1) / d; ++i)
            power = field.Multiply(power, a);
        if (std::find(subgroup.begin(), subgroup.end(), power) == subgroup.end())
            subgroup.push_back(power);
    }
    return subgroup;
}

// The images of every base block under z ↦ a·z + b, a of the block's subgroup, each image once.
std::vector<TTicket> Developed(const TFiniteField& field, std::span<const TBaseBlock> bases)
{
    std::vector<TTicket> blocks;
    for (const TBaseBlock& base : bases)
        for (const int a : MultiplicativeSubgroup(field, base.multipliers))
            for (int b = 0; b < field.Order(); ++b) {
                TTicket image;
                for (const int z : base.points)
                    image |= TTicket::Of(field.Add(field.Multiply(a, z), b));
                blocks.push_back(image);
            }
    std::sort(blocks.begin(), blocks.end());
    blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
    return blocks;
}

const std::vector<TStatedCovering>& StatedCoverings()
{
    static const std::vector<TStatedCovering> stated {
        // C(49, 6, 4): 8 orbits of 2,352 under the affine group of GF(49).
        { 4, 6, 49,
            { { 48, { 4, 6, 20, 31, 34, 40 } }, { 48, { 9, 10, 14, 28, 40, 44 } },
                { 48, { 15, 21, 33, 41, 46, 47 } }, { 48, { 3, 14, 27, 33, 34, 45 } },
                { 48, { 1, 3, 15, 20, 23, 40 } }, { 48, { 8, 11, 18, 22, 31, 34 } },
                { 48, { 0, 10, 21, 24, 26, 37 } }, { 48, { 7, 19, 20, 22, 28, 36 } } } },
    };
    return stated;
}

std::vector<TCovering> BuildCoverings()
{
    std::vector<TCovering> coverings;
    for (const TStatedCovering& stated : StatedCoverings())
        if (const auto field = TFiniteField::OfOrder(stated.q))
            coverings.push_back({ stated.t, stated.k, stated.q, Developed(*field, stated.bases) });
    return coverings;
}

} // namespace

const std::vector<TCovering>& KnownCoverings()
{
    static const std::vector<TCovering> coverings = BuildCoverings();
    return coverings;
}
