// SPDX-License-Identifier: MIT
// The body of the check's hot loops, included once per copy with MATRIZ_KERNEL naming the copy's
// namespace (see coverage_kernel.h). Everything here but the entry points has internal
// linkage, so the copies never share a function compiled for the other's processor.
// No include guard: it is meant to be included more than once.

#include "coverage/kernels.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace MATRIZ_KERNEL {
namespace {

using TWord = std::uint64_t;

int Count(TWord bits)
{
    return __builtin_popcountll(bits);
}

// The lowest n-th number (0-based bit) of `bits`, which holds at least n ≥ 1 of them.
int NthLowest(TWord bits, int n)
{
    for (int i = 1; i < n; ++i)
        bits &= bits - 1;
    return __builtin_ctzll(bits);
}

TWord Bit(int n)
{
    return TWord { 1 } << (n % 64);
}

bool Has(const TTicket& set, int n)
{
    return ((n < 64 ? set.lo : set.hi) & Bit(n)) != 0;
}

// Numbers from..to (0-based, inclusive, from ≤ to < 128) as a bit set.
TTicket Range(int from, int to)
{
    const auto upTo = [](int n) { // numbers 0..n − 1 of one word, 0 ≤ n ≤ 64
        return n >= 64 ? ~TWord { 0 } : (TWord { 1 } << n) - 1;
    };
    const auto word = [&](int base) {
        const int lo = std::clamp(from - base, 0, 64), hi = std::clamp(to + 1 - base, 0, 64);
        return upTo(hi) & ~upTo(lo);
    };
    return { word(0), word(64) };
}

// The draws of a task in lexicographic order, as numbers and as a bit set, one block of
// draws sharing a prefix at a time.
class TDrawCursor {
public:
    TDrawCursor(TCheckShape shape, TCheckTask task)
        : m_V(shape.V)
        , m_M(shape.M)
        , m_fixed(task.second < 0 ? 1 : 2)
    {
        m_c[0] = task.first;
        m_c[1] = task.second;
        for (int i = m_fixed; i < m_M; ++i)
            m_c[i] = m_c[i - 1] + 1;
        for (int i = 0; i < m_M; ++i)
            Flip(m_c[i]);
    }

    const TTicket& Draw() const { return m_draw; }
    int Fixed() const { return m_fixed; }
    int Number(int i) const { return m_c[i]; }

    // The position in the draw of `number`, which the draw holds.
    int PositionOf(int number) const
    {
        return number < 64 ? Count(m_draw.lo & (Bit(number) - 1))
                           : Count(m_draw.lo) + Count(m_draw.hi & (Bit(number) - 1));
    }

    // The draws after this one that share its first i + 1 numbers.
    TUInt128 Followers(int i) const
    {
        const auto& binomial = Binomials();
        TUInt128 count = 0;
        for (int j = i + 1; j < m_M; ++j)
            count += binomial(m_V - 1 - m_c[j], m_M - j);
        return count;
    }

    int Last() const { return m_c[m_M - 1]; }

    // Moves past every draw that shares this one's first i + 1 numbers: the position whose
    // number grew, or −1 at the end of the task.
    int SkipPast(int i)
    {
        while (i >= m_fixed && m_c[i] == m_V - m_M + i)
            --i;
        if (i < m_fixed)
            return -1;
        for (int j = i; j < m_M; ++j)
            Flip(m_c[j]);
        ++m_c[i];
        for (int j = i + 1; j < m_M; ++j)
            m_c[j] = m_c[j - 1] + 1;
        for (int j = i; j < m_M; ++j)
            Flip(m_c[j]);
        return i;
    }

private:
    void Flip(int n) { (n < 64 ? m_draw.lo : m_draw.hi) ^= Bit(n); }

