// SPDX-License-Identifier: MIT
// The guarantee check on wheels of several shapes, side by side with two plain references:
// a per-ticket scan with the hardware population count, and a T-subset table (a bitmap indexed
// by rank in the combinatorial number system, each draw's C(M, T) subsets looked up in turn).
// For each shape: the method our check chose, its CPU and wall time, and the references' CPU
// time as ratios to ours. The three must agree on every count.
//
//   coverage_benchmark [--wheels DIR] [--only NAME] [--threads N] [--skip-references]
//   coverage_benchmark --write-wheel FILE        writes the Lotofácil example wheel
//
// DIR (or $MATRIZ_WHEELS) holds the greedy coverings and the random Mega-Sena wheel; without it
// those shapes are left out.
#include "coverage/coverage.h"
#include "wheels/combinations.h"
#include "wheels/wheel_file.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

struct TShape {
    std::string name;
    int V, K, T, M;
    std::vector<TTicket> tickets;
};

struct TCount {
    TUInt128 uncovered = 0;
    std::vector<TTicket> firstUncovered;
};

struct TTiming {
    double cpu = 0, wall = 0;
};

double CpuNow()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The fastest of as many runs as fill half a second, at least one: other work on the machine
// only ever adds time.
template<class Run> TTiming Time(const Run& run)
{
    TTiming best { 1e300, 1e300 };
    const auto start = std::chrono::steady_clock::now();
    do {
        const double cpu = CpuNow();
        const auto wall = std::chrono::steady_clock::now();
        run();
        best.cpu = std::min(best.cpu, CpuNow() - cpu);
        best.wall = std::min(best.wall,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count());
    } while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(500));
    return best;
}

// Each draw of M numbers of 0..V − 1 in lexicographic order, as its numbers.
template<class Visit> void ForEachDraw(int V, int M, const Visit& visit)
{
    std::vector<int> c(static_cast<std::size_t>(M));
    std::iota(c.begin(), c.end(), 0);
    do
        visit(c);
    while (NextCombination(c.data(), M, V, M - 1) >= 0);
}

TTicket Set(const std::vector<int>& numbers) // 0-based
{
    TTicket set;
    for (int n : numbers)
        set.Add(n + 1);
    return set;
}

void Note(TCount& count, const std::vector<int>& draw)
{
    if (count.firstUncovered.size() < MaxUncoveredShown)
        count.firstUncovered.push_back(Set(draw));
    ++count.uncovered;
}

// Reference 1: every draw against the tickets until one shares T numbers.
TCount ReferenceScan(const TShape& shape)
{
    TCount count;
    ForEachDraw(shape.V, shape.M, [&](const std::vector<int>& draw) {
        const TTicket d = Set(draw);
        for (const TTicket& t : shape.tickets)
            if (std::popcount(t.lo & d.lo) + std::popcount(t.hi & d.hi) >= shape.T)
                return;
        Note(count, draw);
    });
    return count;
}

// C(n, k) for n, k < 128 that fit 64 bits, from Pascal's triangle.
struct TChoose {
    TChoose()
    {
        for (std::size_t n = 0; n < 128; ++n) {
            value[n][0] = 1;
            for (std::size_t k = 1; k <= n; ++k)
                value[n][k] = value[n - 1][k - 1] + value[n - 1][k];
        }
    }
    std::uint64_t value[128][128] = {};
};
const TChoose Choose;

// Calls visit(rank) for each T-subset of numbers (ascending, 0-based), ranked Σ C(a_i, i + 1),
// until visit answers true; answers whether it did.
template<class Visit>
bool AnySubset(const std::vector<int>& numbers, int T, std::size_t start, int chosen,
    std::uint64_t rank, const Visit& visit)
{
    if (chosen == T)
        return visit(rank);
    for (std::size_t i = start; i + static_cast<std::size_t>(T - chosen) <= numbers.size(); ++i)
        if (AnySubset(
                numbers, T, i + 1, chosen + 1, rank + Choose.value[numbers[i]][chosen + 1], visit))
            return true;
    return false;
}

// Reference 2: mark every T-subset of every ticket in a bitmap, then look each draw's T-subsets
// up until one is marked.
TCount ReferenceTable(const TShape& shape)
{
    std::vector<std::uint64_t> marked(
        static_cast<std::size_t>(Binomial(shape.V, shape.T)) / 64 + 1);
    for (const TTicket& t : shape.tickets) {
        std::vector<int> numbers;
        for (int n = 1; n <= shape.V; ++n)
            if (t.Has(n))
                numbers.push_back(n - 1);
        AnySubset(numbers, shape.T, 0, 0, 0, [&](std::uint64_t rank) {
            marked[rank / 64] |= std::uint64_t { 1 } << rank % 64;
            return false;
        });
    }
    TCount count;
    ForEachDraw(shape.V, shape.M, [&](const std::vector<int>& draw) {
        if (!AnySubset(draw, shape.T, 0, 0, 0,
                [&](std::uint64_t rank) { return (marked[rank / 64] >> rank % 64 & 1) != 0; }))
            Note(count, draw);
    });
    return count;
}

// Made the simple way: every draw that no ticket covers yet becomes a ticket.
std::vector<TTicket> GreedyLotofacil()
{
    std::vector<TTicket> tickets;
    ForEachDraw(25, 15, [&](const std::vector<int>& draw) {
        const TTicket d = Set(draw);
        if (std::none_of(tickets.begin(), tickets.end(),
                [&](const TTicket& t) { return std::popcount(t.lo & d.lo) >= 11; }))
            tickets.push_back(d);
    });
    return tickets;
}

