// SPDX-License-Identifier: MIT
#include "generator/designs.h"

#include "generator/difference_families.h"
#include "generator/finite_field.h"
#include "wheels/counts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace {

using TBlocks = std::vector<TTicket>;

// The blocks through the last number, without it: S(t, k, v) ⇒ S(t − 1, k − 1, v − 1).
TDesign Derived(const TDesign& design)
{
    const TTicket last = TTicket::Of(design.v - 1);
    TDesign derived { design.t - 1, design.k - 1, design.v - 1, {} };
    for (const TTicket& block : design.blocks)
        if (!(block & last).Empty())
            derived.blocks.push_back(block & ~last);
    return derived;
}

// The extended binary Golay code: the multiples of g(x) = 1 + x² + x⁴ + x⁵ + x⁶ + x¹⁰ + x¹¹ of
// degree below 23, each with a parity bit. Its 759 words of weight 8 are the blocks of
// S(5, 8, 24).
TDesign BinaryGolay()
{
    constexpr std::uint32_t Generator = 0xC75;
    TDesign design { 5, 8, 24, {} };
    for (std::uint32_t message = 0; message < (1u << 12); ++message) {
        std::uint32_t word = 0;
        for (int bit = 0; bit < 12; ++bit)
            if (message >> bit & 1)
                word ^= Generator << bit;
        word |= static_cast<std::uint32_t>(std::popcount(word) & 1) << 23;
        if (std::popcount(word) == 8)
            design.blocks.push_back({ word, 0 });
    }
    return design;
}

// The extended ternary Golay code: the multiples of g(x) = −1 + x² − x³ + x⁴ + x⁵ over GF(3) of
// degree below 11, each with a check digit that makes the sum 0. The supports of its words of
// weight 6, each shared by a word and its negative, are the 132 blocks of S(5, 6, 12).
TDesign TernaryGolay()
{
    constexpr std::array<int, 6> Generator { 2, 0, 1, 2, 1, 1 };
    TDesign design { 5, 6, 12, {} };
    for (int message = 0; message < 729; ++message) {
        std::array<int, 12> word {};
        for (int j = 0, rest = message; j < 6; ++j, rest /= 3)
            for (int i = 0; i < 6; ++i)
                word[std::size_t(i + j)] += rest % 3 * Generator[std::size_t(i)];
        int sum = 0;
        for (int i = 0; i < 11; ++i)
            sum += word[std::size_t(i)] %= 3;
        word[11] = (3 - sum % 3) % 3;
        TTicket support;
        for (int i = 0; i < 12; ++i)
            if (word[std::size_t(i)] != 0)
                support |= TTicket::Of(i);
        if (SetSize(support) == 6)
            design.blocks.push_back(support);
    }
    std::sort(design.blocks.begin(), design.blocks.end());
    design.blocks.erase(
        std::unique(design.blocks.begin(), design.blocks.end()), design.blocks.end());
    return design;
}

// The lines of the projective plane over GF(q): the points are the vectors (1, a, b), (0, 1, b)
// and (0, 0, 1); a line is the points orthogonal to one of them.
TDesign ProjectivePlane(const TFiniteField& field)
{
    const int q = field.Order();
    std::vector<std::array<int, 3>> points;
    for (int a = 0; a < q; ++a)
        for (int b = 0; b < q; ++b)
            points.push_back({ 1, a, b });
    for (int b = 0; b < q; ++b)
        points.push_back({ 0, 1, b });
    points.push_back({ 0, 0, 1 });
    const auto product = [&field](const std::array<int, 3>& x, const std::array<int, 3>& y) {
        return field.Add(field.Add(field.Multiply(x[0], y[0]), field.Multiply(x[1], y[1])),
            field.Multiply(x[2], y[2]));
    };
    TDesign design { 2, q + 1, int(points.size()), {} };
    for (const auto& line : points) {
        TTicket block;
        for (std::size_t p = 0; p < points.size(); ++p)
            if (product(line, points[p]) == 0)
                block |= TTicket::Of(int(p));
        design.blocks.push_back(block);
    }
    return design;
}

