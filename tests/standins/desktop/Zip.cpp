/*
 * Writes a list of entries into an in-memory zip with libarchive, which hands its output to a
 * callback that appends it to a byte array.
 */
#include "standins/desktop/Zip.h"

#include <archive.h>
#include <archive_entry.h>

QByteArray zipOf(const QList<ZipEntry> &entries)
{
    QByteArray zip;
    archive *writer = archive_write_new();
    archive_write_set_format_zip(writer);
    archive_write_zip_set_compression_store(writer);
    // Keeps libarchive from padding the end of the archive to a full block.
    archive_write_set_bytes_in_last_block(writer, 1);
    const auto append = [](archive *, void *bytes, const void *data, size_t size) {
        static_cast<QByteArray *>(bytes)->append(static_cast<const char *>(data), qsizetype(size));
        // Reports all bytes as taken; a smaller number would mean a partial write.
        return la_ssize_t(size);
    };
    archive_write_open(writer, &zip, nullptr, append, nullptr);

    for (const ZipEntry &entry : entries) {
        const bool folder = entry.path.endsWith('/');
        archive_entry *header = archive_entry_new();
        archive_entry_set_pathname(header, qUtf8Printable(entry.path));
        // The trailing slash decides first, so "mods/" is a folder even if linkTo is set.
        archive_entry_set_filetype(header, folder ? AE_IFDIR : entry.linkTo.isEmpty() ? AE_IFREG : AE_IFLNK);
        archive_entry_set_perm(header, folder || entry.executable ? 0755 : 0644);
        archive_entry_set_size(header, entry.content.size());
        if (!entry.linkTo.isEmpty())
            archive_entry_set_symlink(header, qUtf8Printable(entry.linkTo));
        // libarchive's codes fall as they get worse, so a warning passes and a failure ends the
        // process.
        if (archive_write_header(writer, header) < ARCHIVE_WARN)
            qFatal("Couldn't add %s: %s", qUtf8Printable(entry.path), archive_error_string(writer));
        archive_write_data(writer, entry.content.constData(), entry.content.size());
        archive_entry_free(header);
    }
    // Freeing also closes the archive, which writes the zip's central directory into `zip`. It
    // must come before the return.
    archive_write_free(writer);
    return zip;
}
