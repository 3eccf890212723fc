// SPDX-License-Identifier: MIT
#include "cli/wheel_commands.h"

#include "calculator/bounds.h"
#include "calculator/conversion.h"
#include "calculator/coverage.h"
#include "calculator/matrix.h"
#include "calculator/report.h"
#include "cli/exit_codes.h"
#include "cli/line_reader.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t MaxWheelLineLength = 4096;
constexpr std::size_t MaxLineErrorsShown = 20;
constexpr TUInt128 MaxDrawsUnforced = 10'000'000'000;
// Ticket comparisons a second on two cores, measured with bench/coverage: for the estimate only.
constexpr double ComparisonsPerSecond = 2e9;

void Write(std::FILE* stream, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stream); // whole: a field's text may hold a NUL
}

int Refuse(const std::string& message)
{
    Write(stderr, message + "\n");
    return ExitBadInput;
}

// The texts as integers, or the error box's text of the first that is not one.
std::variant<std::vector<int>, std::string> ReadIntegers(std::span<const std::string_view> texts)
{
    std::vector<int> values;
    try {
        for (std::string_view text : texts)
            values.push_back(StrToInt(text));
    } catch (const EConvertError& e) {
        return ErrorReportText(e.Message());
    }
    return values;
}

} // namespace

std::variant<TMatrixParams, std::string> ReadWheelQuadruple(
    std::span<const std::string_view> texts, int maxV)
{
    const auto values = ReadIntegers(texts.first(4));
    if (const auto* error = std::get_if<std::string>(&values))
        return *error;
    const auto& v = std::get<std::vector<int>>(values);
    const TMatrixParams wheel { v[0], v[1], v[2], v[3] };
    if (const TMatrixCheck check = CheckMatrixParams(wheel); check != mcAccepted)
        return std::string(MatrixCheckMessage(check));
    if (wheel.K < 1)
        return std::string("K precisa ser pelo menos 1.");
    if (wheel.T < 0)
        return std::string("T não pode ser negativo.");
    if (wheel.M < 1)
        return std::string("M precisa ser pelo menos 1.");
    if (wheel.V > maxV)
        return "V não pode passar de " + std::to_string(maxV) + ".";
    return wheel;
}

