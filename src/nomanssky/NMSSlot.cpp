/*
 * Derives everything about a save from its path alone: nothing is cached, so companion, date and
 * size are looked up on disk at each call.
 */
#include "nomanssky/NMSSlot.h"

#include "core/Files.h"
#include "core/Text.h"
#include "nomanssky/NMSFiles.h"

#include <QFileInfo>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr auto prefix = "save"_L1;
constexpr auto suffix = ".hg"_L1;

} // namespace

QList<NMSSlot> NMSSlot::list(const QString &folder)
{
    QList<NMSSlot> saves;
    for (const QString &file : NMSFiles::matching(folder, prefix + u"*"_s + suffix))
        saves.append({file});
    // Text order puts save10.hg before save2.hg, the number puts 2 first. A stable sort leaves
    // save.hg and save1.hg, both 1, in text order.
    std::ranges::stable_sort(saves, {}, &NMSSlot::number);
    return saves;
}

QString NMSSlot::name() const
{
    return QFileInfo(file).fileName();
}

QString NMSSlot::folder() const
{
    return QFileInfo(file).path();
}

QStringList NMSSlot::files() const
{
    const QString companion = folder() + "/mf_" + name();
    return Files::exists(companion) ? QStringList{file, companion} : QStringList{file};
}

int NMSSlot::number() const
{
    QString digits = name().mid(prefix.size());
    digits.chop(suffix.size());
    const auto value = Text::integer(digits);
    // "save12.hg" has lost its prefix and suffix by here, leaving "12". A number too large for int
    // also counts as 1.
    return value && std::in_range<int>(*value) ? int(*value) : 1;
}

std::optional<QDateTime> NMSSlot::modified() const
{
    const QDateTime time = QFileInfo(file).lastModified();
    return time.isValid() ? std::optional(time) : std::nullopt;
}

qint64 NMSSlot::size() const
{
    return QFileInfo(file).size();
}
