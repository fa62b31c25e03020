/*
 * Reads the mod files and the applied count in a coroutine and shows them as rows with icons. This
 * happens on construction, on request and when a change finishes. The start of a change only emits
 * changed(), so that the page reads applying and removing again.
 */
#include "views/roblox/settings/ModsModel.h"

#include <QFileInfo>

namespace {

// Only the last suffix counts, in any case: "sounds/step.OGG" gives "ogg" and so the speaker. A
// file without a suffix gets "doc".
QString icon(const QString &path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (QStringList{"ogg", "mp3", "wav"}.contains(extension))
        return "speaker.wave.2";
    if (QStringList{"ttf", "otf", "json"}.contains(extension))
        return "textformat";
    if (QStringList{"png", "jpg", "dds", "ktx"}.contains(extension))
        return "photo";
    return "doc";
}

} // namespace

ModsModel::ModsModel(const RobloxApp &app, ModChanges &changes, platform::Desktop &desktop, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_changes(changes)
    , m_desktop(desktop)
    , m_mods(icon)
{
    connect(&changes, &ModChanges::started, this, &ModsModel::changed);
    connect(&changes, &ModChanges::finished, this, &ModsModel::refresh);
    refresh();
}

void ModsModel::refresh()
{
    m_app.mods.ensureFolder();
    detach(load(m_load.next()));
}

Task<> ModsModel::load(CancelToken cancel)
{
    const QStringList mods = co_await m_app.mods.availableMods(cancel);
    // Nothing is awaited after this, so the count, the names and the loaded mark change together,
    // before changed() is emitted.
    m_applied = int(co_await m_app.mods.appliedCount(cancel));
    m_loaded = true;
    m_mods.setNames(mods);
    emit changed();
}

void ModsModel::openFolder()
{
    // The folder may have been deleted since the last refresh.
    m_app.mods.ensureFolder();
    m_desktop.openPath(m_app.mods.folder());
}

void ModsModel::browseResources()
{
    // Without a known app path there is nothing to open, and the call does nothing.
    if (const auto app = m_app.paths.app())
        m_desktop.openPath(*app + "/Contents/Resources");
}