// The lines of the affine plane over GF(q): y = m·x + b and x = c, the point (x, y) being the
// number q·x + y.
TDesign AffinePlane(const TFiniteField& field)
{
    const int q = field.Order();
    TDesign design { 2, q, q * q, {} };
    for (int m = 0; m < q; ++m)
        for (int b = 0; b < q; ++b) {
            TTicket line;
            for (int x = 0; x < q; ++x)
                line |= TTicket::Of(q * x + field.Add(field.Multiply(m, x), b));
            design.blocks.push_back(line);
        }
    for (int c = 0; c < q; ++c) {
        TTicket line;
        for (int y = 0; y < q; ++y)
            line |= TTicket::Of(q * c + y);
        design.blocks.push_back(line);
    }
    return design;
}

TTicket Triple(int a, int b, int c)
{
    return TTicket::Of(a) | TTicket::Of(b) | TTicket::Of(c);
}

// Bose's triple system on v = 6n + 3 points (x, i), x of Z(2n+1), i of Z3, numbered i(2n+1) + x,
// from the idempotent commutative quasigroup x∘y = (n + 1)(x + y) mod 2n + 1.
TDesign BoseTriples(int n)
{
    const int order = 2 * n + 1;
    const auto point = [order](int x, int i) { return i % 3 * order + x; };
    TDesign design { 2, 3, 3 * order, {} };
    for (int x = 0; x < order; ++x)
        design.blocks.push_back(Triple(point(x, 0), point(x, 1), point(x, 2)));
    for (int x = 0; x < order; ++x)
        for (int y = x + 1; y < order; ++y)
            for (int i = 0; i < 3; ++i)
                design.blocks.push_back(
                    Triple(point(x, i), point(y, i), point((n + 1) * (x + y) % order, i + 1)));
    return design;
}

// Skolem's triple system on v = 6n + 1 points: ∞ (the last) and (x, i), x of Z2n, i of Z3,
// numbered 2n·i + x, from the half-idempotent commutative quasigroup x∘y = σ(x + y mod 2n),
// σ(2a) = a, σ(2a + 1) = n + a.
TDesign SkolemTriples(int n)
{
    const int order = 2 * n;
    const int infinity = 3 * order;
    const auto point = [order](int x, int i) { return i % 3 * order + x; };
    const auto product = [order, n](int x, int y) {
        const int sum = (x + y) % order;
        return sum % 2 == 0 ? sum / 2 : n + sum / 2;
    };
    TDesign design { 2, 3, infinity + 1, {} };
    for (int x = 0; x < n; ++x) {
        design.blocks.push_back(Triple(point(x, 0), point(x, 1), point(x, 2)));
        for (int i = 0; i < 3; ++i)
            design.blocks.push_back(Triple(infinity, point(n + x, i), point(x, i + 1)));
    }
    for (int x = 0; x < order; ++x)
        for (int y = x + 1; y < order; ++y)
            for (int i = 0; i < 3; ++i)
                design.blocks.push_back(
                    Triple(point(x, i), point(y, i), point(product(x, y), i + 1)));
    return design;
}

