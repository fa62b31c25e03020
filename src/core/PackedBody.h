#pragma once

#include <QByteArray>
#include <memory>
#include <vector>

/// Unpacks a body that the server packed with gzip or deflate, once or a few times over, piece by piece as it
/// arrives. Servers send deflate both with and without its zlib wrapping, and gzip as one or more members.
///
/// Throws `HttpError` when the body can't be unpacked, or is too large: when it would unpack to far more than was sent.
class PackedBody {
public:
    /// How often a body with this Content-Encoding was packed, 0 for a plain one. Either coding is told by the first
    /// bytes that it packs. Throws `HttpError` for a coding that isn't unpacked here: no body goes on still packed.
    static qsizetype layersOf(const QByteArray &encoding);

    /// `safeSize` is the size below which a body may unpack to any multiple of what was sent.
    PackedBody(qsizetype layers, qint64 safeSize);
    ~PackedBody();
    PackedBody(const PackedBody &) = delete;
    PackedBody &operator=(const PackedBody &) = delete;

    QByteArray unpack(const QByteArray &piece);

    /// Whether what arrived so far ends where the packed data says it ends. A body of no bytes counts as whole.
    bool isWhole() const;

private:
    struct Layer;

    QByteArray unpack(Layer &layer, const QByteArray &piece) const;

    /// The last one applied comes first.
    std::vector<std::unique_ptr<Layer>> m_layers;
    const qint64 m_safeSize;
    qint64 m_in = 0;
};
