#pragma once

#include <QByteArray>
#include <memory>

/// Unpacks a body that the server packed with gzip or deflate, piece by piece as it arrives. Servers send deflate
/// both with and without its zlib wrapping, and gzip as one or more members.
///
/// Throws `HttpError` when the body can't be unpacked, or would unpack to far more than was sent.
class PackedBody {
public:
    /// Whether a body with this Content-Encoding is unpacked here.
    static bool isPacked(const QByteArray &encoding);

    /// `safeSize` is the size below which a body may unpack to any multiple of what was sent.
    explicit PackedBody(qint64 safeSize);
    ~PackedBody();
    PackedBody(const PackedBody &) = delete;
    PackedBody &operator=(const PackedBody &) = delete;

    QByteArray unpack(const QByteArray &piece);

    /// Whether what arrived so far ends where the packed data says it ends. A body of no bytes counts as whole.
    bool isWhole() const;

private:
    struct Stream;

    void start(bool raw);

    std::unique_ptr<Stream> m_stream;
    const qint64 m_safeSize;
    /// Until the first two bytes tell the form.
    QByteArray m_head;
    qint64 m_in = 0;
    qint64 m_out = 0;
    bool m_ended = false;
};