// S(3, 4, 2v) from S(3, 4, v) on the points (x, 0) = x and (x, 1) = v + x: each block's lifts
// with an even number of its points on the second copy, and {(x, 0), (y, 0), (x, 1), (y, 1)}
// for every pair.
TDesign DoubledQuadruples(const TDesign& design)
{
    const int v = design.v;
    TDesign doubled { 3, 4, 2 * v, {} };
    for (const TTicket& block : design.blocks) {
        int points[4];
        TTicket rest = block;
        for (int& point : points)
            point = LowestPosition(rest), rest = WithoutLowest(rest);
        for (int lifts = 0; lifts < 16; ++lifts) {
            if (std::popcount(unsigned(lifts)) % 2 != 0)
                continue;
            TTicket lifted;
            for (int j = 0; j < 4; ++j)
                lifted |= TTicket::Of(points[j] + (lifts >> j & 1) * v);
            doubled.blocks.push_back(lifted);
        }
    }
    for (int x = 0; x < v; ++x)
        for (int y = x + 1; y < v; ++y)
            doubled.blocks.push_back(
                TTicket::Of(x) | TTicket::Of(y) | TTicket::Of(v + x) | TTicket::Of(v + y));
    return doubled;
}

// Denniston's S(5, 7, 28) on the projective line over GF(27), the field's elements and ∞ = 27:
// the images of two blocks under PΓL(2, 27), the maps z ↦ (az + b)/(cz + d), ad ≠ bc, each
// followed by z ↦ z³ none, once or twice. The group takes any 3 points to any 3, so each orbit
// holds all 5-sets of an orbit of theirs equally often; these two orbits, of 3,276 and 1,404
// blocks, hold every 5-set once between them (a computer search over the 29 orbits of 7-sets
// found them). An element is the number whose base-3 digits are its coefficients: the first
// block is {∞} ∪ GF(3) ∪ (x + GF(3)); the second, {∞, 0, 1, x, 1 + 2x, 1 + x², 2x²}, makes a
// system with the field's own modulus, which the designs' test checks with the rest.
TDesign ProjectiveLineSystem()
{
    constexpr int Infinity = 27;
    constexpr std::array<std::array<int, 7>, 2> Bases { { { 0, 1, 2, 3, 4, 5, Infinity },
        { 0, 1, 3, 7, 10, 18, Infinity } } };
    const TFiniteField field = *TFiniteField::OfOrder(27);
    const auto quotient = [&field](int numerator, int denominator) {
        return denominator == 0 ? Infinity : field.Multiply(numerator, field.Inverse(denominator));
    };
    const auto cubed
        = [&field](int z) { return z == Infinity ? z : field.Multiply(z, field.Multiply(z, z)); };
    TDesign design { 5, 7, 28, {} };
    // Each map once: c = 0 with d = 1, or c = 1.
    for (int c = 0; c <= 1; ++c)
        for (int a = 0; a < 27; ++a)
            for (int b = 0; b < 27; ++b)
                for (int d = c == 0 ? 1 : 0; d < (c == 0 ? 2 : 27); ++d) {
                    if (field.Multiply(a, d) == field.Multiply(b, c))
                        continue;
                    for (std::array<int, 7> block : Bases) {
                        for (int& z : block)
                            z = z == Infinity ? quotient(a, c)
                                              : quotient(field.Add(field.Multiply(a, z), b),
                                                  field.Add(field.Multiply(c, z), d));
                        for (int power = 0; power < 3; ++power) {
                            TTicket image;
                            for (int& z : block)
                                image |= TTicket::Of(z), z = cubed(z);
                            design.blocks.push_back(image);
                        }
                    }
                }
    std::sort(design.blocks.begin(), design.blocks.end());
    design.blocks.erase(
        std::unique(design.blocks.begin(), design.blocks.end()), design.blocks.end());
    return design;
}

