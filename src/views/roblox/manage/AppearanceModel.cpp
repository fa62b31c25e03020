#include "views/roblox/manage/AppearanceModel.h"

#include "core/Observable.h"
#include "core/Text.h"

using namespace Qt::StringLiterals;

namespace {

/// Roblox takes a moment to draw the new look.
constexpr Duration pauseBeforeReload = 2s;

} // namespace

void AppearanceModel::setType(const QString &type)
{
    if (type != m_look.type)
        start(change(std::bind_front(&AppearanceModel::runSetType, this, type)));
}

void AppearanceModel::takeOff(const QString &key)
{
    if (const auto item = recordWithKey(m_look.items, key))
        start(change(std::bind_front(&AppearanceModel::runTakeOff, this, *item, m_look.itemIds())));
}

void AppearanceModel::wear(const QString &key)
{
    if (const auto outfit = recordWithKey(m_outfits, key))
        start(change(std::bind_front(&AppearanceModel::runWear, this, *outfit)));
}

void AppearanceModel::copyFrom(const QString &key)
{
    const auto other = services().accounts.account(QUuid::fromString(key));
    if (const auto userId = other ? Text::integer(other->userId) : std::nullopt)
        start(change(std::bind_front(&AppearanceModel::runCopy, this, *userId, other->title())));
}

Task<> AppearanceModel::load(CancelToken cancel)
{
    const auto look =
        co_await loadWithCookie([&](const QString &cookie) { return avatar().look(cookie, cancel); }, cancel);
    if (!look)
        co_return;
    m_look = *look;
    m_loaded = true;
    show();

    m_icons = co_await avatar().assetIcons(look->itemIds(), cancel);
    show();

    const QString userId = session().account().userId;
    m_picture = (co_await avatar().bodyShot(userId, cancel)).value_or(QUrl());
    show();

    const auto fetchOutfits = [&](const QString &cookie) { return avatar().outfits(userId, cookie, cancel); };
    // A failure keeps those loaded before.
    if (const auto outfits = co_await loadWithCookie(fetchOutfits, cancel)) {
        m_outfits = *outfits;
        m_outfitsLoaded = true;
    }
    show();
}

void AppearanceModel::updateRows()
{
    QList<LookEntry> items;
    for (const RobloxAvatar::Item &item : std::as_const(m_look.items))
        items.append(
            {.key = QString::number(item.id), .name = item.name, .type = item.type, .picture = m_icons.value(item.id)});
    m_itemRows.setRows(items);

    QList<LookEntry> outfits;
    for (const RobloxAvatar::Outfit &outfit : std::as_const(m_outfits))
        outfits.append(
            {.key = QString::number(outfit.id), .name = outfit.name, .picture = outfit.thumbURL.value_or(QUrl())});
    m_outfitRows.setRows(outfits);

    QList<PersonEntry> others;
    for (const Account &other : session().others())
        others.append({.key = other.id.toString(), .title = other.title()});
    m_otherRows.setRows(others);
}

Task<> AppearanceModel::change(Change operation)
{
    publish(this, m_busy, true, &AppearanceModel::changed);
    if (const auto message = co_await withCookie(std::move(operation), lifetime())) {
        session().setNote(*message);
        co_await services().clock.sleep(pauseBeforeReload, lifetime());
        co_await reload(lifetime());
    }
    publish(this, m_busy, false, &AppearanceModel::changed);
}

Task<QString> AppearanceModel::runSetType(QString type, QString cookie)
{
    co_await avatar().setAvatarType(type, cookie, lifetime());
    co_await avatar().redraw(cookie, lifetime());
    co_return u"Body type set to %1."_s.arg(type);
}

Task<QString> AppearanceModel::runTakeOff(RobloxAvatar::Item item, QList<qint64> worn, QString cookie)
{
    worn.removeAll(item.id);
    co_await avatar().wear(worn, cookie, lifetime());
    co_await avatar().redraw(cookie, lifetime());
    co_return u"Took off %1."_s.arg(item.name);
}

Task<QString> AppearanceModel::runWear(RobloxAvatar::Outfit outfit, QString cookie)
{
    const RobloxAvatar::Look look = co_await avatar().outfit(outfit.id, cookie, lifetime());
    const qsizetype refused = co_await avatar().apply(look, cookie, lifetime());
    if (refused == 0)
        co_return u"Wearing %1."_s.arg(outfit.name);
    co_return u"Wearing %1; %2 item(s) skipped."_s.arg(outfit.name, QString::number(refused));
}

Task<QString> AppearanceModel::runCopy(qint64 userId, QString title, QString cookie)
{
    const RobloxAvatar::Look look = co_await avatar().look(userId, cookie, lifetime());
    const qsizetype refused = co_await avatar().apply(look, cookie, lifetime());
    if (refused == 0)
        co_return u"Copied %1's look."_s.arg(title);
    co_return u"Copied %1's look; %2 item(s) not owned by %3, skipped."_s.arg(title, QString::number(refused),
                                                                              session().account().title());
}
