#include "views/nomanssky/NMSRows.h"

#include "views/theme/Format.h"

using namespace Qt::StringLiterals;

NMSSaveRow NMSSaveRow::of(const NMSSlot &save, const QDateTime &now)
{
    const auto modified = save.modified();
    return {.file = save.file,
            .symbol = save.isAutosave() ? "arrow.triangle.2.circlepath" : "square.and.arrow.down.fill",
            .title = u"Slot %1 · %2"_s.arg(save.slot()).arg(save.isAutosave() ? "Autosave" : "Manual save"),
            .detail = save.name() + " · " + Format::bytes(save.size()),
            .modified = modified ? Format::relative(*modified, now) : QString()};
}

NMSBackupRow NMSBackupRow::of(const NMSBackups::Entry &backup)
{
    return {.dir = backup.dir, .title = backup.saveName().value_or("?"), .detail = backup.name()};
}
