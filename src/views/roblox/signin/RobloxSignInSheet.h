#pragma once

#include "roblox/home/RobloxSignInModel.h"
#include "views/theme/SignInRequest.h"

#include <QQuickItem>

/// Joins one sign-in to its web view and to whoever asked for it.
class RobloxSignInSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("RobloxSignInViews makes it")
    Q_PROPERTY(bool verifying READ isVerifying NOTIFY changed)
    Q_PROPERTY(QString footer READ footer NOTIFY changed)
    /// Why there is no page; empty when there is one.
    Q_PROPERTY(QString browserFailure READ browserFailure NOTIFY changed)

public:
    RobloxSignInSheet(std::unique_ptr<RobloxSignInModel> model, SignInRequest &request, QString pluginFolder,
                      QObject *parent);

    bool isVerifying() const;
    QString footer() const;
    const QString &browserFailure() const { return m_browserFailure; }

    /// The first call in a process loads the web engine.
    Q_INVOKABLE void showLoginPage(QQuickItem *area);

signals:
    void changed();

private:
    std::unique_ptr<RobloxSignInModel> m_model;
    QString m_pluginFolder;
    QString m_browserFailure;
    std::unique_ptr<QObject> m_webView;
};
