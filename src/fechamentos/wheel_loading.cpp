// SPDX-License-Identifier: MIT
#include "fechamentos/wheel_loading.h"

#include "fechamentos/wheel_text.h"
#include "wheels/wheel_file.h"

#include <QFile>
#include <QFileInfo>

#include <string_view>

TLoadedWheel LoadWheelFile(const QString& path, int V, int K, std::stop_token stop,
    const std::function<void(double)>& progress)
{
    TLoadedWheel loaded;
    QFile file(path);
    if (!QFileInfo(path).isFile()) { // a pipe or a device would never end, or never fit
        loaded.failure = QStringLiteral("%1 não é um arquivo de fechamento.").arg(path);
        return loaded;
    }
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
    std::optional<TWheelReader> reader = ReadWheelFileText(
        std::string_view(bytes.constData(), std::size_t(bytes.size())), V, K, stop, progress);
    if (!reader) {
        loaded.stopped = true;
        return loaded;
    }
    loaded.errors = BadLineTexts(*reader);
    loaded.dezenas = reader->Dezenas();
    loaded.tickets = reader->TakeTickets();
    return loaded;
}
