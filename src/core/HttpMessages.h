#pragma once

#include "core/Clock.h"
#include "core/LenientJson.h"
#include "core/Urls.h"

#include <QMap>

struct HttpRequest {
    QUrl url;
    QByteArray method = "GET";
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    /// The longest wait for more data.
    Duration idleTimeout = 20s;
    /// The longest that one attempt may take.
    Duration totalTimeout = 120s;
    /// The most bytes, once unpacked, of a body that is kept whole: of every answer but a successful one that goes to
    /// a sink. The largest that callers keep are mods from Modrinth, of tens of megabytes.
    qint64 largestBody = qint64(1) << 30;

    /// Sets the body, an object or a list, and its content type.
    void setJson(const QJsonValue &json);
    void setForm(const Urls::Fields &fields);
};

struct HttpResponse {
    int status = 0;
    /// By lower-case name.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;

    bool isSuccess() const { return status >= 200 && status <= 299; }
    std::optional<QByteArray> header(const QByteArray &name) const;
    LenientJson json() const { return LenientJson::parse(body); }
};

/// Takes the body of a successful answer piece by piece. What either function throws ends the request.
struct BodySink {
    /// Called before the first piece of each attempt, with the body's length where the server tells it.
    std::function<void(std::optional<qint64> length)> begin;
    std::function<void(const QByteArray &piece)> write;
};

/// A request that got no whole answer. A status of 400 or above is an answer, not this.
class HttpError : public Error {
public:
    /// The numbers are the usual URL error codes, as they appear in the log.
    enum class Code {
        BadRequest = -1000,
        TimedOut = -1001,
        CannotConnect = -1004,
        ConnectionLost = -1005,
        HostNotFound = -1006,
        BadRedirect = -1007,
        TooManyFilesOpen = -1008,
        Offline = -1009,
        BadResponse = -1011,
        CannotUnpack = -1016,
        TooLarge = -1103,
        InsecureConnection = -1200,
    };

    explicit HttpError(Code code);

    Code code;
};
