// SPDX-License-Identifier: MIT
#include "fechamentos/wheel_loading.h"

#include "wheels/counts.h"
#include "wheels/wheel_file.h"

#include <QFile>

#include <string_view>

namespace {

constexpr int LinesBetweenReports = 4096;

QString Grouped(std::uint64_t value)
{
    return QString::fromStdString(FormatCountGrouped(value));
}

QStringList BadLines(const TWheelReader& reader)
{
    QStringList errors;
    for (const TWheelReader::TBadLine& bad : reader.BadLinesShown())
        errors << QStringLiteral("linha %1: %2")
                      .arg(Grouped(bad.number), QString::fromStdString(bad.message));
    if (const std::string more = reader.MoreBadLines(); !more.empty())
        errors << QString::fromStdString(more);
    return errors;
}

} // namespace

TLoadedWheel LoadWheelFile(const QString& path, int V, int K, std::stop_token stop,
    const std::function<void(double)>& progress)
{
    TLoadedWheel loaded;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        loaded.failure
            = QStringLiteral("Não foi possível abrir %1: %2").arg(path, file.errorString());
        return loaded;
    }
    if (file.size() > MaxWheelFileBytes) {
        loaded.failure = QStringLiteral("%1 é grande demais para um fechamento.").arg(path);
        return loaded;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        loaded.failure
            = QStringLiteral("Não foi possível ler %1: %2").arg(path, file.errorString());
        return loaded;
    }
    // The lines as ReadWheelFileText splits them, with a stop and a report between them.
    std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    const double size = double(std::max<std::size_t>(text.size(), 1));
    TWheelReader reader(V, K);
    for (int line = 1; !text.empty(); ++line) {
        if (line % LinesBetweenReports == 0) {
            if (stop.stop_requested()) {
                loaded.stopped = true;
                return loaded;
            }
            if (progress)
                progress(1 - double(text.size()) / size);
        }
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view current = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (current.ends_with('\r'))
            current.remove_suffix(1);
        reader.Read(current.substr(0, MaxWheelLineLength), current.size() > MaxWheelLineLength);
    }
    loaded.errors = BadLines(reader);
    loaded.tickets = reader.TakeTickets();
    return loaded;
}
