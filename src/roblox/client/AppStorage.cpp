/*
 * Takes a JSON object apart into its outermost names and values and joins them again without
 * rewriting them. `parse` has the bytes checked before `outermostPieces` scans them, as the
 * scanner has no bounds check of its own. Names are decoded once for lookup, values only when
 * `text` asks.
 */
#include "roblox/client/AppStorage.h"

#include "core/LenientJson.h"

#include <QByteArrayList>

namespace {

std::optional<QString> decodedText(const QByteArray &written)
{
    // The value is wrapped into a list of one and read back as its first item: "a" becomes ["a"].
    return LenientJson::parse('[' + written + ']').at(0).text();
}

/// The names and values of a valid JSON object, in turn.
QByteArrayList outermostPieces(const QByteArray &object)
{
    QByteArrayList pieces;
    qsizetype start = object.indexOf('{') + 1;
    int depth = 1;
    bool inText = false;
    // Only separators at depth 1 end a piece. {"a":[1,2],"b":3} gives "a", [1,2], "b" and 3: the
    // comma in the list lies at depth 2, and the last brace brings the depth to 0 and closes the
    // final piece.
    for (qsizetype i = start; depth > 0; ++i) {
        const char c = object.at(i);
        if (inText) {
            inText = c != '"';
            // Skips the character after a backslash, so an escaped quote doesn't end the text.
            i += c == '\\';
            continue;
        }
        inText = c == '"';
        depth += (c == '{' || c == '[') - (c == '}' || c == ']');
        if (depth == 0 || (depth == 1 && (c == ':' || c == ','))) {
            pieces << object.sliced(start, i - start).trimmed();
            start = i + 1;
        }
    }
    return pieces;
}

} // namespace

std::optional<AppStorage> AppStorage::parse(const QByteArray &bytes)
{
    if (!LenientJson::parse(bytes).isObject())
        return std::nullopt;
    const QByteArrayList pieces = outermostPieces(bytes);
    AppStorage storage;
    // An empty object yields a single empty piece, which has no partner and is left out.
    for (qsizetype i = 0; i + 1 < pieces.size(); i += 2) {
        storage.m_entries << Entry{.name = decodedText(pieces[i]).value_or(QString()),
                                   .writtenName = pieces[i],
                                   .writtenValue = pieces[i + 1]};
    }
    return storage;
}

QByteArray AppStorage::toJson() const
{
    QByteArrayList members;
    for (const Entry &entry : m_entries)
        members << entry.writtenName + ':' + entry.writtenValue;
    return '{' + members.join(',') + '}';
}

std::optional<QString> AppStorage::description(const QString &name) const
{
    const Entry *entry = find(name);
    return entry ? std::optional(text(name).value_or(QString::fromUtf8(entry->writtenValue))) : std::nullopt;
}

std::optional<QString> AppStorage::text(const QString &name) const
{
    const Entry *entry = find(name);
    return entry ? decodedText(entry->writtenValue) : std::nullopt;
}

void AppStorage::copyEntry(const QString &name, const AppStorage &other)
{
    // Removes every entry of that name, duplicates included; the copy goes to the end, so the
    // order of entries may change.
    m_entries.removeIf([&](const Entry &entry) { return entry.name == name; });
    if (const Entry *entry = other.find(name))
        m_entries << *entry;
}

const AppStorage::Entry *AppStorage::find(const QString &name) const
{
    // The first of several equal names wins. The pointer holds only until `m_entries` changes.
    const auto entry = std::ranges::find(m_entries, name, &Entry::name);
    return entry == m_entries.end() ? nullptr : &*entry;
}
