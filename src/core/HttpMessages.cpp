/*
 * Fills in a request's body together with its content type, looks up an answer's headers, and
 * gives each error code a fixed text. The transport passes only the code from thread to thread and
 * builds the error anew from it, so the text can depend on nothing else.
 */
#include "core/HttpMessages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Qt's own texts repeat the URL with its query, so none of them is ever used.
QString textOf(HttpError::Code code)
{
    using enum HttpError::Code;
    switch (code) {
    case BadRequest:
        return "The request isn't valid.";
    case TimedOut:
        return "The request timed out.";
    case CannotConnect:
        return "Couldn't connect to the server.";
    case ConnectionLost:
        return "The network connection was lost.";
    case HostNotFound:
        return "The server couldn't be found.";
    case BadRedirect:
        return "The server sent a redirect that can't be followed.";
    case TooManyFilesOpen:
        return "Oryn has too many files open to make the request.";
    case Offline:
        return "The internet connection appears to be offline.";
    case BadResponse:
        return "The server's answer couldn't be understood.";
    case CannotUnpack:
        return "The server's answer couldn't be unpacked.";
    case TooLarge:
        return "The server's answer is too large.";
    case InsecureConnection:
        return "A secure connection to the server couldn't be made.";
    }
    Q_UNREACHABLE();
}

} // namespace

void HttpRequest::setJson(const QJsonValue &json)
{
    // Anything but a list goes through toObject(), which yields an empty object for a string,
    // number or null: the body is then "{}".
    body = (json.isArray() ? QJsonDocument(json.toArray()) : QJsonDocument(json.toObject()))
               .toJson(QJsonDocument::Compact);
    headers.insert("Content-Type", "application/json");
}

void HttpRequest::setForm(const Urls::Fields &fields)
{
    // toLatin1() loses characters beyond Latin-1, so the query has to come percent-encoded
    // already.
    body = Urls::query(fields).toLatin1();
    headers.insert("Content-Type", "application/x-www-form-urlencoded");
}

std::optional<QByteArray> HttpResponse::header(const QByteArray &name) const
{
    // Only the name asked for is lowered, so "ETag" finds the key "etag"; the keys must be stored
    // in lower case. A header that is there but empty gives an empty value, not nullopt.
    const auto found = headers.find(name.toLower());
    return found == headers.end() ? std::nullopt : std::optional(*found);
}

HttpError::HttpError(Code code)
    : Error(textOf(code))
    , code(code)
{
}
