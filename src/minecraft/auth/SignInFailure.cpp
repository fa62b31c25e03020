#include "minecraft/auth/SignInFailure.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 noXboxProfile = 2148916233;
constexpr qint64 childAccount = 2148916238;

QString textOf(SignInFailure::Kind kind)
{
    using enum SignInFailure::Kind;
    switch (kind) {
    case Xbox:
    case Server:
        return "Minecraft sign-in failed.";
    case NoClientID:
        return "Set a Microsoft (Azure) client ID in Minecraft → Settings first.";
    case Declined:
        return "Sign-in was cancelled.";
    case CodeExpired:
        return "The sign-in code expired. Start again.";
    case NoXbox:
        return "This Microsoft account has no Xbox profile. Create one on the Xbox website, then retry.";
    case Child:
        return "This is a child account. An adult must add it to a Microsoft family first.";
    case AppNotApproved:
        return "Mojang hasn't approved this client ID for Minecraft sign-in yet.";
    case NotOwned:
        return "This account doesn't own Minecraft: Java Edition.";
    case Expired:
        return "Session expired. Sign in again.";
    }
    Q_UNREACHABLE();
}

} // namespace

SignInFailure::SignInFailure(Kind kind)
    : SignInFailure(kind, textOf(kind))
{
}

SignInFailure::SignInFailure(Kind kind, const QString &text)
    : Error(text)
    , kind(kind)
{
}

SignInFailure SignInFailure::xbox(qint64 code)
{
    if (code == noXboxProfile)
        return SignInFailure(Kind::NoXbox);
    if (code == childAccount)
        return SignInFailure(Kind::Child);
    return {Kind::Xbox, u"Xbox Live refused sign-in (%1)."_s.arg(code)};
}

SignInFailure SignInFailure::server(const QString &message)
{
    return {Kind::Server, message};
}