    int m_V, m_M, m_fixed;
    int m_c[MaxWheelNumbers] = {}; // the draw's numbers, 0-based, ascending
    TTicket m_draw;
};

// The per-ticket scan: each draw against the tickets until one shares T numbers with it.
// The tickets that covered the last draws are tried first. A ticket that shares T numbers with
// the draw's first i + 1 numbers covers every draw that begins with them: those are counted at
// once and skipped. One that shares T − 1 with all but the last number covers, with the same
// others, every draw whose last number it holds: those need no comparison.
template<bool Wide> class TScanner {
public:
    TScanner(const TScanInput& input, TCheckTask task, TCheckPulse& pulse)
        : m_T(input.shape.T)
        , m_M(input.shape.M)
        , m_tickets(input.tickets)
        , m_pulse(pulse)
        , m_cursor(input.shape, task)
    {
    }

    TTaskResult Run()
    {
        for (;;) {
            int last = m_M - 1; // the last position of the block of draws just decided
            TUInt128 draws = 1;
            if (!Has(m_lastCovers, m_cursor.Last())) {
                const std::size_t cover = FindCover();
                if (m_result.stopped)
                    return m_result;
                if (cover == NoCover) {
                    ++m_result.uncovered;
                    if (m_result.firstUncovered.size() < MaxUncoveredShown)
                        m_result.firstUncovered.push_back(m_cursor.Draw());
                } else {
                    const int position = CoveredPrefix(cover);
                    if (position == m_M - 1) { // T − 1 shared before the last number
                        m_lastCovers.lo |= m_tickets[cover].lo;
                        m_lastCovers.hi |= Wide ? m_tickets[cover].hi : 0;
                    }
                    last = std::max(position, m_cursor.Fixed() - 1);
                    draws += m_cursor.Followers(last);
                }
            }
            m_result.checked += draws;
            m_pending += draws;
            if (++m_work >= TCheckPulse::WorkPerBeat && !Beat())
                return m_result;
            const int grown = m_cursor.SkipPast(last);
            if (grown < 0)
                break;
            if (grown < m_M - 1)
                m_lastCovers = {};
        }
        m_pulse.Beat(m_pending);
        return m_result;
    }

private:
    static constexpr std::size_t NoCover = ~std::size_t { 0 };
    static constexpr std::size_t Chunk = 4096; // tickets between looks at the work done

    int Shared(std::size_t t) const
    {
        const TTicket& draw = m_cursor.Draw();
        return Count(m_tickets[t].lo & draw.lo) + (Wide ? Count(m_tickets[t].hi & draw.hi) : 0);
    }

    std::size_t FindCover()
    {
        for (std::size_t i = 0; i < Recent; ++i)
            if (const std::size_t t = m_recent[i]; Shared(t) >= m_T) {
                std::copy_backward(m_recent, m_recent + i, m_recent + i + 1); // to the front
                return m_recent[0] = t;
            }
        const std::size_t n = m_tickets.size();
        for (std::size_t start = 0; start < n; start += Chunk) {
            const std::size_t end = std::min(n, start + Chunk);
            for (std::size_t t = start; t < end; ++t)
                if (Shared(t) >= m_T) {
                    m_work += t - start;
                    std::copy_backward(m_recent, m_recent + Recent - 1, m_recent + Recent);
                    return m_recent[0] = t;
                }
            m_work += end - start;
            if (m_work >= TCheckPulse::WorkPerBeat && !Beat())
                return NoCover;
        }
        return NoCover;
    }

    // The position in the draw of the T-th number it shares with ticket t.
    int CoveredPrefix(std::size_t t) const
    {
        const TTicket& draw = m_cursor.Draw();
        const TWord lo = m_tickets[t].lo & draw.lo;
        const int inLo = Count(lo);
        const int number = inLo >= m_T ? NthLowest(lo, m_T)
                                       : 64 + NthLowest(m_tickets[t].hi & draw.hi, m_T - inLo);
        return m_cursor.PositionOf(number);
    }

    bool Beat()
    {
        m_work = 0;
        m_result.stopped = !m_pulse.Beat(m_pending);
        m_pending = 0;
        return !m_result.stopped;
    }

    int m_T, m_M;
    std::span<const TTicket> m_tickets;
    TCheckPulse& m_pulse;
    TDrawCursor m_cursor;
    TTaskResult m_result;
    // The tickets that covered the last draws, the latest first: neighbouring draws differ in a
    // number or two, so these are the likeliest to cover the next.
    static constexpr std::size_t Recent = 4;
    std::size_t m_recent[Recent] = {};
    // The last numbers that complete the draw's other numbers to a covered draw, as found so far.
    TTicket m_lastCovers;
    std::uint64_t m_work = 0;
    TUInt128 m_pending = 0;
};

// The T-subset table, walked as a tree of prefixes: a draw's numbers are chosen in
// ascending order, and a prefix is covered as soon as it holds a set of T − 1 numbers S and
// a later number x of the table's union for S. For each prefix the walk keeps the ranks of
// its subsets of up to T − 1 numbers (appending a number x to a j-subset adds C(x, j + 1)
// to its rank) and the union `reach` of the masks of its (T − 1)-subsets: every number of
// `reach` closes a covered prefix, whose draws are counted at once, and the last number of
// a draw is decided for all candidates together by one population count.
template<bool Wide> class TWalker {
public:
    TWalker(const TTableInput& input, TCheckTask task, TCheckPulse& pulse)
        : m_V(input.shape.V)
        , m_T(input.shape.T)
        , m_M(input.shape.M)
        , m_masks(input.masks)
        , m_pulse(pulse)
        , m_task(task)
        , m_ranks(static_cast<std::size_t>(m_T))
        , m_sizes(static_cast<std::size_t>((m_M + 1) * m_T))
    {
        m_ranks[0].push_back(0); // the empty set
        m_reach[0] = m_T == 1 ? Mask(0) : TTicket {};
    }

    TTaskResult Run()
    {
        // The task's own numbers first: one that closes a covered prefix settles every draw
        // of the task.
        const int fixed[2] = { m_task.first, m_task.second };
        const int count = m_task.second < 0 ? 1 : 2;
        for (int i = 0; i < count; ++i) {
            if (Has(m_reach[m_depth], fixed[i])) {
                const TUInt128 draws = Binomials()(m_V - 1 - fixed[count - 1], m_M - count);
                m_result.checked = draws;
                m_pulse.Beat(draws);
                return m_result;
            }
            Push(fixed[i]);
        }
        if (m_depth == m_M) {
            m_result.checked = m_result.uncovered = 1;
            m_result.firstUncovered.push_back(m_prefix);
            m_pulse.Beat(1);
            return m_result;
        }
        Descend();
        if (!m_result.stopped)
            m_pulse.Beat(m_pending);
        return m_result;
    }

private:
    TTicket Mask(std::uint64_t rank) const
    {
        return Wide ? TTicket { m_masks[2 * rank], m_masks[2 * rank + 1] }
                    : TTicket { m_masks[rank], 0 };
    }

    // Appends x to the prefix, which stays uncovered.
    void Push(int x)
    {
        const auto& binomial = Binomials();
        const std::size_t T = static_cast<std::size_t>(m_T);
        std::size_t* sizes = &m_sizes[static_cast<std::size_t>(m_depth) * T];
        for (std::size_t j = 0; j < T; ++j)
            sizes[j] = m_ranks[j].size();
        // Downwards, so that each list grows from its neighbour's old entries only.
        for (std::size_t j = T - 1; j >= 1; --j) {
            const std::uint64_t add = static_cast<std::uint64_t>(binomial(x, static_cast<int>(j)));
            std::vector<std::uint64_t>& to = m_ranks[j];
            const std::vector<std::uint64_t>& from = m_ranks[j - 1];
            for (std::size_t i = 0; i < sizes[j - 1]; ++i)
                to.push_back(from[i] + add);
            m_work += sizes[j - 1];
        }
        TTicket reach = m_reach[m_depth];
        const std::vector<std::uint64_t>& top = m_ranks[T - 1];
        for (std::size_t i = sizes[T - 1]; i < top.size(); ++i) {
            const TTicket mask = Mask(top[i]);
            reach.lo |= mask.lo;
            reach.hi |= mask.hi;
        }
        m_c[m_depth] = x;
        (x < 64 ? m_prefix.lo : m_prefix.hi) |= Bit(x);
        m_reach[++m_depth] = reach;
    }

    void Pop()
    {
        const int x = m_c[--m_depth];
        (x < 64 ? m_prefix.lo : m_prefix.hi) &= ~Bit(x);
        const std::size_t T = static_cast<std::size_t>(m_T);
        for (std::size_t j = 0; j < T; ++j)
            m_ranks[j].resize(m_sizes[static_cast<std::size_t>(m_depth) * T + j]);
    }

    // Every draw that begins with the prefix, which is not covered.
    void Descend()
    {
        const int room = m_M - m_depth; // numbers still to choose
        const int last = m_c[m_depth - 1];
        const TTicket& reach = m_reach[m_depth];
        if (room == 1) {
            const TTicket range = Range(last + 1, m_V - 1);
            const TTicket open { range.lo & ~reach.lo, range.hi & ~reach.hi };
            const int draws = m_V - 1 - last;
            const int holes = Count(open.lo) + Count(open.hi);
            m_result.checked += static_cast<unsigned>(draws);
            m_pending += static_cast<unsigned>(draws);
            m_result.uncovered += static_cast<unsigned>(holes);
            for (int n = last + 1;
                 holes > 0 && n < m_V && m_result.firstUncovered.size() < MaxUncoveredShown; ++n)
                if (Has(open, n)) {
                    TTicket draw = m_prefix;
                    (n < 64 ? draw.lo : draw.hi) |= Bit(n);
                    m_result.firstUncovered.push_back(draw);
                }
            ++m_work;
            return;
        }
        for (int x = last + 1; x <= m_V - room; ++x) {
            if (Has(reach, x)) {
                const TUInt128 draws = Binomials()(m_V - 1 - x, room - 1);
                m_result.checked += draws;
                m_pending += draws;
                ++m_work;
            } else {
                Push(x);
                Descend();
                Pop();
                if (m_result.stopped)
                    return;
            }
            if (m_work >= TCheckPulse::WorkPerBeat && !Beat())
                return;
        }
    }

    bool Beat()
    {
        m_work = 0;
        m_result.stopped = !m_pulse.Beat(m_pending);
        m_pending = 0;
        return !m_result.stopped;
    }

    int m_V, m_T, m_M;
    std::span<const TWord> m_masks;
    TCheckPulse& m_pulse;
    TCheckTask m_task;
    TTaskResult m_result;
    std::vector<std::vector<std::uint64_t>> m_ranks; // [j]: ranks of the prefix's j-subsets
    std::vector<std::size_t> m_sizes; // [depth × T + j]: m_ranks[j]'s size at that depth
    int m_depth = 0;
    int m_c[MaxWheelNumbers] = {}; // the prefix's numbers, 0-based, ascending
    TTicket m_prefix;
    TTicket m_reach[MaxWheelNumbers + 1]; // [depth]
    std::uint64_t m_work = 0;
    TUInt128 m_pending = 0;
};

// The plain T-subset bitmap, for wheels whose table of (T − 1)-sets would not fit the
// processor's caches: each draw's T-subsets are looked up by rank in colex order, smallest
// largest number first, so the first marked one shows the longest covered prefix of the draw,
// whose draws are counted at once and skipped.
template<bool Wide> class TLookup {
public:
    TLookup(const TBitmapInput& input, TCheckTask task, TCheckPulse& pulse)
        : m_T(input.shape.T)
        , m_M(input.shape.M)
        , m_bits(input.bits)
        , m_pulse(pulse)
        , m_cursor(input.shape, task)
    {
    }

    TTaskResult Run()
    {
        for (;;) {
            int last = m_M - 1; // the last position of the block of draws just decided
            TUInt128 draws = 1;
            const int position = FirstCovered();
            if (position < 0) {
                ++m_result.uncovered;
                if (m_result.firstUncovered.size() < MaxUncoveredShown)
                    m_result.firstUncovered.push_back(m_cursor.Draw());
            } else {
                last = std::max(position, m_cursor.Fixed() - 1);
                draws += m_cursor.Followers(last);
            }
            m_result.checked += draws;
            m_pending += draws;
            if (m_work >= TCheckPulse::WorkPerBeat) {
                m_work = 0;
                m_result.stopped = !m_pulse.Beat(m_pending);
                m_pending = 0;
                if (m_result.stopped)
                    return m_result;
            }
            if (m_cursor.SkipPast(last) < 0)
                break;
        }
        m_pulse.Beat(m_pending);
        return m_result;
    }

private:
    bool Marked(std::uint64_t rank) const { return (m_bits[rank / 64] >> (rank % 64) & 1) != 0; }

    // The position in the draw of the largest number of its first marked T-subset in colex
    // order, or −1.
    int FirstCovered()
    {
        const auto& binomial = Binomials();
        int chosen[MaxWheelNumbers]; // positions in the draw, ascending
        for (int j = 0; j < m_T; ++j)
            chosen[j] = j;
        for (;;) {
            std::uint64_t rank = 0;
            for (int j = 0; j < m_T; ++j)
                rank += static_cast<std::uint64_t>(binomial(m_cursor.Number(chosen[j]), j + 1));
            m_work += static_cast<std::uint64_t>(m_T);
            if (Marked(rank))
                return chosen[m_T - 1];
            int j = 0;
            while (j < m_T && chosen[j] + 1 == (j + 1 < m_T ? chosen[j + 1] : m_M))
                ++j;
            if (j == m_T)
                return -1;
            ++chosen[j];
            for (int k = 0; k < j; ++k)
                chosen[k] = k;
        }
    }

    int m_T, m_M;
    std::span<const std::uint64_t> m_bits;
    TCheckPulse& m_pulse;
    TDrawCursor m_cursor;
    TTaskResult m_result;
    std::uint64_t m_work = 0;
    TUInt128 m_pending = 0;
};

} // namespace

TTaskResult Scan(const TScanInput& input, TCheckTask task, TCheckPulse& pulse)
{
    return input.shape.V <= 64 ? TScanner<false>(input, task, pulse).Run()
                               : TScanner<true>(input, task, pulse).Run();
}

TTaskResult Walk(const TTableInput& input, TCheckTask task, TCheckPulse& pulse)
{
    return input.shape.V <= 64 ? TWalker<false>(input, task, pulse).Run()
                               : TWalker<true>(input, task, pulse).Run();
}

TTaskResult Look(const TBitmapInput& input, TCheckTask task, TCheckPulse& pulse)
{
    return input.shape.V <= 64 ? TLookup<false>(input, task, pulse).Run()
                               : TLookup<true>(input, task, pulse).Run();
}

} // namespace MATRIZ_KERNEL
