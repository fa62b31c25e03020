/*
 * Works out which files of a list are missing from the disk, then fetches them in parallel lanes
 * and stores each on a background thread. `download` does the look first and hands its result to a
 * `Batch`, whose lanes take files from one shared counter and add to shared totals. The counters
 * and the first failure have no lock, so the lanes must resume on one thread; the work given to
 * `inBackground` touches none of them. Single documents go through `get`, without a lane or a
 * checksum.
 */
#include "minecraft/install/Downloader.h"

#include "core/Async.h"
#include "core/Log.h"
#include "minecraft/install/MinecraftInstallError.h"

#include <QSet>

#include <future>
#include <span>

using namespace Qt::StringLiterals;

namespace {

HttpRequest requestFor(const QUrl &url)
{
    return {.url = url, .idleTimeout = 60s};
}

void requireOk(const HttpResponse &response, const QString &name)
{
    if (response.status != 200)
        throw MinecraftInstallError::http(response.status, name);
}

QList<GameFile> absentOf(std::span<const GameFile> files, GameFile::Check check, const CancelToken &cancel)
{
    QList<GameFile> absent;
    for (const GameFile &file : files) {
        cancel.throwIfCancelled();
        if (file.isPresent(check))
            file.restoreMode();
        else
            absent << file;
    }
    return absent;
}

/// Each file that isn't in place yet, once, in the order given. A game has thousands, and each look waits for the file
/// system, so a few threads share them.
QList<GameFile> missingOf(const QList<GameFile> &files, GameFile::Check check, const CancelToken &cancel)
{
    constexpr qsizetype filesPerThread = 500;
    constexpr qsizetype mostThreads = 4;
    // At least one part, at most four: 499 files give 1, 1700 give 3, and 5000 would give 10 but
    // are held to 4.
    const qsizetype parts = std::clamp(files.size() / filesPerThread, qsizetype(1), mostThreads);
    const std::span<const GameFile> all(files.constData(), size_t(files.size()));
    const auto share = [&](qsizetype part) {
        // Multiplying before dividing leaves no gap and no overlap: 1700 files in 3 parts split at
        // 566 and 1133.
        const qsizetype from = files.size() * part / parts;
        return all.subspan(size_t(from), size_t(files.size() * (part + 1) / parts - from));
    };
    // Declared after all that the threads refer to: if the look below throws, the futures wait for
    // their threads as they are destroyed, while those references still hold.
    std::vector<std::future<QList<GameFile>>> looks;
    for (qsizetype part = 1; part < parts; ++part)
        looks.push_back(std::async(std::launch::async, [&, part] { return absentOf(share(part), check, cancel); }));
    QList<GameFile> absent = absentOf(share(0), check, cancel);
    for (std::future<QList<GameFile>> &look : looks)
        absent << look.get();

    QList<GameFile> missing;
    QSet<QString> taken;
    for (const GameFile &file : std::as_const(absent)) {
        // Two entries with one `dest` could otherwise be written by two lanes at once. The first
        // one wins.
        if (!taken.contains(file.dest)) {
            taken << file.dest;
            missing << file;
        }
    }
    return missing;
}

/// The files of one download, worked off by a few lanes that each fetch one file after another.
class Batch {
public:
    Batch(HTTP &http, QList<GameFile> files, const QString &label, InstallProgress progress)
        : m_http(http)
        , m_files(std::move(files))
        , m_status(u"Downloading %1…"_s.arg(label))
        , m_progress(std::move(progress))
    {
        for (const GameFile &file : m_files)
            m_totalBytes += double(file.size.value_or(0));
    }

