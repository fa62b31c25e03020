// Installs a version whose assets are as many and as large as those of Minecraft 1.18, from a server that takes 20 ms
// over each file. The sizes come from the real index in ORYN_SERVICE_DATA; without it, from a summary of that index.

#include "core/Files.h"
#include "minecraft/install/MinecraftInstaller.h"
#include "standins/mojang/MojangStandIn.h"
#include "support/Await.h"
#include "support/Figures.h"
#include "support/Scratch.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Also names the asset index on disk, so secondsToStatAndParse looks for indexes/1.20.1.json.
constexpr char version[] = "1.20.1";
constexpr double frame = 1.0 / 60;

QList<qint64> objectSizes()
{
    QList<qint64> sizes;
    if (const auto real = Files::read(qEnvironmentVariable("ORYN_SERVICE_DATA") + "/mojang/asset-indexes/1.18.json")) {
        for (const MCAssetIndex::Object &object : MCAssetIndex::fromJson(StrictJson::parse(*real)).objects)
            sizes << object.size;
        return sizes;
    }
    std::fputs("    ORYN_SERVICE_DATA has no 1.18 index, so the sizes are approximate\n", stderr);
    // Pairs of file count and size in bytes. They add up to 3,071 files and about 470 MB, of which
    // the 21 files in the last two pairs hold about 233 MB.
    constexpr std::pair<int, qint64> summary[] = {{1268, 10'000},  {1393, 28'000},   {166, 124'000}, {186, 466'000},
                                                  {37, 2'086'000}, {18, 10'013'000}, {3, 17'715'000}};
    for (const auto &[count, size] : summary)
        sizes << QList<qint64>(count, size);
    // Unshuffled, the large files of the summary would all come last. The fixed seed gives the
    // same order on every run.
    std::ranges::shuffle(sizes, QRandomGenerator(1));
    return sizes;
}

/// Mojang, on a thread of its own, so that its work counts for neither side and stalls nobody.
class Server {
public:
    Server()
    {
        m_context.moveToThread(&m_thread);
        m_thread.start();
        // Blocks until start() has returned on the other thread, so this one can then read
        // endpoints and objects without a lock. The thread has to be running first, or the call
        // would never return.
        QMetaObject::invokeMethod(&m_context, [this] { start(); }, Qt::BlockingQueuedConnection);
    }

    ~Server()
    {
        QMetaObject::invokeMethod(&m_context, [this] { m_mojang.reset(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    Endpoints endpoints;
    /// "ab/ab12…"
    QStringList objects;

private:
    void start()
    {
        QMap<QString, QByteArray> assets;
        QRandomGenerator random(1);
        for (const qint64 size : objectSizes()) {
            QByteArray content(size, Qt::Uninitialized);
            // Random bytes give each file a hash of its own, and with it a path of its own.
            std::ranges::generate(content, [&] { return char(random()); });
            // The map's size before the insertion serves as a running number, padded to 24 digits,
            // so no name comes twice.
            assets.insert(u"minecraft/sounds/%1.ogg"_s.arg(assets.size(), 24, 10, QChar('0')), content);
            const QString hash = sha1Text(content);
            objects << hash.first(2) + '/' + hash;
        }
        m_mojang.emplace();
        m_mojang->setAssets(version, assets);
        m_mojang->files.setDelay(20ms);
        m_mojang->attach(endpoints);
    }

    QThread m_thread;
    QObject m_context;
    std::optional<MojangStandIn> m_mojang;
};

// Fetches the same objects into a new folder on each call. Only curl's run is timed, not the
// writing of its list.
double secondsForCurl(const Server &server)
{
    const QTemporaryDir folder;
    const QString service = server.endpoints.base(Service::MojangAssets);
    QString list;
    for (const QString &object : server.objects)
        list += u"url = \"%1/%2\"\noutput = \"%3/%2\"\n"_s.arg(service, object, folder.path());
    writeFile(folder.filePath("list"), list.toUtf8());

    // Sixteen at a time, 3,071 files at 20 ms each need at least 3.8 s, whoever fetches them.
    // "--create-dirs" makes the two-character folders, and "--fail" turns an HTTP error into a
    // failed run.
    const QStringList arguments{"--parallel", "--parallel-max", "16",       "--no-progress-meter",
                                "--fail",     "--create-dirs",  "--config", folder.filePath("list")};
    return secondsFor([&] {
        if (QProcess::execute("curl", arguments) != 0)
            qFatal("curl failed.");
    });
}

/// An installer over an empty folder, with connections of its own.
struct Installation {
    explicit Installation(const Server &server)
        : installer(http, server.endpoints, paths, MinecraftHost::of({.architecture = "x86_64"}))
    {
    }

    // Can run repeatedly on one object: the first call fills the folder, later ones find it
    // filled. longestStall is never reset, so it covers all the calls.
    double secondsToPrepare()
    {
        QElapsedTimer sinceTurn;
        QTimer turn;
        // The timer fires only when the event loop gets a turn. If a piece of work holds the
        // thread for 40 ms, the next timeout comes late and records about 0.04 s.
        QObject::connect(&turn, &QTimer::timeout,
                         [&] { longestStall = std::max(longestStall, double(sinceTurn.restart()) / 1000); });
        sinceTurn.start();
        turn.start(1ms);
        return secondsFor([&] { awaited(installer.prepare(version, folder.path(), [](auto...) {}, {})); });
    }

    QTemporaryDir folder;
    MinecraftPaths paths{folder.path()};
    SystemClock clock;
    HTTP http{clock};
    // Built from http and paths, so it must stay declared after them.
    MinecraftInstaller installer;
    double longestStall = 0;
};

// The least work that could confirm an installation: parse the index and stat each object. The
// paths are encoded before the clock starts. A missing file ends the benchmark, so this also
// checks what the installer left behind.
double secondsToStatAndParse(const Server &server, const MinecraftPaths &paths)
{
    QByteArrayList files;
    for (const QString &object : server.objects)
        files << QFile::encodeName(paths.assets() + "/objects/" + object);
    return secondsFor([&] {
        const QByteArray index = contentOf(paths.assets() + "/indexes/" + version + ".json");
        struct stat info{};
        const auto exists = [&](const QByteArray &file) { return stat(file.constData(), &info) == 0; };
        if (QJsonDocument::fromJson(index).isNull() || !std::ranges::all_of(files, exists))
            qFatal("The installation is incomplete.");
    });
}

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const LogStore log;
    const Server server;
    Figures figures;

    std::optional<Installation> last;
    double longestStall = 0;
    const auto coldInstall = [&] {
        // emplace() first destroys the previous installation with its folder and connections, so
        // each round starts cold. The one from the last round stays for the warm runs.
        const double seconds = last.emplace(server).secondsToPrepare();
        // Saved here because the next emplace() discards the object that holds it.
        longestStall = std::max(longestStall, last->longestStall);
        return seconds;
    };
    const QList<double> cold = medians(3, {coldInstall, [&] { return secondsForCurl(server); }});
    figures.report("install-cold", cold[0], cold[1], 1.15);

    // Must follow the cold rounds, which leave `last` filled and complete.
    const QList<double> warm = medians(
        21, {[&] { return last->secondsToPrepare(); }, [&] { return secondsToStatAndParse(server, last->paths); }});
    figures.report("install-warm", warm[0], warm[1], 3);
    // last->longestStall now includes the warm runs too. The limit of 3 frames is 50 ms.
    figures.report("install-stall", std::max(longestStall, last->longestStall), frame, 3);
    return figures.exitCode();
}
