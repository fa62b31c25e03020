#pragma once

#include "core/HttpMessages.h"
#include "core/HttpTransport.h"

/// The one way out to the web: at most three attempts, with each outcome logged without its query.
///
/// No cookies are kept. A request with a body, a cookie or an authorization follows no redirect to another origin.
/// An object belongs to the thread that uses it. Its requests are carried on a thread of their own, made at the first.
class HTTP {
public:
    /// `trustedCertificates`, in PEM, are trusted in place of the system's, for a server of one's own.
    explicit HTTP(Clock &clock, QByteArray trustedCertificates = {});

    /// The answer, whatever its status; throws `HttpError` when there is none.
    Task<HttpResponse> data(HttpRequest request, CancelToken cancel);

    /// Like `data`, but a successful answer's body goes to `sink` as it arrives.
    Task<HttpResponse> stream(HttpRequest request, BodySink sink, CancelToken cancel);

    /// An anonymous GET: the object that it answers with. Any failure gives a value that holds nothing.
    Task<LenientJson> json(QUrl url, CancelToken cancel);

private:
    /// With `json`, a successful answer's body is read as JSON on the web layer's thread and goes there.
    Task<HttpResponse> send(HttpRequest request, const BodySink *sink, CancelToken cancel, LenientJson *json = nullptr);

    Clock &m_clock;
    HttpTransport m_transport;
    CancelSource m_lifetime;
};