    Task<> run(CancelToken cancel)
    {
        m_progress(m_status, 0);
        std::vector<Task<>> lanes;
        while (lanes.size() < Downloader::concurrency)
            lanes.push_back(lane(cancel));
        co_await whenAll(std::move(lanes), cancel);
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

private:
    /// A file is hashed and written while the lane's next one is on its way, so the network never waits for the disk.
    Task<> lane(CancelToken cancel)
    {
        std::optional<Task<>> storing;
        try {
            while (m_started < m_files.size() && !m_failure) {
                const GameFile &file = m_files.at(m_started++);
                // A failure in another lane ends this fetch through `m_stop`, while `store` gets
                // only `cancel`, so a body that has arrived can still be written.
                QByteArrayList pieces = co_await fetch(file, cancel | m_stop.token());
                if (storing)
                    co_await *storing;
                // The previous store has ended by now, so a lane holds at most two files, one
                // being stored and one arriving; 16 lanes hold 32 at most.
                storing.emplace(store(file, std::move(pieces), cancel));
            }
        } catch (const std::exception &) {
            fail(std::current_exception());
        } catch (const Cancelled &) { // NOLINT(bugprone-empty-catch): `run` tells why
        }
        // Reached after a failure too: the last store still uses this batch and has to end before
        // the lane does.
        if (storing)
            co_await *storing;
    }

    /// In pieces: joining a large body would hold up the main thread.
    Task<QByteArrayList> fetch(GameFile file, CancelToken cancel)
    {
        // A checksum would expose a changed body in `GameFile::store`; without one, the address
        // itself has to be secure.
        if (!file.sha1 && !Urls::isSecure(file.url))
            throw MinecraftInstallError::unverifiable(file.name());
        QByteArrayList pieces;
        const BodySink sink{
            .begin = [&](std::optional<qint64>) { pieces.clear(); },
            .write = [&](const QByteArray &piece) { pieces << piece; },
        };
        requireOk(co_await m_http.stream(requestFor(file.url), sink, cancel), file.name());
        co_return pieces;
    }

    Task<> store(GameFile file, QByteArrayList pieces, CancelToken cancel)
    {
        auto work = [file, pieces = std::move(pieces)]() mutable {
            // The pieces are given up with this statement, so the body isn't held twice while it
            // is hashed and written.
            const QByteArray body = std::exchange(pieces, {}).join();
            file.store(body);
            return body.size();
        };
        try {
            report(co_await inBackground(std::move(work), cancel));
        } catch (const std::exception &) {
            fail(std::current_exception());
        } catch (const Cancelled &) { // NOLINT(bugprone-empty-catch): `run` tells why
        }
    }

    void report(qsizetype bytes)
    {
        m_bytesDone += double(bytes);
        ++m_done;
        // Files of unknown size add nothing to the total but do add to the bytes done: a known 300
        // and an unknown 200 give 500/300, cut to 1.0. With no sizes at all the files are counted,
        // so 3 of 12 give 0.25.
        const double fraction = m_totalBytes > 1 ? m_bytesDone / m_totalBytes : double(m_done) / double(m_files.size());
        m_progress(m_status + u" %1/%2"_s.arg(m_done).arg(m_files.size()), std::min(fraction, 1.0));
    }

    void fail(const std::exception_ptr &failure)
    {
        if (!m_failure)
            m_failure = failure;
        m_stop.cancel();
    }

    HTTP &m_http;
    const QList<GameFile> m_files;
    QString m_status;
    InstallProgress m_progress;
    qsizetype m_started = 0;
    qsizetype m_done = 0;
    double m_bytesDone = 0;
    double m_totalBytes = 0;
    std::exception_ptr m_failure;
    CancelSource m_stop;
};

} // namespace

Downloader::Downloader(HTTP &http)
    : m_http(http)
{
}

Task<QByteArray> Downloader::get(QUrl url, QString name, CancelToken cancel)
{
    const HttpResponse response = co_await m_http.data(requestFor(url), cancel);
    requireOk(response, name);
    co_return response.body;
}

Task<> Downloader::download(QList<GameFile> files, QString label, GameFile::Check check, InstallProgress progress,
                            CancelToken cancel)
{
    const QList<GameFile> missing = co_await inBackground([=] { return missingOf(files, check, cancel); }, cancel);
    if (missing.isEmpty())
        co_return;
    Log::minecraft.info(u"Downloading %1 %2 files"_s.arg(QString::number(missing.size()), label));
    Batch batch(m_http, missing, label, std::move(progress));
    co_await batch.run(cancel);
}
