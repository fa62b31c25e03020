#pragma once

#include "core/HTTP.h"
#include "minecraft/install/GameFile.h"

/// Hears what an installation is doing, and how far along it is where that can be measured.
using InstallProgress = std::function<void(const QString &status, std::optional<double> fraction)>;

/// Fetches the installer's documents and files. Any status but 200 is thrown as `MinecraftInstallError`.
class Downloader {
public:
    /// The most requests that one `download` has in flight.
    static constexpr int concurrency = 16;

    explicit Downloader(HTTP &http);

    /// `name` says in an error what was asked for.
    Task<QByteArray> get(QUrl url, QString name, CancelToken cancel);

    /// Fetches the files that aren't there yet. The first failure ends the rest; what was stored until then stays.
    Task<> download(QList<GameFile> files, QString label, GameFile::Check check, InstallProgress progress,
                    CancelToken cancel);

private:
    HTTP &m_http;
};
