#include "core/PackedBody.h"

#include "core/HttpMessages.h"

#include <zlib.h>

namespace {

/// Qt refuses a body that unpacks beyond its safe size to more than this multiple of its packed size.
constexpr qint64 mostRatio = 40;
constexpr qsizetype outputStep = 64 * 1024;
constexpr qsizetype mostLayers = 3;

[[noreturn]] void refuse()
{
    throw HttpError(HttpError::Code::CannotUnpack);
}

/// zlib's own test for its wrapping: the method is deflate and the first two bytes are a multiple of 31. Anything
/// else that isn't gzip is taken for raw deflate.
bool isWrapped(const QByteArray &head)
{
    const auto first = quint8(head[0]);
    const auto second = quint8(head[1]);
    const bool isGzip = first == 0x1f && second == 0x8b;
    return isGzip || ((first & 0x0f) == Z_DEFLATED && (first >> 4) <= 7 && (first * 256 + second) % 31 == 0);
}

} // namespace

struct PackedBody::Layer {
    z_stream z{};
    bool isOpen = false;
    /// Until the first two bytes tell the form.
    QByteArray head;
    qint64 in = 0;
    qint64 out = 0;
    bool ended = false;

    Layer() = default;
    Layer(const Layer &) = delete;
    Layer &operator=(const Layer &) = delete;
    ~Layer()
    {
        if (isOpen)
            inflateEnd(&z);
    }

    void start(bool raw)
    {
        // Adding 32 lets zlib tell gzip from its own wrapping.
        if (inflateInit2(&z, raw ? -MAX_WBITS : MAX_WBITS + 32) != Z_OK)
            throw std::bad_alloc();
        isOpen = true;
    }

    bool isWhole() const { return ended || (in == 0 && head.isEmpty()); }
};

qsizetype PackedBody::layersOf(const QByteArray &encoding)
{
    qsizetype layers = 0;
    for (const QByteArray &given : encoding.split(',')) {
        const QByteArray coding = given.trimmed().toLower();
        if (coding == "gzip" || coding == "x-gzip" || coding == "deflate")
            ++layers;
        else if (!coding.isEmpty() && coding != "identity")
            refuse();
    }
    // A server behind a proxy may pack twice, each without knowing of the other; three times is plenty.
    if (layers > mostLayers)
        refuse();
    return layers;
}

PackedBody::PackedBody(qsizetype layers, qint64 safeSize)
    : m_safeSize(safeSize)
{
    for (qsizetype index = 0; index < layers; ++index)
        m_layers.push_back(std::make_unique<Layer>());
}

PackedBody::~PackedBody() = default;

QByteArray PackedBody::unpack(const QByteArray &piece)
{
    m_in += piece.size();
    QByteArray unpacked = piece;
    for (const auto &layer : m_layers)
        unpacked = unpack(*layer, unpacked);
    return unpacked;
}

QByteArray PackedBody::unpack(Layer &layer, const QByteArray &piece) const
{
    QByteArray input = piece;
    if (!layer.isOpen) {
        layer.head += piece;
        if (layer.head.size() < 2)
            return {};
        input = std::exchange(layer.head, {});
        layer.start(!isWrapped(input));
    }
    layer.in += input.size();
    z_stream &z = layer.z;
    z.next_in = reinterpret_cast<Bytef *>(input.data());
    z.avail_in = uInt(input.size());
    QByteArray output;
    // zlib may also hold back output that needs no more input, when the last step filled its room.
    bool filled = true;
    while (z.avail_in > 0 || (filled && !layer.ended)) {
        if (layer.ended) {
            // Another gzip member follows; anything else fails to unpack.
            if (inflateReset(&z) != Z_OK)
                refuse();
            layer.ended = false;
        }
        const qsizetype before = output.size();
        output.resize(before + outputStep);
        z.next_out = reinterpret_cast<Bytef *>(output.data() + before);
        z.avail_out = uInt(outputStep);
        const int result = inflate(&z, Z_NO_FLUSH);
        output.resize(before + outputStep - qsizetype(z.avail_out));
        layer.out += output.size() - before;
        // Measured against what was sent, through every layer. Such a body is no answer that Oryn could keep or use.
        if (layer.out > m_safeSize && layer.out > mostRatio * m_in)
            throw HttpError(HttpError::Code::TooLarge);
        filled = z.avail_out == 0;
        if (result == Z_STREAM_END)
            layer.ended = true;
        else if (result == Z_BUF_ERROR)
            break;
        else if (result != Z_OK)
            refuse();
    }
    return output;
}

bool PackedBody::isWhole() const
{
    return std::ranges::all_of(m_layers, [](const auto &layer) { return layer->isWhole(); });
}