// The circle geometry S(3, q + 1, qⁿ + 1), n ≥ 2: the points of the projective line over
// GF(qⁿ), its elements and ∞ = qⁿ, and as blocks its sublines, the images of GF(q) ∪ {∞} under
// the maps z ↦ (az + b)/(cz + d). One of these maps takes ∞, 0, 1 to any three points, and only
// the subline's own maps keep it, so three points lie on exactly one subline. Each is built from
// the first three of its points that no block built so far holds.
TDesign Sublines(const TFiniteField& field, int q)
{
    const int order = field.Order();
    const int v = order + 1;
    const auto power = [&field](int z, int exponent) {
        int result = 1;
        for (int i = 0; i < exponent; ++i)
            result = field.Multiply(result, z);
        return result;
    };
    std::vector<int> subline { order }; // GF(q): the zᵠ = z
    for (int z = 0; z < order; ++z)
        if (power(z, q) == z)
            subline.push_back(z);
    // Points as pairs (x, y), of z/1 and ∞ = 1/0; the map taking ∞, 0, 1 to a, b, c is
    // (x, y) ↦ x·det(c, b)·a + y·det(a, c)·b, which is c at (1, 1) by Cramer's rule.
    using TPair = std::array<int, 2>;
    const auto pair = [order](int z) { return z == order ? TPair { 1, 0 } : TPair { z, 1 }; };
    const auto det = [&field](TPair u, TPair w) {
        return field.Subtract(field.Multiply(u[0], w[1]), field.Multiply(u[1], w[0]));
    };
    std::vector<bool> held(std::size_t(v * v * v));
    const auto tripleIndex = [v](int a, int b, int c) { return std::size_t((a * v + b) * v + c); };
    TDesign design { 3, q + 1, v, {} };
    for (int a = 0; a < v; ++a)
        for (int b = a + 1; b < v; ++b)
            for (int c = b + 1; c < v; ++c) {
                if (held[tripleIndex(a, b, c)])
                    continue;
                const TPair pa = pair(a), pb = pair(b), pc = pair(c);
                const int s = det(pc, pb), t = det(pa, pc);
                std::vector<int> points;
                for (const int z : subline) {
                    const TPair xy = pair(z);
                    const int x = field.Add(field.Multiply(field.Multiply(xy[0], s), pa[0]),
                        field.Multiply(field.Multiply(xy[1], t), pb[0]));
                    const int y = field.Add(field.Multiply(field.Multiply(xy[0], s), pa[1]),
                        field.Multiply(field.Multiply(xy[1], t), pb[1]));
                    points.push_back(y == 0 ? order : field.Multiply(x, field.Inverse(y)));
                }
                std::sort(points.begin(), points.end());
                TTicket block;
                for (std::size_t i = 0; i < points.size(); ++i) {
                    block |= TTicket::Of(points[i]);
                    for (std::size_t j = i + 1; j < points.size(); ++j)
                        for (std::size_t k = j + 1; k < points.size(); ++k)
                            held[tripleIndex(points[i], points[j], points[k])] = true;
                }
                design.blocks.push_back(block);
            }
    return design;
}

// The translates mod v of each base block: v of a full one, v/k of the short one.
TDesign Developed(int v, int k, const std::vector<std::vector<int>>& family)
{
    TDesign design { 2, k, v, {} };
    for (const auto& base : family) {
        const bool isShort = base.size() > 1 && base[1] * k == v;
        for (int shift = 0; shift < (isShort ? v / k : v); ++shift) {
            TTicket block;
            for (const int x : base)
                block |= TTicket::Of((x + shift) % v);
            design.blocks.push_back(block);
        }
    }
    return design;
}

// Cyclic S(2, 4, v) whose search takes a millisecond or two, within this many blocks tried.
constexpr long CyclicSearchBudget = 20000;
constexpr std::array<int, 5> SearchedCyclicQuadruples { 37, 40, 49, 52, 61 };

// Families that the same search finds first, in the same order, but only after ten milliseconds
// or more each: written out here rather than searched at every start. The designs' test
// checks every pair of each system once.
struct TStatedFamily {
    int v, k;
    std::vector<std::vector<int>> family;
};

