#pragma once

#include <QUrl>
#include <optional>

/// One file that an installation needs. Its functions block, so they belong on a worker thread.
struct GameFile {
    /// How a file that is already there is judged.
    enum class Check { Size, Content };

    QUrl url;
    QString dest;
    std::optional<QString> sha1;
    std::optional<qint64> size;
    bool executable = false;

    QString name() const;
    /// Whether what lies at `dest` can be kept. A file that can't be read can't.
    bool isPresent(Check check) const;
    /// Checks a downloaded body and puts it at `dest` in one step. Whatever fails leaves `dest` as it was.
    void store(const QByteArray &body) const;
    /// Makes a file that is present executable again, if it should be.
    void restoreMode() const;
};

/// 40 lower-case hexadecimal digits.
QString sha1Of(const QByteArray &bytes);
/// Nothing for a file that can't be read. Blocks.
std::optional<QString> sha1OfFile(const QString &path);
