#pragma once

#include <QString>

namespace platform {

struct Publisher {
    QString signingIdentifier;
    QString teamId;

    /// In the language of Apple's code-signing requirements.
    QString requirement() const
    {
        return QStringLiteral(R"(anchor apple generic and identifier "%1" and certificate leaf[subject.OU] = "%2")")
            .arg(signingIdentifier, teamId);
    }
};

class CodeSignature {
public:
    virtual ~CodeSignature() = default;

    /// Reads the whole bundle, so it belongs on a worker thread. Linux can't check and so always answers no.
    virtual bool isSignedBy(const QString &bundle, const Publisher &publisher) const = 0;
};

} // namespace platform
