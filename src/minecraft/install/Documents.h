#pragma once

#include "core/Async.h"
#include "core/Files.h"
#include "core/StrictJson.h"
#include "minecraft/install/Downloader.h"

/// The installer's small files: JSON documents kept as they were received, and markers.
namespace Documents {

template <typename T>
using Decode = T (*)(const StrictJson &);

/// Nothing for a file that is missing or can't be read. Blocks.
std::optional<QByteArray> bytes(const QString &path);

/// Keeps a copy to fall back on, if that is possible. Blocks.
void keepCopy(const QString &path, const QByteArray &body);

/// Nothing for a file that is missing or doesn't decode. Blocks.
template <typename T>
std::optional<T> stored(const QString &path, Decode<T> decode)
{
    try {
        return decode(StrictJson::parse(bytes(path).value_or(QByteArray())));
    } catch (const DecodeError &) {
        return std::nullopt;
    }
}

/// A file that was just downloaded or found present. One that doesn't decode is removed, so that the next attempt
/// fetches it again, and its error is thrown. Blocks.
template <typename T>
T downloaded(const QString &path, Decode<T> decode)
{
    try {
        return decode(StrictJson::parse(Files::read(path).value_or(QByteArray())));
    } catch (const DecodeError &) {
        Files::remove(path);
        throw;
    }
}

/// The document that `answer` yields, which is then kept at `cache`. When it fails or doesn't decode, the one that
/// was kept last; without that the failure is thrown.
template <typename T>
Task<T> freshOrCached(Task<QByteArray> answer, QString cache, Decode<T> decode, CancelToken cancel)
{
    std::exception_ptr failure;
    try {
        const QByteArray body = co_await answer;
        co_return co_await inBackground(
            [=] {
                T document = decode(StrictJson::parse(body));
                keepCopy(cache, body);
                return document;
            },
            cancel);
    } catch (const std::exception &) {
        failure = std::current_exception();
    }
    if (auto cached = co_await inBackground([=] { return stored(cache, decode); }, cancel))
        co_return std::move(*cached);
    std::rethrow_exception(failure);
}

} // namespace Documents
