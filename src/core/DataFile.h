#pragma once

#include "core/Files.h"
#include "core/SaveFailures.h"
#include "core/StrictJson.h"

/// One JSON file that a store reads whole and writes whole.
///
/// A store starts empty when its file is unreadable, and its next save would destroy what might still be rescued. So
/// such a file is first moved aside, and for as long as that fails this object refuses to save.
class DataFile {
public:
    enum class Style {
        Compact,
        Pretty,
        /// Pretty, with every slash in a text written as "\/": the form in which swarms.json is kept.
        PrettyEscapingSlashes,
    };

    /// Far above what any store of Oryn's writes, which is a few hundred kilobytes at most, and small enough that a
    /// store that loads a file of this size still holds up the start for less than a second.
    static constexpr qint64 usualLargest = 16 << 20;

    /// A failed save is told to `failures`, when given. A file larger than `largest` bytes is none of Oryn's: it is
    /// set aside unread, as an unreadable one is.
    explicit DataFile(QString path, Style style = Style::Compact, SaveFailures *failures = nullptr,
                      qint64 largest = usualLargest);

    const QString &path() const { return m_path; }
    qint64 largest() const { return m_largest; }

    /// What `decode` makes of the file's `StrictJson`; nothing when the file is missing or unreadable.
    template <typename Decode>
    auto load(Decode decode)
    {
        std::optional<std::invoke_result_t<Decode, const StrictJson &>> value;
        read([&](const StrictJson &json) { value = std::invoke(decode, json); });
        return value;
    }

    /// A file that is a list of `decodeElement`'s values; empty when it is missing or unreadable.
    template <typename Decode>
    auto loadList(Decode decodeElement)
    {
        using List = QList<std::invoke_result_t<Decode, const StrictJson &>>;
        return load([&](const StrictJson &json) { return json.list(decodeElement); }).value_or(List());
    }

    /// Replaces the file with an object or a list, and says whether it did. A failure is logged and reported, and
    /// leaves the old file whole; the caller either keeps its change for its next save or takes it back.
    bool save(const QJsonValue &value);
    /// The same for a caller that can't go on without the save and reports it itself: the failure is thrown.
    void saveOrThrow(const QJsonValue &value);

    /// Moves the file aside under the name that an unreadable one gets, for a caller that finds it wrong though it
    /// reads well, and yields that name; nothing when it can't be moved.
    std::optional<QString> quarantine() const;

private:
    void read(const std::function<void(const StrictJson &)> &decode);

    /// Throws once the folder that the file was first found in is no longer at its path.
    void refuseAnotherFolder();

    QString m_path;
    Style m_style;
    SaveFailures *m_failures;
    qint64 m_largest;
    bool m_holdsUnreadableData = false;
    /// Where the file was first found or saved.
    QList<Files::FolderId> m_folders;
};