// `count` tickets of K numbers of 1..V, the same on every machine (mt19937_64 is fixed by the
// standard; its distributions are not, so numbers are drawn by plain remainders).
std::vector<TTicket> RandomTickets(std::size_t count, int V, int K, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    std::vector<TTicket> tickets(count);
    for (TTicket& ticket : tickets)
        while (ticket.Count() < K)
            ticket.Add(static_cast<int>(random() % static_cast<std::uint64_t>(V)) + 1);
    return tickets;
}

std::vector<TTicket> ReadWheel(const std::string& path, int V, int K)
{
    std::ifstream in(path);
    std::vector<TTicket> tickets;
    for (std::string line; std::getline(in, line);) {
        const TTicketLine parsed = ParseTicketLine(line, V, K);
        if (const auto* ticket = std::get_if<TTicket>(&parsed))
            tickets.push_back(*ticket);
    }
    return tickets;
}

std::vector<TShape> Shapes(const char* wheels)
{
    std::vector<TShape> shapes;
    shapes.push_back({ "lotofacil example 25-15-11-15", 25, 15, 11, 15, GreedyLotofacil() });
    if (wheels) {
        const std::string dir = std::string(wheels) + "/";
        const struct {
            const char* file;
            int V, K, T, M;
        } files[] = { { "covering-25-6-4-4.txt", 25, 6, 4, 4 },
            { "covering-49-6-3-3.txt", 49, 6, 3, 3 }, { "covering-49-6-4-4.txt", 49, 6, 4, 4 },
            { "megasena-60-6-4-6-random300.txt", 60, 6, 4, 6 } };
        for (const auto& f : files) {
            std::vector<TTicket> tickets = ReadWheel(dir + f.file, f.V, f.K);
            if (tickets.empty())
                std::fprintf(
                    stderr, "coverage_benchmark: no tickets in %s%s\n", dir.c_str(), f.file);
            else
                shapes.push_back({ f.file, f.V, f.K, f.T, f.M, std::move(tickets) });
        }
    }
    shapes.push_back(
        { "random 10,000 25-15-11-15", 25, 15, 11, 15, RandomTickets(10'000, 25, 15, 10'000) });
    shapes.push_back(
        { "random 10^6 25-15-11-15", 25, 15, 11, 15, RandomTickets(1'000'000, 25, 15, 1'000'000) });
    shapes.push_back(
        { "random 10^6 25-15-14-15", 25, 15, 14, 15, RandomTickets(1'000'000, 25, 15, 1'000'000) });
    return shapes;
}

const char* MethodName(TCoverageMethod method)
{
    return method == TCoverageMethod::Table ? "table"
        : method == TCoverageMethod::Bitmap ? "bitmap"
                                            : "scan";
}

int WriteWheel(const char* path)
{
    std::FILE* out = std::fopen(path, "w");
    if (!out)
        return 1;
    const std::vector<TTicket> wheel = GreedyLotofacil();
    std::fprintf(out, "# Lotofácil C(25, 15, 11, 15): %zu cartelas\n", wheel.size());
    for (const TTicket& ticket : wheel)
        std::fprintf(out, "%s\n", FormatTicket(ticket).c_str());
    return std::fclose(out) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const char* wheels = std::getenv("MATRIZ_WHEELS");
    const char* only = nullptr;
    bool references = true;
    unsigned threads = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--write-wheel") == 0 && i + 1 < argc)
            return WriteWheel(argv[i + 1]);
        if (std::strcmp(argv[i], "--wheels") == 0 && i + 1 < argc)
            wheels = argv[++i];
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
            only = argv[++i];
        else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc)
            threads = static_cast<unsigned>(std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--skip-references") == 0)
            references = false;
        else {
            std::fprintf(stderr,
                "usage: coverage_benchmark [--wheels DIR] [--only NAME] [--threads N] "
                "[--skip-references] | "
                "--write-wheel FILE\n");
            return 64;
        }
    }

    std::printf("bit count: %s\n", HardwarePopcountAvailable() ? "POPCNT" : "portable");
    std::printf("%-32s %8s %11s %6s %8s %8s %8s %9s %9s %8s %8s\n", "shape", "tickets", "draws",
        "method", "estimate", "cpu s", "wall s", "scan cpu", "table cpu", "scan/us", "table/us");
    std::fflush(stdout);
    int failures = 0;
    for (const TShape& shape : Shapes(wheels)) {
        if (only && shape.name.find(only) == std::string::npos)
            continue;
        TCoverageReport report;
        const TTiming ours = Time([&] {
            report
                = CheckCoverage(shape.tickets, shape.V, shape.T, shape.M, { .threads = threads });
        });
        TTiming scan, table;
        TCount scanned, tabled;
        if (references) {
            scan = Time([&] { scanned = ReferenceScan(shape); });
            table = Time([&] { tabled = ReferenceTable(shape); });
            const bool agree = scanned.uncovered == report.uncovered
                && tabled.uncovered == report.uncovered
                && scanned.firstUncovered == report.firstUncovered
                && tabled.firstUncovered == report.firstUncovered;
            failures += agree ? 0 : 1;
            if (!agree)
                std::printf("DISAGREE on %s\n", shape.name.c_str());
        }
        const TCoveragePlan plan = PlanCoverage(shape.tickets, shape.V, shape.T, shape.M, threads);
        std::printf("%-32s %8zu %11s %6s %8.4f %8.4f %8.4f %9.4f %9.4f %8.1f %8.1f  holes %s\n",
            shape.name.c_str(), shape.tickets.size(), FormatCountGrouped(report.draws).c_str(),
            MethodName(report.method), plan.seconds, ours.cpu, ours.wall, scan.cpu, table.cpu,
            scan.cpu / ours.cpu, table.cpu / ours.cpu,
            FormatCountGrouped(report.uncovered).c_str());
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}