namespace {

// The tickets of a wheel file; every bad line is reported and gives nothing.
std::optional<std::vector<TTicket>> ReadWheelFile(std::string_view name, int V, int K)
{
    const std::string path(name);
    const TInput in(name);
    if (!in)
        return std::nullopt;

    std::vector<TTicket> tickets;
    std::size_t errors = 0;
    TLineReader reader(in, MaxWheelLineLength);
    while (reader.Next()) {
        const TTicketLine line = reader.TooLong() ? TTicketLine(std::string("linha longa demais"))
                                                  : ParseTicketLine(reader.Line(), V, K);
        if (const auto* ticket = std::get_if<TTicket>(&line)) {
            tickets.push_back(*ticket);
        } else if (const auto* error = std::get_if<std::string>(&line)) {
            if (++errors <= MaxLineErrorsShown)
                Write(stderr, path + ":" + std::to_string(reader.Number()) + ": " + *error + "\n");
        }
    }
    if (std::ferror(in)) {
        std::fprintf(stderr, "matriz-cli: %s: %s\n", path.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    if (errors > MaxLineErrorsShown)
        std::fprintf(
            stderr, "%s: mais %zu linhas com erro\n", path.c_str(), errors - MaxLineErrorsShown);
    if (errors > 0)
        return std::nullopt;
    return tickets;
}

std::string FormatDuration(double seconds)
{
    const struct {
        double length;
        const char* unit;
    } units[]
        = { { 365.25 * 86400, "anos" }, { 86400, "dias" }, { 3600, "horas" }, { 60, "minutos" } };
    for (const auto& u : units)
        if (seconds >= 2 * u.length) {
            const double amount = seconds / u.length;
            char text[64];
            std::snprintf(text, sizeof text, amount < 1e9 ? "%.0f %s" : "%.2e %s", amount, u.unit);
            return text;
        }
    return std::to_string(static_cast<long>(std::ceil(seconds))) + " s";
}

// Ctrl+C during a check: the threads see it and stop where they are.
std::atomic<bool> g_interrupted = false;
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnInterrupt(int)
{
    g_interrupted.store(true);
}

class TInterruptGuard {
public:
    TInterruptGuard()
    {
        g_interrupted = false;
        struct sigaction action { };
        action.sa_handler = OnInterrupt;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &m_previous);
    }
    ~TInterruptGuard() { sigaction(SIGINT, &m_previous, nullptr); }

private:
    struct sigaction m_previous { };
};

// Percentage and time left on stderr while a check runs, where stderr is a terminal.
class TProgressLine {
public:
    TProgressLine(const std::atomic<std::uint64_t>& checked, TUInt128 draws)
    {
        if (!isatty(STDERR_FILENO))
            return;
        m_thread = std::jthread([this, &checked, draws](std::stop_token stop) {
            const auto start = std::chrono::steady_clock::now();
            std::unique_lock lock(m_mutex);
            for (;;) {
                m_wake.wait_for(lock, stop, std::chrono::milliseconds(500), [] { return false; });
                if (stop.stop_requested())
                    break;
                const double done
                    = static_cast<double>(checked.load()) / static_cast<double>(draws);
                const double elapsed
                    = std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
                          .count();
                const std::string left
                    = done > 0 ? FormatDuration(elapsed * (1 - done) / done) : "?";
                std::fprintf(stderr, "\r%5.1f%%  faltam cerca de %-20s", 100 * done, left.c_str());
            }
            std::fputs("\r\033[K", stderr);
        });
    }

private:
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::jthread m_thread; // last: stopped and joined first
};

} // namespace

int RunMirrorCommand(std::span<const std::string_view> args)
{
    const auto values = ReadIntegers(args.first(2));
    if (const auto* error = std::get_if<std::string>(&values))
        return Refuse(*error);
    const int V = std::get<std::vector<int>>(values)[0];
    const int K = std::get<std::vector<int>>(values)[1];
    if (V > MaxWheelNumbers)
        return Refuse("V não pode passar de " + std::to_string(MaxWheelNumbers) + ".");
    if (K < 1 || K > V - 1)
        return Refuse("K precisa estar entre 1 e V-1.");

    const auto tickets = ReadWheelFile(args.size() > 2 ? args[2] : "-", V, K);
    if (!tickets)
        return ExitBadInput;
    for (const TTicket& ticket : *tickets)
        Write(stdout, FormatTicket(Complement(ticket, V)) + "\n");
    return ExitAccepted;
}

int RunVerifyCommand(std::span<const std::string_view> args, bool force)
{
    const auto quadruple = ReadWheelQuadruple(args, MaxWheelNumbers);
    if (const auto* error = std::get_if<std::string>(&quadruple))
        return Refuse(*error);
    const TMatrixParams wheel = std::get<TMatrixParams>(quadruple);

    const auto tickets = ReadWheelFile(args.size() > 4 ? args[4] : "-", wheel.V, wheel.K);
    if (!tickets)
        return ExitBadInput;

    const TUInt128 draws = Binomial(wheel.V, wheel.M);
    if (draws > MaxDrawsUnforced && !force) {
        const double seconds = static_cast<double>(draws)
            * static_cast<double>(std::max<std::size_t>(tickets->size(), 1)) / ComparisonsPerSecond;
        return Refuse("C(" + std::to_string(wheel.V) + "," + std::to_string(wheel.M)
            + ") = " + FormatCount(draws) + " sorteios: a conferência levaria até cerca de "
            + FormatDuration(seconds) + ". Use --forcar para conferir assim mesmo.");
    }

    TCoverageReport report;
    {
        TInterruptGuard interrupt;
        std::atomic<std::uint64_t> checked = 0;
        TProgressLine progress(checked, draws);
        std::stop_source stop;
        std::jthread watch([&stop](std::stop_token done) {
            while (!done.stop_requested() && !g_interrupted.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (g_interrupted.load())
                stop.request_stop();
        });
        report = CheckCoverage(*tickets, wheel.V, wheel.T, wheel.M,
            { .threads = 0, .stop = stop.get_token(), .progress = [&checked](TUInt128 done) {
                 checked.store(static_cast<std::uint64_t>(done), std::memory_order_relaxed);
             } });
    }
    if (report.interrupted) {
        Write(stderr, "interrompido após " + FormatCount(report.checked) + " sorteios\n");
        return ExitInterrupted;
    }

    Write(stdout, "cartelas: " + std::to_string(tickets->size()) + "\n");
    Write(stdout, "sorteios conferidos: " + FormatCount(report.checked) + "\n");
    Write(stdout, "sorteios sem garantia: " + FormatCount(report.uncovered) + "\n");
    for (const TTicket& draw : report.firstUncovered)
        Write(stdout, "sem garantia: " + FormatTicket(draw) + "\n");
    Write(stdout, report.uncovered == 0 ? "garantia confirmada\n" : "garantia não confirmada\n");
    return report.uncovered == 0 ? ExitAccepted : ExitRejected;
}

int RunBoundsCommand(std::span<const std::string_view> args)
{
    const auto quadruple = ReadWheelQuadruple(args, MaxBoundNumbers);
    if (const auto* error = std::get_if<std::string>(&quadruple))
        return Refuse(*error);

    const TLowerBounds found = WheelLowerBounds(std::get<TMatrixParams>(quadruple));
    for (const TLowerBound& bound : found.bounds)
        Write(stdout, bound.kind + " " + FormatMatrix(bound.wheel) + ": " + bound.tickets + "\n");
    const TLowerBound& best = found.bounds[found.best];
    Write(stdout,
        "mínimo de cartelas ≥ " + best.tickets + " (" + best.kind + " " + FormatMatrix(best.wheel)
            + ")\n");
    return ExitAccepted;
}
