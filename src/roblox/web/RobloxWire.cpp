#include "roblox/web/RobloxWire.h"

#include "core/StrictJson.h"
#include "roblox/web/RobloxAuth.h"

#include <QRegularExpression>
#include <cmath>

QString RobloxWire::idList(const QList<qint64> &ids)
{
    QStringList texts;
    for (const qint64 id : ids)
        texts.append(QString::number(id));
    return texts.join(',');
}

QList<QList<qint64>> RobloxWire::batches(const QList<qint64> &ids, qsizetype size)
{
    QList<QList<qint64>> result;
    for (qsizetype start = 0; start < ids.size(); start += size)
        result.append(ids.mid(start, size));
    return result;
}

QString RobloxWire::encodeAll(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, {}, "-._~"));
}

QString RobloxWire::cursorQuery(const std::optional<QString> &cursor)
{
    return cursor ? "&cursor=" + encodeAll(*cursor) : QString();
}

void RobloxWire::requireOK(const HttpResponse &response)
{
    if (response.status != 200)
        throw RobloxAuth::Failure::http(response.status);
}

LenientJson RobloxWire::document(const HttpResponse &response)
{
    requireOK(response);
    return StrictJson::parse(response.body).value();
}

LenientJson RobloxWire::object(const HttpResponse &response)
{
    LenientJson json = document(response);
    if (!json.isObject())
        throw RobloxAuth::Failure::http(response.status);
    return json;
}

QList<LenientJson> RobloxWire::entries(const HttpResponse &response)
{
    const auto list = objectList(document(response)["data"]);
    if (!list)
        throw RobloxAuth::Failure::http(response.status);
    return *list;
}

std::optional<QList<LenientJson>> RobloxWire::objectList(const LenientJson &json)
{
    const QList<LenientJson> elements = json.list();
    return json.isList() && std::ranges::all_of(elements, &LenientJson::isObject) ? std::optional(elements)
                                                                                  : std::nullopt;
}

QList<LenientJson> RobloxWire::objects(const LenientJson &json)
{
    return objectList(json).value_or(QList<LenientJson>());
}

LenientJson RobloxWire::firstEntry(const LenientJson &answer)
{
    return objects(answer["data"]).value(0);
}

std::optional<qint64> RobloxWire::whole(const LenientJson &json)
{
    if (const auto exact = json.integer())
        return exact;
    const auto number = json.number();
    return number ? LenientJson(std::trunc(*number)).integer() : std::nullopt;
}

QString RobloxWire::textOrEmpty(const LenientJson &json)
{
    return json.text().value_or(QString());
}

std::optional<QDateTime> RobloxWire::date(const LenientJson &json)
{
    static const QRegularExpression form(R"(\A\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d+)?(Z|[+-]\d\d:?\d\d)\z)");
    const QString text = textOrEmpty(json);
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    return time.isValid() && form.match(text).hasMatch() ? std::optional(time.toUTC()) : std::nullopt;
}
