#pragma once

#include "core/Endpoints.h"
#include "core/HTTP.h"
#include "platform/CodeSignature.h"
#include "roblox/client/RobloxProcesses.h"
#include "roblox/web/RobloxPaths.h"

class QTemporaryFile;

/// Keeps the Roblox app on the published version while the client's own updater is switched off.
class RobloxUpdater {
public:
    using Status = std::function<void(const QString &)>;

    struct Dependencies {
        const RobloxPaths &paths;
        HTTP &http;
        const Endpoints &endpoints;
        const RobloxProcesses &processes;
        const platform::CodeSignature &signature;
        /// Makes one change to the app at a time.
        QThreadPool &appChanges;
    };

    RobloxUpdater(const Dependencies &dependencies, const QString &teamId);

    /// Does nothing while a client runs or the published version can't be learned. A failure after the download has
    /// begun is thrown, and the installed app is then untouched.
    Task<> updateIfNeeded(Status status, CancelToken cancel);

private:
    struct Version {
        QString version;
        QString clientVersionUpload;
    };

    Task<Version> published(CancelToken cancel);
    Task<std::shared_ptr<QTemporaryFile>> download(QString upload, CancelToken cancel);

    Dependencies m_use;
    platform::Publisher m_publisher;
};
