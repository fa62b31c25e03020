/*
 * Joins the sources that the card depends on into a few signals, and passes its actions to the
 * swarm store and the launcher. The field, the chosen accounts and the saved servers lead to
 * changed, the launcher to launcherChanged, and new activity rebuilds the suggestions. The actions
 * ask the field for its target when they are called and do nothing while it has none.
 */
#include "views/roblox/accounts/JoinModel.h"

using namespace Qt::StringLiterals;

JoinModel::JoinModel(const AccountsTabServices &services, const ChosenAccounts &chosen, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_chosen(chosen)
    , m_field(services.accounts, services.web.shareLinks, services.clock, this)
{
    connect(&m_field, &JoinField::changed, this, &JoinModel::changed);
    connect(&chosen, &ChosenAccounts::changed, this, &JoinModel::changed);
    // isSaved() can change while the field stays the same, when its server is saved or removed.
    connect(&services.swarms, &RobloxSwarmStore::serversChanged, this, &JoinModel::changed);
    connect(&services.launcher, &RobloxLauncher::statusChanged, this, &JoinModel::launcherChanged);
    connect(&services.launcher, &RobloxLauncher::queuedChanged, this, &JoinModel::launcherChanged);
    connect(&services.activity, &ActivityWatcher::currentChanged, this, &JoinModel::suggest);
    connect(&services.activity, &ActivityWatcher::historyChanged, this, &JoinModel::suggest);
    // The signals tell only of later changes, so the activity so far is read once here.
    suggest();
}

bool JoinModel::isPrivate() const
{
    const auto target = m_field.target();
    return target && target->isPrivate();
}

bool JoinModel::isSaved() const
{
    const auto target = m_field.target();
    return target && m_services.swarms.isSaved(*target);
}

QString JoinModel::launchText() const
{
    const qsizetype count = m_chosen.accounts().size();
    // None and one give the same text; 3 gives "Launch 3 accounts".
    return count < 2 ? "Launch account" : u"Launch %1 accounts"_s.arg(count);
}

QString JoinModel::launcherLine() const
{
    const QString status = m_services.launcher.status().value_or(QString());
    const qsizetype queued = m_services.launcher.queued();
    // A status "Starting" with 2 queued would read "Starting · 2 queued"; an empty queue adds
    // nothing.
    return queued == 0 ? status : status + u" · %1 queued"_s.arg(queued);
}

void JoinModel::save()
{
    if (const auto target = m_field.target())
        detach(m_services.swarms.saveServer(m_field.text(), *target, {}));
}

void JoinModel::launch()
{
    if (const auto target = m_field.target())
        m_services.launcher.launch(m_chosen.accounts(), *target);
}

void JoinModel::launchTogether()
{
    // Only the place is passed on, so a particular server in the target is dropped. That is why
    // showsTogether() is false for a private target.
    if (const auto target = m_field.target())
        m_services.launcher.launchTogether(m_chosen.accounts(), target->placeId);
}

void JoinModel::suggest()
{
    const ActivityWatcher &activity = m_services.activity;
    m_suggestions.setRows(JoinSuggestion::from(activity.current(), activity.history(), m_services.web.endpoints));
}
