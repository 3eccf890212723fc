// SPDX-License-Identifier: MIT
#pragma once

// The check's hot loops as templates on the bit-count policy `Bits` (a static Count(word)),
// included only by kernels_portable.cpp and kernels_popcnt.cpp, each instantiating them once.
// Every bit count goes through `Bits`: the helpers outside the templates only shift and mask,
// so they compile alike with and without -mpopcnt, and neither copy can end up linked to a
// function compiled for the other's processor. (The sets' own SetSize and TTicket::Count are
// not called here for that reason.)

#include "coverage/kernels.h"
#include "wheels/combinations.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

namespace coverage_kernel {

using TWord = std::uint64_t;

// The lowest n-th number (0-based bit) of `bits`, which holds at least n ≥ 1 of them.
inline int NthLowest(TWord bits, int n)
{
    for (int i = 1; i < n; ++i)
        bits &= bits - 1;
    return __builtin_ctzll(bits);
}

inline TWord Bit(int n)
{
    return TWord { 1 } << (n % 64);
}

inline bool Has(const TTicket& set, int n)
{
    return ((n < 64 ? set.lo : set.hi) & Bit(n)) != 0;
}

// Numbers from..to (0-based, inclusive, from ≤ to < 128) as a bit set.
inline TTicket Range(int from, int to)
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

// A task's counts, and the draws and work it owes the pulse: each loop counts, then asks
// whether to go on.
class TTaskTally {
public:
    explicit TTaskTally(TCheckPulse& pulse)
        : m_pulse(pulse)
    {
    }

    void Work(std::uint64_t units) { m_work += units; }

    void Checked(TUInt128 draws)
    {
        m_result.checked += draws;
        m_owed += draws;
    }

    void Uncovered(TUInt128 draws) { m_result.uncovered += draws; }
    bool WantsHoles() const { return m_result.firstUncovered.size() < MaxUncoveredShown; }

    void NoteHole(const TTicket& draw)
    {
        if (WantsHoles())
            m_result.firstUncovered.push_back(draw);
    }

    void Hole(const TTicket& draw)
    {
        Checked(1);
        Uncovered(1);
        NoteHole(draw);
    }

    // False once the check must stop; hands in what is owed when a beat's work is done.
    bool GoOn()
    {
        if (m_work < TCheckPulse::WorkPerBeat)
            return !m_result.stopped;
        m_work = 0;
        m_result.stopped = !m_pulse.ContinueAfterDraws(m_owed);
        m_owed = 0;
        return !m_result.stopped;
    }

    bool Stopped() const { return m_result.stopped; }

