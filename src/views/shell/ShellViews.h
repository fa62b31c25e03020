#pragma once

#include "views/shell/AccountSwitcherModel.h"
#include "views/shell/GameDetailModel.h"
#include "views/shell/LibraryModel.h"
#include "views/shell/OrynSettingsModel.h"
#include "views/shell/WindowModel.h"
#include "views/theme/ViewRegistry.h"

/// Makes the shell's view-models, each owned by the item that asks for it.
class ShellViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppViews makes it")
    Q_PROPERTY(ViewRegistry *registry READ registry CONSTANT)
    Q_PROPERTY(WindowModel *window READ window CONSTANT)
    Q_PROPERTY(bool isMac READ isMac CONSTANT)

public:
    /// Registers the library home, the settings and the generic page for every game; a game's own page replaces that.
    ShellViews(const ShellServices &services, ViewRegistry &registry);

    ViewRegistry *registry() const { return &m_registry; }
    WindowModel *window() { return &m_window; }
    bool isMac() const { return m_services.system.kind == platform::System::Kind::MacOS; }

    Q_INVOKABLE LibraryModel *library(QObject *owner) const;
    Q_INVOKABLE OrynSettingsModel *settings(QObject *owner) const;
    Q_INVOKABLE AccountSwitcherModel *accountSwitcher(QObject *owner) const;
    /// For the selected game.
    Q_INVOKABLE GameDetailModel *gameDetail(QObject *owner) const;

private:
    ShellServices m_services;
    ViewRegistry &m_registry;
    WindowModel m_window;
};
