#include "roblox/web/PrivateServerPages.h"

#include "roblox/web/RobloxWire.h"

using namespace RobloxWire;

Task<> readPrivateServerPages(RobloxAuth &auth, QString address, QString cookie,
                              std::function<void(const LenientJson &)> take, CancelToken cancel)
{
    constexpr int mostPages = 10;
    std::optional<QString> cursor;
    for (int page = 0; page < mostPages; ++page) {
        const LenientJson answer = document(co_await auth.get(QUrl(address + cursorQuery(cursor)), cookie, cancel));
        const auto listed = objectList(answer["data"]);
        if (!listed)
            break;
        std::ranges::for_each(*listed, take);
        cursor = answer["nextPageCursor"].text();
        if (!cursor)
            break;
    }
}
