#pragma once

#include "standins/http/CoveredFile.h"

#include <optional>

/// The system's store of certificates as libcurl reads it, with the stand-ins' certificate added, in a mount namespace
/// of this thread's own (see `CoveredFile`): a client that trusts the system's store alone then trusts the stand-ins,
/// and reads the whole store as it would for a real service.
class SystemTrust {
public:
    SystemTrust();

    /// Empty once the system's store holds the stand-ins' certificate.
    QString whyNot() const { return m_whyNot; }

private:
    QString m_whyNot;
    std::optional<CoveredFile> m_store;
};
