#pragma once

#include "core/Endpoints.h"
#include "standins/http/StandInServer.h"

#include <QJsonArray>
#include <QJsonObject>

/// The Modrinth catalogue with its file and icon downloads.
class ModrinthStandIn {
public:
    struct Project {
        /// Also its slug.
        QString id;
        QString title;
        QString description = "A mod.";
        QString author = "someone";
        qint64 downloads = 0;
        bool hasIcon = true;
    };

    struct Version {
        QString project;
        QString number = "1.0";
        /// Each made by `needs`.
        QJsonArray dependencies;
        QString type = "release";
        QStringList games = {"1.20.1"};
        QStringList loaders = {"fabric"};
        /// When empty, the version's id and ".jar".
        QString filename;
        /// The digests that are published.
        QStringList algorithms = {"sha1", "sha512"};

        QString id() const { return project + '-' + number; }
        QByteArray bytes() const { return "The classes of " + id().toUtf8(); }
    };

    ModrinthStandIn();

    void attach(Endpoints &endpoints) const { endpoints.setBase(Service::Modrinth, server.base()); }

    void add(const Project &project) { m_projects << project; }
    /// Makes it its project's newest. A project that is new is added, titled with its id in capitals.
    Version publish(const Version &version);
    /// A dependency. An empty id is published as null.
    static QJsonObject needs(const QString &project, const QString &version = {}, const QString &type = "required");

    /// Files lie below "/data/", by version id.
    StandInServer server;

private:
    QList<Version> versionsOf(const QString &project, const QStringList &loaders, const QStringList &games) const;
    QJsonObject summary(const Project &project) const;
    QJsonObject toJson(const Version &version) const;

    Reply search(const ServedRequest &request) const;
    Reply projects(const ServedRequest &request) const;
    Reply projectVersions(const ServedRequest &request) const;
    Reply byHash(bool newest, const ServedRequest &request) const;

    QList<Project> m_projects;
    /// The newest first.
    QList<Version> m_versions;
};