const std::vector<TStatedFamily>& StatedFamilies()
{
    static const std::vector<TStatedFamily> families {
        { 64, 4,
            { { 0, 1, 3, 7 }, { 0, 5, 17, 39 }, { 0, 8, 21, 41 }, { 0, 9, 19, 37 },
                { 0, 11, 26, 40 }, { 0, 16, 32, 48 } } },
        { 73, 4,
            { { 0, 1, 3, 7 }, { 0, 5, 13, 29 }, { 0, 9, 27, 47 }, { 0, 10, 31, 50 },
                { 0, 11, 28, 43 }, { 0, 12, 34, 48 } } },
        { 76, 4,
            { { 0, 1, 3, 7 }, { 0, 5, 13, 28 }, { 0, 9, 33, 44 }, { 0, 10, 31, 49 },
                { 0, 12, 29, 54 }, { 0, 14, 30, 50 }, { 0, 19, 38, 57 } } },
        { 41, 5, { { 0, 1, 4, 11, 29 }, { 0, 2, 8, 17, 22 } } },
        { 61, 5, { { 0, 1, 3, 13, 34 }, { 0, 4, 9, 23, 45 }, { 0, 6, 17, 24, 32 } } },
        { 65, 5,
            { { 0, 1, 3, 31, 45 }, { 0, 4, 10, 19, 57 }, { 0, 5, 16, 41, 48 },
                { 0, 13, 26, 39, 52 } } },
        { 91, 6, { { 0, 1, 3, 7, 25, 38 }, { 0, 5, 20, 32, 46, 75 }, { 0, 8, 17, 47, 57, 80 } } },
        { 91, 7,
            { { 0, 1, 4, 16, 23, 64, 74 }, { 0, 2, 8, 32, 37, 46, 57 },
                { 0, 13, 26, 39, 52, 65, 78 } } },
    };
    return families;
}

std::vector<TDesign> BuildDesigns()
{
    std::vector<TDesign> designs;
    designs.push_back(BinaryGolay());
    for (int i = 0; i < 3; ++i)
        designs.push_back(Derived(designs.back()));
    designs.push_back(TernaryGolay());
    designs.push_back(Derived(designs.back()));
    designs.push_back(ProjectiveLineSystem());
    for (int i = 0; i < 3; ++i)
        designs.push_back(Derived(designs.back()));
    for (int q = 3; q * q < MaxWheelNumbers; ++q)
        if (TFiniteField::OfOrder(q))
            for (int order = q * q; order < MaxWheelNumbers; order *= q)
                designs.push_back(Sublines(*TFiniteField::OfOrder(order), q));
    for (int q = 2; q * q <= MaxWheelNumbers; ++q) {
        const std::optional<TFiniteField> field = TFiniteField::OfOrder(q);
        if (!field)
            continue;
        if (q * q + q + 1 <= MaxWheelNumbers)
            designs.push_back(ProjectivePlane(*field));
        designs.push_back(AffinePlane(*field));
    }
    designs.push_back({ 2, 3, 3, { AllNumbers(3) } });
    for (int n = 1; 6 * n + 1 <= MaxWheelNumbers; ++n) {
        designs.push_back(SkolemTriples(n));
        if (6 * n + 3 <= MaxWheelNumbers)
            designs.push_back(BoseTriples(n));
    }
    for (const int v : SearchedCyclicQuadruples)
        if (const auto family = CyclicDifferenceFamily(v, 4, CyclicSearchBudget))
            designs.push_back(Developed(v, 4, *family));
    for (const TStatedFamily& stated : StatedFamilies())
        designs.push_back(Developed(stated.v, stated.k, stated.family));
    designs.push_back({ 3, 4, 4, { AllNumbers(4) } });
    while (2 * designs.back().v <= MaxWheelNumbers)
        designs.push_back(DoubledQuadruples(designs.back()));
    return designs;
}

// The first number from `from` on, cyclically within 0..V − 1, that `ticket` lacks.
int FirstLacking(TTicket ticket, int from, int V)
{
    while (!(ticket & TTicket::Of(from)).Empty())
        from = (from + 1) % V;
    return from;
}

