// SPDX-License-Identifier: MIT
#pragma once

// The result of work run on the thread pool, taken on the window's thread.

#include <QFutureWatcher>
#include <QString>
#include <QUnhandledException>

#include <exception>
#include <optional>

// The progress bar's range for work that reports the share done.
inline constexpr int ProgressSteps = 1000;

// The work's result; an exception from the core (memory running out) stays on this side of the
// event loop and comes back as its text.
template<class T> std::optional<T> TakeResult(const QFutureWatcher<T>& watcher, QString& failure)
{
    try {
        try {
            return watcher.result();
        } catch (const QUnhandledException& e) {
            if (e.exception())
                std::rethrow_exception(e.exception());
            throw;
        }
    } catch (const std::exception& e) {
        failure = QString::fromLocal8Bit(e.what());
    } catch (...) {
        failure = QStringLiteral("erro desconhecido");
    }
    return std::nullopt;
}
