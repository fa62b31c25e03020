#pragma once

#include "platform/Platform.h"
#include "support/Await.h"
#include "support/CoreRig.h"
#include "views/accounts/AccountsViews.h"
#include "views/accounts/SampleProvider.h"
#include "views/support/UiDriver.h"
#include "views/theme/ViewEngine.h"

/// The accounts pages over a real store with two games, Roblox and Minecraft.
struct AccountsRig {
    /// The system's keyring is one that can't be reached, as tests run without a session bus.
    enum class Keyring { Memory, System };

    explicit AccountsRig(Keyring keyring = Keyring::Memory);

    /// Each account is added a minute after the one before.
    Account add(const QString &gameId, const QString &username, Account::Status status = Account::Status::Valid);
    /// The user names of the rows on screen, from top to bottom.
    QString listed() const;
    [[nodiscard]] bool lists(const QString &usernames) const;
    /// Chooses an entry of an account's menu.
    void choose(const QString &title, const QString &entry);
    /// The entries of an account's menu.
    QString menuOf(const QString &title);
    void signIn(const QString &gameName, const QString &username);

    CoreRig core;
    platform::Platform platform = platform::makeNative();
    KeychainStore keychain;
    SampleProvider roblox{"Roblox", "manage"};
    SampleProvider minecraft{"Minecraft", std::nullopt};
    AccountStore store{core.folder.path(), core.settings, keychain, core.clock, {&roblox, &minecraft}};
    /// Minecraft is missing from the library, and so has no icon.
    Game game{{.id = "roblox", .name = "Roblox", .accent = Qt::green}, *platform.workspace};
    GameLibrary library{{&game}, *platform.workspace, *platform.desktop};
    ViewRegistry registry;
    AccountsViews views{store, library, core.clock, registry};
    AccountSelection selection;
    ViewEngine engine{core.http};
    UiDriver ui;
};
