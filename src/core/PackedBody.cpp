#include "core/PackedBody.h"

#include "core/HttpMessages.h"

#include <zlib.h>

namespace {

/// Qt refuses a body that unpacks beyond its safe size to more than this multiple of its packed size.
constexpr qint64 mostRatio = 40;
constexpr qsizetype outputStep = 64 * 1024;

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

struct PackedBody::Stream {
    z_stream z{};
    bool isOpen = false;
};

bool PackedBody::isPacked(const QByteArray &encoding)
{
    const QByteArray name = encoding.trimmed().toLower();
    return name == "gzip" || name == "deflate";
}

PackedBody::PackedBody(qint64 safeSize)
    : m_stream(std::make_unique<Stream>())
    , m_safeSize(safeSize)
{
}

PackedBody::~PackedBody()
{
    if (m_stream->isOpen)
        inflateEnd(&m_stream->z);
}

void PackedBody::start(bool raw)
{
    // Adding 32 lets zlib tell gzip from its own wrapping.
    if (inflateInit2(&m_stream->z, raw ? -MAX_WBITS : MAX_WBITS + 32) != Z_OK)
        throw std::bad_alloc();
    m_stream->isOpen = true;
}

QByteArray PackedBody::unpack(const QByteArray &piece)
{
    QByteArray input = piece;
    if (!m_stream->isOpen) {
        m_head += piece;
        if (m_head.size() < 2)
            return {};
        input = std::exchange(m_head, {});
        start(!isWrapped(input));
    }
    m_in += input.size();
    z_stream &z = m_stream->z;
    z.next_in = reinterpret_cast<Bytef *>(input.data());
    z.avail_in = uInt(input.size());
    QByteArray output;
    // zlib may also hold back output that needs no more input, when the last step filled its room.
    bool filled = true;
    while (z.avail_in > 0 || (filled && !m_ended)) {
        if (m_ended) {
            // Another gzip member follows; anything else fails to unpack.
            if (inflateReset(&z) != Z_OK)
                refuse();
            m_ended = false;
        }
        const qsizetype before = output.size();
        output.resize(before + outputStep);
        z.next_out = reinterpret_cast<Bytef *>(output.data() + before);
        z.avail_out = uInt(outputStep);
        const int result = inflate(&z, Z_NO_FLUSH);
        output.resize(before + outputStep - qsizetype(z.avail_out));
        m_out += output.size() - before;
        if (m_out > m_safeSize && m_out > mostRatio * m_in)
            refuse();
        filled = z.avail_out == 0;
        if (result == Z_STREAM_END)
            m_ended = true;
        else if (result == Z_BUF_ERROR)
            break;
        else if (result != Z_OK)
            refuse();
    }
    return output;
}

bool PackedBody::isWhole() const
{
    return m_ended || (m_in == 0 && m_head.isEmpty());
}
