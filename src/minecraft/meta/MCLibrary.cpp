#include "minecraft/meta/MCLibrary.h"

using namespace Qt::StringLiterals;

namespace {

MCLibrary::Downloads downloadsFromJson(const StrictJson &json)
{
    return {
        .artifact = json["artifact"].optional(&MCArtifact::fromJson),
        .classifiers =
            json["classifiers"].optional([](const StrictJson &map) { return map.map(&MCArtifact::fromJson); }),
    };
}

MCLibrary::Extract extractFromJson(const StrictJson &json)
{
    return {.exclude = json["exclude"].optional(&StrictJson::texts)};
}

MCArtifact withPath(MCArtifact artifact, const std::optional<QString> &fallback)
{
    if (!artifact.path)
        artifact.path = fallback;
    return artifact;
}

} // namespace

MCArtifact MCArtifact::fromJson(const StrictJson &json)
{
    return {
        .path = json["path"].optional(&StrictJson::text),
        .sha1 = json["sha1"].optional(&StrictJson::text),
        .size = json["size"].optional(&StrictJson::integer),
        .url = json["url"].text(),
    };
}

QString MCLibrary::identity() const
{
    QStringList pieces = name.split(':', Qt::SkipEmptyParts);
    if (pieces.size() < 3)
        return name;
    pieces.removeAt(2);
    return pieces.join(':');
}

std::optional<QString> MCLibrary::mavenPath(const QString &name, const std::optional<QString> &classifier)
{
    const qsizetype at = name.lastIndexOf('@');
    const QString extension = at < 0 ? u"jar"_s : name.sliced(at + 1);
    const QStringList pieces = name.left(at).split(':', Qt::SkipEmptyParts);
    if (pieces.size() < 3)
        return std::nullopt;

    QString file = pieces[1] + '-' + pieces[2];
    if (classifier || pieces.size() > 3)
        file += '-' + classifier.value_or(pieces.value(3));
    return u"%1/%2/%3/%4.%5"_s.arg(QString(pieces[0]).replace('.', '/'), pieces[1], pieces[2], file, extension);
}

std::optional<MCArtifact> MCLibrary::mainArtifact(const QString &defaultRepository) const
{
    const auto path = mavenPath(name);
    if (downloads)
        return downloads->artifact ? std::optional(withPath(*downloads->artifact, path)) : std::nullopt;
    if (natives || !path)
        return std::nullopt;

    QString repository = url.value_or(defaultRepository);
    if (!repository.endsWith('/'))
        repository += '/';
    const QString address = repository + QString::fromLatin1(QUrl::toPercentEncoding(*path, "/+"));
    return MCArtifact{.path = path, .sha1 = sha1, .size = size, .url = address};
}

std::optional<MCArtifact> MCLibrary::nativesArtifact(const QString &os) const
{
    if (!natives || !natives->contains(os) || !downloads || !downloads->classifiers)
        return std::nullopt;
    // This placeholder is the word size.
    const QString classifier = natives->value(os).replace("${arch}", "64");
    if (!downloads->classifiers->contains(classifier))
        return std::nullopt;
    return withPath(downloads->classifiers->value(classifier), mavenPath(name, classifier));
}

MCLibrary MCLibrary::fromJson(const StrictJson &json)
{
    return {
        .name = json["name"].text(),
        .downloads = json["downloads"].optional(downloadsFromJson),
        .natives = json["natives"].optional([](const StrictJson &map) { return map.map(&StrictJson::text); }),
        .rules = json["rules"].optional(&MCRule::listFromJson),
        .extract = json["extract"].optional(extractFromJson),
        .url = json["url"].optional(&StrictJson::text),
        .sha1 = json["sha1"].optional(&StrictJson::text),
        .size = json["size"].optional(&StrictJson::integer),
    };
}