    TTaskResult Finish()
    {
        if (!m_result.stopped)
            m_pulse.ContinueAfterDraws(m_owed);
        return std::move(m_result);
    }

private:
    TCheckPulse& m_pulse;
    TTaskResult m_result;
    std::uint64_t m_work = 0;
    TUInt128 m_owed = 0;
};

// The draws of a task in lexicographic order, as numbers and as a bit set, one block of
// draws sharing a prefix at a time.
template<class Bits> class TDrawCursor {
public:
    TDrawCursor(TCheckShape shape, TCheckTask task)
        : m_V(shape.V)
        , m_M(shape.M)
        , m_fixed(task.second < 0 ? 1 : 2)
        , m_binomial(Binomials())
    {
        m_numbers[0] = task.first;
        m_numbers[1] = task.second;
        for (int i = m_fixed; i < m_M; ++i)
            m_numbers[i] = m_numbers[i - 1] + 1;
        m_lo[0] = m_hi[0] = 0;
        SetFrom(0);
    }

    const TTicket& Draw() const { return m_draw; }
    int Fixed() const { return m_fixed; }
    int Number(int i) const { return m_numbers[i]; }
    int Last() const { return m_numbers[m_M - 1]; }

    // The position in the draw of `number`, which the draw holds.
    int PositionOf(int number) const
    {
        return number < 64 ? Bits::Count(m_draw.lo & (Bit(number) - 1))
                           : Bits::Count(m_draw.lo) + Bits::Count(m_draw.hi & (Bit(number) - 1));
    }

    // The draws after this one that share its first i + 1 numbers.
    TUInt128 Followers(int i) const
    {
        TUInt128 count = 0;
        for (int j = i + 1; j < m_M; ++j)
            count += m_binomial(m_V - 1 - m_numbers[j], m_M - j);
        return count;
    }

    // Moves past every draw that shares this one's first i + 1 numbers: the position whose
    // number grew, or −1 at the end of the task (the task's own numbers never change).
    int SkipPast(int i)
    {
        const int grown
            = NextCombination(m_numbers + m_fixed, m_M - m_fixed, m_V, i - m_fixed) + m_fixed;
        if (grown < m_fixed)
            return -1;
        SetFrom(grown);
        return grown;
    }

private:
    // The bit set from the numbers at positions `from` on, the ones before unchanged.
    void SetFrom(int from)
    {
        // In registers: reading back the words just stored would stall on the stores.
        TWord lo = m_lo[from], hi = m_hi[from];
        for (int j = from; j < m_M; ++j) {
            const int n = m_numbers[j];
            lo |= n < 64 ? Bit(n) : 0;
            hi |= n < 64 ? 0 : Bit(n);
            m_lo[j + 1] = lo;
            m_hi[j + 1] = hi;
        }
        m_draw = { lo, hi };
    }

    int m_V, m_M, m_fixed;
    const TBinomialTable<TUInt128>& m_binomial;
    int m_numbers[MaxWheelNumbers]; // the draw's numbers, 0-based, ascending
    // [j]: the first j numbers' bits, as plain words: an array of sets would be zeroed at start.
    TWord m_lo[MaxWheelNumbers + 1], m_hi[MaxWheelNumbers + 1];
    TTicket m_draw;
};

// Every draw of a task against `judge`, which answers for each the position of the last number
// of the draw's shortest prefix known covered (every draw that begins with it is covered, counted
// at once and skipped), or −1 for a hole. `judge.Moved(position)` hears which position grew.
template<class Bits, class Judge>
TTaskResult JudgeDraws(TCheckShape shape, TCheckTask task, TCheckPulse& pulse, Judge& judge)
{
    TDrawCursor<Bits> cursor(shape, task);
    TTaskTally tally(pulse);
    for (;;) {
        int last = shape.M - 1; // the last position of the block of draws just decided
        const int position = judge.CoveredPrefix(cursor, tally);
        if (tally.Stopped())
            return tally.Finish();
        if (position < 0) {
            tally.Hole(cursor.Draw());
        } else {
            last = std::max(position, cursor.Fixed() - 1);
            tally.Checked(last < shape.M - 1 ? 1 + cursor.Followers(last) : 1);
        }
        tally.Work(1);
        if (!tally.GoOn())
            return tally.Finish();
        const int grown = cursor.SkipPast(last);
        if (grown < 0)
            break;
        judge.Moved(grown);
    }
    return tally.Finish();
}

// The per-ticket scan: each draw against the tickets until one shares T numbers with it.
// The tickets that covered the last draws are tried first. A ticket that shares T numbers with
// the draw's first i + 1 numbers covers every draw that begins with them. One that shares T − 1
// with all but the last number covers, with the same others, every draw whose last number it
// holds: those need no comparison.
template<class Bits, bool Wide> class TScanJudge {
public:
    explicit TScanJudge(const TCheckInput& input)
        : m_T(input.shape.T)
        , m_M(input.shape.M)
        , m_tickets(input.tickets)
    {
    }

    int CoveredPrefix(const TDrawCursor<Bits>& cursor, TTaskTally& tally)
    {
        if (Has(m_lastCovers, cursor.Last()))
            return m_M - 1;
        const TTicket draw = cursor.Draw();
        const std::size_t cover = FindCover(draw, tally);
        if (cover == NoCover)
            return -1;
        const int position = cursor.PositionOf(NthShared(draw, cover));
        if (position == m_M - 1) { // T − 1 shared before the last number
            m_lastCovers.lo |= m_tickets[cover].lo;
            m_lastCovers.hi |= Wide ? m_tickets[cover].hi : 0;
        }
        return position;
    }

    void Moved(int grown)
    {
        if (grown < m_M - 1)
            m_lastCovers = {};
    }

private:
    static constexpr std::size_t NoCover = ~std::size_t { 0 };
    // Tickets between looks at the work done, for wheels so long that one draw's scan outlasts
    // a beat: a look costs a compare, and 4096 comparisons take 8 µs at the measured 2 ns each
    // (ScanSecondsPerWork in plan.cpp), well inside a beat.
    static constexpr std::size_t Chunk = 4096;

    int Shared(const TTicket& draw, std::size_t t) const
    {
        return Bits::Count(m_tickets[t].lo & draw.lo)
            + (Wide ? Bits::Count(m_tickets[t].hi & draw.hi) : 0);
    }

    // The first ticket that covers the draw, the recent ones first; NoCover for a hole or a stop.
    std::size_t FindCover(const TTicket& draw, TTaskTally& tally)
    {
        for (std::size_t i = 0; i < Recent; ++i)
            if (const std::size_t t = m_recent[i]; Shared(draw, t) >= m_T) {
                std::copy_backward(m_recent, m_recent + i, m_recent + i + 1); // to the front
                return m_recent[0] = t;
            }
        const std::size_t n = m_tickets.size();
        for (std::size_t start = 0; start < n; start += Chunk) {
            const std::size_t end = std::min(n, start + Chunk);
            for (std::size_t t = start; t < end; ++t)
                if (Shared(draw, t) >= m_T) {
                    tally.Work(t - start);
                    std::copy_backward(m_recent, m_recent + Recent - 1, m_recent + Recent);
                    return m_recent[0] = t;
                }
            tally.Work(end - start);
            if (!tally.GoOn())
                return NoCover;
        }
        return NoCover;
    }

    // The T-th number the draw shares with ticket t.
    int NthShared(const TTicket& draw, std::size_t t) const
    {
        const TWord lo = m_tickets[t].lo & draw.lo;
        const int inLo = Bits::Count(lo);
        return inLo >= m_T ? NthLowest(lo, m_T)
                           : 64 + NthLowest(m_tickets[t].hi & draw.hi, m_T - inLo);
    }

    int m_T, m_M;
    std::span<const TTicket> m_tickets;
    // The tickets that covered the last draws, the latest first: neighbouring draws differ in a
    // number or two, so these are the likeliest to cover the next. Four, measured with
    // bench/coverage on its scan shapes (2026, 2 shared cores): one was 10–20% slower on all
    // three; eight was faster on two and 25% slower on "random 10^6 25-15-11-15".
    static constexpr std::size_t Recent = 4;
    std::size_t m_recent[Recent] = {};
    // The last numbers that complete the draw's other numbers to a covered draw, as found so far.
    TTicket m_lastCovers;
};

// The plain T-subset bitmap, for wheels whose table of (T − 1)-sets would not fit the
// processor's caches: each draw's T-subsets are looked up by rank in colex order, smallest
// largest number first, so the first marked one shows the longest covered prefix of the draw.
template<class Bits, bool Wide> class TLookupJudge {
public:
    explicit TLookupJudge(const TCheckInput& input)
        : m_T(input.shape.T)
        , m_M(input.shape.M)
        , m_bits(input.table)
        , m_binomial(Binomials())
    {
    }

    int CoveredPrefix(const TDrawCursor<Bits>& cursor, TTaskTally& tally) const
    {
        int chosen[MaxWheelNumbers]; // positions in the draw, ascending
        std::iota(chosen, chosen + m_T, 0);
        do {
            std::uint64_t rank = 0;
            for (int j = 0; j < m_T; ++j)
                rank += static_cast<std::uint64_t>(m_binomial(cursor.Number(chosen[j]), j + 1));
            tally.Work(static_cast<std::uint64_t>(m_T));
            if ((m_bits[rank / 64] >> (rank % 64) & 1) != 0)
                return chosen[m_T - 1];
        } while (NextColexCombination(chosen, m_T, m_M));
        return -1;
    }

    void Moved(int) { }

private:
    int m_T, m_M;
    std::span<const std::uint64_t> m_bits;
    const TBinomialTable<TUInt128>& m_binomial;
};

// The T-subset table, walked as a tree of prefixes: a draw's numbers are chosen in
// ascending order, and a prefix is covered as soon as it holds a set of T − 1 numbers S and
// a later number x of the table's union for S. For each prefix the walk keeps the ranks of
// its subsets of up to T − 1 numbers (appending a number x to a j-subset adds C(x, j + 1)
// to its rank) and the union `reach` of the masks of its (T − 1)-subsets: every number of
// `reach` closes a covered prefix, whose draws are counted at once, and the last number of
// a draw is decided for all candidates together by one population count.
template<class Bits, bool Wide> class TWalker {
public:
    TWalker(const TCheckInput& input, TCheckTask task, TCheckPulse& pulse)
        : m_V(input.shape.V)
        , m_T(input.shape.T)
        , m_M(input.shape.M)
        , m_masks(input.table)
        , m_task(task)
        , m_tally(pulse)
        , m_binomial(Binomials())
        , m_ranks(static_cast<std::size_t>(m_T))
        , m_sizes(static_cast<std::size_t>((m_M + 1) * m_T))
    {
        m_ranks[0].push_back(0); // the empty set
        SetReach(0, m_T == 1 ? Mask(0) : TTicket {});
    }

    TTaskResult Run()
    {
        // The task's own numbers first: one that closes a covered prefix settles every draw
        // of the task.
        const int fixed[2] = { m_task.first, m_task.second };
        const int count = m_task.second < 0 ? 1 : 2;
        for (int i = 0; i < count; ++i) {
            if (Has(Reach(m_depth), fixed[i])) {
                m_tally.Checked(m_binomial(m_V - 1 - fixed[count - 1], m_M - count));
                return m_tally.Finish();
            }
            Push(fixed[i]);
        }
        if (m_depth == m_M)
            m_tally.Hole(m_prefix);
        else
            Descend();
        return m_tally.Finish();
    }

private:
    TTicket Mask(std::uint64_t rank) const
    {
        return Wide ? TTicket { m_masks[2 * rank], m_masks[2 * rank + 1] }
                    : TTicket { m_masks[rank], 0 };
    }

    TTicket Reach(int depth) const { return { m_reachLo[depth], m_reachHi[depth] }; }

    void SetReach(int depth, TTicket reach)
    {
        m_reachLo[depth] = reach.lo;
        m_reachHi[depth] = reach.hi;
    }

    // Appends x to the prefix, which stays uncovered.
    void Push(int x)
    {
        const std::size_t T = static_cast<std::size_t>(m_T);
        std::size_t* sizes = &m_sizes[static_cast<std::size_t>(m_depth) * T];
        for (std::size_t j = 0; j < T; ++j)
            sizes[j] = m_ranks[j].size();
        // Downwards, so that each list grows from its neighbour's old entries only.
        for (std::size_t j = T - 1; j >= 1; --j) {
            const auto add = static_cast<std::uint64_t>(m_binomial(x, static_cast<int>(j)));
            std::vector<std::uint64_t>& to = m_ranks[j];
            const std::vector<std::uint64_t>& from = m_ranks[j - 1];
            for (std::size_t i = 0; i < sizes[j - 1]; ++i)
                to.push_back(from[i] + add);
            m_tally.Work(sizes[j - 1]);
        }
        TTicket reach = Reach(m_depth);
        const std::vector<std::uint64_t>& top = m_ranks[T - 1];
        for (std::size_t i = sizes[T - 1]; i < top.size(); ++i) {
            const TTicket mask = Mask(top[i]);
            reach.lo |= mask.lo;
            reach.hi |= mask.hi;
        }
        m_numbers[m_depth] = x;
        (x < 64 ? m_prefix.lo : m_prefix.hi) |= Bit(x);
        SetReach(++m_depth, reach);
    }

    void Pop()
    {
        const int x = m_numbers[--m_depth];
        (x < 64 ? m_prefix.lo : m_prefix.hi) &= ~Bit(x);
        const std::size_t T = static_cast<std::size_t>(m_T);
        for (std::size_t j = 0; j < T; ++j)
            m_ranks[j].resize(m_sizes[static_cast<std::size_t>(m_depth) * T + j]);
    }

    // Every draw that begins with the prefix, which is not covered.
    void Descend()
    {
        const int room = m_M - m_depth; // numbers still to choose
        const int last = m_numbers[m_depth - 1];
        const TTicket reach = Reach(m_depth);
        if (room == 1) {
            const TTicket range = Range(last + 1, m_V - 1);
            const TTicket open { range.lo & ~reach.lo, range.hi & ~reach.hi };
            const int holes = Bits::Count(open.lo) + Bits::Count(open.hi);
            m_tally.Checked(static_cast<unsigned>(m_V - 1 - last));
            m_tally.Uncovered(static_cast<unsigned>(holes));
            for (int n = last + 1; holes > 0 && n < m_V && m_tally.WantsHoles(); ++n)
                if (Has(open, n)) {
                    TTicket draw = m_prefix;
                    (n < 64 ? draw.lo : draw.hi) |= Bit(n);
                    m_tally.NoteHole(draw);
                }
            m_tally.Work(1);
            return;
        }
        for (int x = last + 1; x <= m_V - room; ++x) {
            if (Has(reach, x)) {
                m_tally.Checked(m_binomial(m_V - 1 - x, room - 1));
                m_tally.Work(1);
            } else {
                Push(x);
                Descend();
                Pop();
                if (m_tally.Stopped())
                    return;
            }
            if (!m_tally.GoOn())
                return;
        }
    }

    int m_V, m_T, m_M;
    std::span<const TWord> m_masks;
    TCheckTask m_task;
    TTaskTally m_tally;
    const TBinomialTable<TUInt128>& m_binomial;
    std::vector<std::vector<std::uint64_t>> m_ranks; // [j]: ranks of the prefix's j-subsets
    std::vector<std::size_t> m_sizes; // [depth × T + j]: m_ranks[j]'s size at that depth
    int m_depth = 0;
    int m_numbers[MaxWheelNumbers]; // the prefix's numbers, 0-based, ascending
    TTicket m_prefix;
    // [depth]: plain words, as an array of sets would be zeroed for every task.
    TWord m_reachLo[MaxWheelNumbers + 1], m_reachHi[MaxWheelNumbers + 1];
};

template<class Bits, template<class, bool> class Judge, bool Wide>
TTaskResult Judged(const TCheckInput& input, TCheckTask task, TCheckPulse& pulse)
{
    Judge<Bits, Wide> judge(input);
    return JudgeDraws<Bits>(input.shape, task, pulse, judge);
}

} // namespace coverage_kernel

template<class Bits>
TTaskResult CheckTask(const TCheckInput& input, TCheckTask task, TCheckPulse& pulse)
{
    using namespace coverage_kernel;
    const bool wide = input.shape.V > 64;
    switch (input.method) {
    case TCoverageMethod::Table:
        return wide ? TWalker<Bits, true>(input, task, pulse).Run()
                    : TWalker<Bits, false>(input, task, pulse).Run();
    case TCoverageMethod::Bitmap:
        return wide ? Judged<Bits, TLookupJudge, true>(input, task, pulse)
                    : Judged<Bits, TLookupJudge, false>(input, task, pulse);
    default:
        return wide ? Judged<Bits, TScanJudge, true>(input, task, pulse)
                    : Judged<Bits, TScanJudge, false>(input, task, pulse);
    }
}
