#include "views/roblox/settings/AntiAFKModel.h"

#include "platform/Wording.h"
#include "views/roblox/settings/ChipLabels.h"
#include "views/theme/Format.h"

using namespace Qt::StringLiterals;

AntiAFKModel::AntiAFKModel(const RobloxSettingsServices &services, QObject *parent)
    : QObject(parent)
    , m_use(services)
{
    connect(&m_use.antiAFK, &RobloxAntiAFK::changed, this, &AntiAFKModel::changed);
    connect(&m_use.rejoiner, &RobloxRejoiner::enabledChanged, this, &AntiAFKModel::changed);
    connect(&m_use.rejoiner, &RobloxRejoiner::lastEventChanged, this, &AntiAFKModel::changed);
}

QStringList AntiAFKModel::nudges()
{
    return ChipLabels::of(RobloxAntiAFK::allNudges, RobloxAntiAFK::label);
}

void AntiAFKModel::setNudge(const QString &label)
{
    m_use.antiAFK.setNudge(ChipLabels::choice(RobloxAntiAFK::allNudges, RobloxAntiAFK::label, label));
}

QString AntiAFKModel::rejoinHelp() const
{
    return m_use.rejoiner.lastEvent().value_or(
        "When a server disconnects an account, close that window and send it back. Private servers rejoin via their "
        "saved link; Spread groups never land in a groupmate's server.");
}

QString AntiAFKModel::trustTitle() const
{
    return trusted() ? platform::wording().accessibilityAllowed : platform::wording().accessibilityNeeded;
}

QString AntiAFKModel::afkStatus() const
{
    if (!trusted())
        return platform::wording().accessibilityForAntiAFK;
    const auto &last = m_use.antiAFK.lastNudgeAt();
    return last ? u"Last nudge %1."_s.arg(Format::relative(*last, m_use.clock.now())) : u"No nudge sent yet."_s;
}

QString AntiAFKModel::watching() const
{
    const int windows = m_use.antiAFK.watching();
    return windows > 0 ? u"Watching %1"_s.arg(windows) : u"Idle"_s;
}

void AntiAFKModel::allow()
{
    m_use.antiAFK.requestTrust(true);
    m_use.desktop.openSettings(platform::SettingsPane::Accessibility);
}