// The design's blocks over 1..V, each with K numbers: a number past V becomes itself mod V, or
// the next one the block lacks; then the blocks are filled up from the lowest.
std::vector<TTicket> Folded(const TDesign& design, int V, int K)
{
    const TTicket field = AllNumbers(V);
    std::vector<TTicket> tickets;
    tickets.reserve(design.blocks.size());
    for (const TTicket& block : design.blocks) {
        TTicket ticket = block & field;
        for (TTicket past = block & ~field; !past.Empty() && SetSize(ticket) < K;
             past = WithoutLowest(past))
            ticket |= TTicket::Of(FirstLacking(ticket, LowestPosition(past) % V, V));
        while (SetSize(ticket) < K)
            ticket |= TTicket::Of(FirstLacking(ticket, 0, V));
        tickets.push_back(ticket);
    }
    std::sort(tickets.begin(), tickets.end());
    tickets.erase(std::unique(tickets.begin(), tickets.end()), tickets.end());
    return tickets;
}

} // namespace

const std::vector<TDesign>& KnownDesigns()
{
    static const std::vector<TDesign> designs = BuildDesigns();
    return designs;
}

std::vector<TTicket> DesignWheel(const TMatrixParams& wheel)
{
    std::vector<TTicket> best;
    if (wheel.K < 1 || wheel.K > wheel.V || wheel.V > MaxWheelNumbers)
        return best;
    for (const TDesign& design : KnownDesigns()) {
        if (design.t < wheel.T || design.t > wheel.M || design.k > wheel.K || design.v < wheel.V)
            continue;
        // Folding never adds tickets: a design no smaller than the best cannot beat it.
        if (!best.empty() && design.blocks.size() >= best.size())
            continue;
        if (std::vector<TTicket> folded = Folded(design, wheel.V, wheel.K);
            best.empty() || folded.size() < best.size())
            best = std::move(folded);
    }
    return best;
}

std::vector<TTicket> DesignCore(const TMatrixParams& wheel, std::size_t mostBlocks)
{
    if (wheel.V > MaxWheelNumbers)
        return {};
    const double draws = static_cast<double>(Binomial(wheel.V, wheel.M));
    // The share of the draws that hold t numbers or more among 1..v.
    auto Share = [&wheel, draws](int t, int v) {
        TUInt128 held = 0;
        for (int i = t; i <= std::min(wheel.M, v); ++i)
            held += Binomial(v, i) * Binomial(wheel.V - v, wheel.M - i);
        return static_cast<double>(held) / draws;
    };
    // The draws one ticket covers: the rest takes at least the share left over this many.
    TUInt128 perTicket = 0;
    for (int i = wheel.T; i <= std::min(wheel.K, wheel.M); ++i)
        perTicket += Binomial(wheel.K, i) * Binomial(wheel.V - wheel.K, wheel.M - i);
    // A design that holds fewer draws leaves most of the wheel to the greedy tickets, which the
    // cyclic phase does better without it: S(4, 5, 11) holds a tenth of 18-06-04-04's draws, and
    // its wheel in 10 s had 295 tickets against 275.
    constexpr double LeastShare = 0.5;
    const TDesign* best = nullptr;
    double bestEstimate = 0;
    for (const TDesign& design : KnownDesigns()) {
        // Blocks grown by more than a number are hardly a design's any more.
        if (design.t < wheel.T || design.t > wheel.M || design.k > wheel.K || design.k < wheel.K - 1
            || design.v >= wheel.V || design.blocks.size() >= mostBlocks)
            continue;
        const double share = Share(design.t, design.v);
        if (share < LeastShare)
            continue;
        const double estimate = static_cast<double>(design.blocks.size())
            + (1 - share) * draws / static_cast<double>(perTicket);
        if (best == nullptr || estimate < bestEstimate)
            best = &design, bestEstimate = estimate;
    }
    return best == nullptr ? std::vector<TTicket> {} : best->blocks;
}
