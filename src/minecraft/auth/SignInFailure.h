#pragma once

#include "core/Error.h"

/// A step of the Minecraft sign-in that was refused. Network and decoding errors are thrown as themselves.
class SignInFailure : public Error {
public:
    enum class Kind {
        Xbox,
        Server,
        NoClientID,
        Declined,
        CodeExpired,
        NoXbox,
        Child,
        AppNotApproved,
        NotOwned,
        Expired,
    };

    /// For the kinds that have a fixed text.
    explicit SignInFailure(Kind kind);
    /// What an "XErr" code means.
    static SignInFailure xbox(qint64 code);
    static SignInFailure server(const QString &message);

    Kind kind;

private:
    SignInFailure(Kind kind, const QString &text);
};
