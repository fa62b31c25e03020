/*
 * Connects the settings page to the services that hold its values. The constructor asks for fresh
 * state and then ties the services' signals to the one changed() signal. Choices shown as chips
 * travel as label text and are turned back into presets here. Settings of alt windows are also
 * applied to the clients already open.
 */
#include "views/roblox/settings/RobloxSettingsModel.h"

#include "roblox/web/Roblox.h"
#include "views/roblox/settings/ChipLabels.h"

RobloxSettingsModel::RobloxSettingsModel(const RobloxSettingsServices &services, QObject *parent)
    : QObject(parent)
    , m_use(services)
    , m_canHandleLinks(services.desktop.canHandleLinks())
{
    // These come before the connections, so signals sent during the two calls aren't heard; a page
    // that reads its properties after construction sees the state they leave.
    m_use.launcher.refreshHandlerState();
    m_use.app.loginGuard.refreshAppLogin();

    // The fold makes one connection for each signal listed after the service. Any arguments of a
    // signal are dropped, as changed() takes none.
    const auto follow = [this](const auto &service, auto... notifications) {
        (connect(&service, notifications, this, &RobloxSettingsModel::changed), ...);
    };
    follow(m_use.launcher, &RobloxLauncher::isDefaultHandlerChanged, &RobloxLauncher::multiInstanceChanged,
           &RobloxLauncher::paceChanged);
    follow(m_use.app.flags, &FastFlagStore::settingsChanged);
    follow(m_use.app.loginGuard, &RobloxLoginGuard::appLoginChanged, &RobloxLoginGuard::protectingChanged);
    follow(m_use.discord, &DiscordPresence::settingsChanged);
    follow(m_use.activity, &ActivityWatcher::lookupRegionChanged);
    follow(m_use.accounts, &AccountStore::changed);
}

QString RobloxSettingsModel::linksHelp() const
{
    return m_canHandleLinks ? platform::wording().linkHandlerHelp : platform::wording().linkHandlerUnavailable;
}

QStringList RobloxSettingsModel::paces()
{
    return ChipLabels::of(allPaces, paceLabel);
}

void RobloxSettingsModel::setPace(const QString &label)
{
    // Uses the same values and label function as paces(), so a label from that list leads back to
    // its pace.
    m_use.launcher.setPace(ChipLabels::choice(allPaces, paceLabel, label));
}

QStringList RobloxSettingsModel::altWindows()
{
    return ChipLabels::of(RobloxWindowSizer::allPresets, RobloxWindowSizer::label);
}

void RobloxSettingsModel::setAltWindow(const QString &label)
{
    m_use.app.sizer.setPreset(ChipLabels::choice(RobloxWindowSizer::allPresets, RobloxWindowSizer::label, label));
    // Comes after the new preset is stored, as applying it to open clients needs the new value.
    retuneAlts();
}

void RobloxSettingsModel::setAltBackground(bool on)
{
    m_use.app.tuner.setBackground(on);
    retuneAlts();
}

// Emits changed() itself, because the constructor follows no signal of the sizer or the tuner. A
// new setter for either has to end here too, or the page would keep showing the old value.
void RobloxSettingsModel::retuneAlts()
{
    m_use.app.tuner.applyToOpen(m_use.accounts);
    emit changed();
}

QString RobloxSettingsModel::appLoginTitle() const
{
    const auto &login = m_use.app.loginGuard.appLogin();
    return login ? "Roblox app is signed in as @" + login->username : QString("Roblox app isn't signed in");
}

bool RobloxSettingsModel::appLoginIsAlt() const
{
    const auto &login = m_use.app.loginGuard.appLogin();
    // Compares user ids, not names. Without an app login the answer is false and the alts aren't
    // searched.
    return login && std::ranges::any_of(m_use.accounts.alts(Roblox::gameId), [&](const Account &alt) {
               return alt.userId == login->userId;
           });
}
