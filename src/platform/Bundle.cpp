/*
 * Reads a bundle's Info.plist through libplist and exchanges one bundle for another. Reading turns
 * failures into absent values, while replacing throws them.
 */
#include "platform/Bundle.h"

#include "platform/Native.h"

#include <QFile>
#include <QScopeGuard>
#include <filesystem>
#include <plist/plist.h>

namespace fs = std::filesystem;

namespace platform::Bundle {

namespace {

plist_t parse(const QByteArray &bytes)
{
    // Unlike plist_from_memory, these two have kept their arguments across libplist's versions.
    plist_t root = nullptr;
    // Binary lists begin with this mark; the rest is tried as XML. `root` stays null when parsing
    // fails.
    if (bytes.startsWith("bplist"))
        plist_from_bin(bytes.constData(), uint32_t(bytes.size()), &root);
    else
        plist_from_xml(bytes.constData(), uint32_t(bytes.size()), &root);
    return root;
}

std::optional<QString> text(plist_t dictionary, const char *key)
{
    // A missing key gives a null node, whose type isn't PLIST_STRING either.
    plist_t value = plist_dict_get_item(dictionary, key);
    if (plist_get_node_type(value) != PLIST_STRING)
        return std::nullopt;
    return QString::fromUtf8(plist_get_string_ptr(value, nullptr));
}

std::optional<QString> fileIn(const QString &folder, const std::optional<QString> &name)
{
    // The name must stay inside `folder`: "../other" gives nothing.
    if (!name || name->isEmpty() || name->contains('/'))
        return std::nullopt;
    return folder + '/' + *name;
}

std::error_code swapPlaces(const fs::path &first, const fs::path &second)
{
    return {native::exchange(first.c_str(), second.c_str()) == 0 ? 0 : errno, std::generic_category()};
}

void discard(const fs::path &path)
{
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

} // namespace

Info info(const QString &bundle)
{
    QFile file(bundle + "/Contents/Info.plist");
    plist_t root = file.open(QIODevice::ReadOnly) ? parse(file.readAll()) : nullptr;
    if (!root)
        return {};
    // Runs after the returned `Info` is built, whose texts are copies and so outlive the tree.
    const auto release = qScopeGuard([root] { plist_free(root); });
    if (plist_get_node_type(root) != PLIST_DICT)
        return {};
    return {
        .identifier = text(root, "CFBundleIdentifier"),
        .version = text(root, "CFBundleShortVersionString"),
        .executable = fileIn(bundle + "/Contents/MacOS", text(root, "CFBundleExecutable")),
        .icon = fileIn(bundle + "/Contents/Resources", text(root, "CFBundleIconFile")),
    };
}

void replace(const QString &installed, const QString &replacement, const QString &staged)
{
    // Follows links, so that the bundle itself is exchanged and not a link to it. Throws when
    // `installed` doesn't exist.
    const fs::path target = fs::canonical(installed.toStdString());
    const fs::path source = replacement.toStdString();

    std::error_code error = swapPlaces(target, source);
    // An exchange works only within one volume, so the copy is made on the target's own first.
    if (error == std::errc::cross_device_link) {
        const fs::path copy = staged.toStdString();
        fs::copy(source, copy, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
        if (!error)
            error = swapPlaces(target, copy);
        // Holds the old bundle after a successful exchange, otherwise a whole or partial copy;
        // neither is needed.
        discard(copy);
    }
    if (error)
        throw std::system_error(error, "Couldn't replace " + target.filename().string());
    // Now the old bundle, or after a detour through `staged` the replacement that was copied.
    // Failing to delete it isn't reported.
    discard(source);
}

} // namespace platform::Bundle
