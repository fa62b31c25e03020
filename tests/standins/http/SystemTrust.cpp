#include "standins/http/SystemTrust.h"

#include "core/Files.h"
#include "standins/http/HostileServer.h"

#include <curl/curl.h>

namespace {

/// The bundle that libcurl reads where it is told of none.
QString systemBundle()
{
    CURL *easy = curl_easy_init();
    // Stays null if libcurl can't tell, which gives an empty path.
    const char *path = nullptr;
    // (7.84)
    curl_easy_getinfo(easy, CURLINFO_CAINFO, &path);
    const QString bundle = path ? QString::fromLocal8Bit(path) : QString();
    curl_easy_cleanup(easy);
    return bundle;
}

} // namespace

SystemTrust::SystemTrust()
{
    const QString bundle = systemBundle();
    const auto certificates = bundle.isEmpty() ? std::nullopt : Files::read(bundle);
    if (!certificates) {
        m_whyNot = "libcurl names no bundle of certificates that can be read";
        return;
    }
    // The line break keeps the added certificate's first line apart from a bundle that doesn't end
    // in one.
    m_store.emplace(bundle, *certificates + '\n' + HostileServer::certificate());
    m_whyNot = m_store->whyNot();
}
