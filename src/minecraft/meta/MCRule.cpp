#include "minecraft/meta/MCRule.h"

namespace {

bool applies(const MCRule &rule, const MCTarget &target)
{
    const MCRule::OS os = rule.os.value_or(MCRule::OS());
    if (os.name.value_or(target.os) != target.os || os.arch.value_or(target.arch) != target.arch)
        return false;
    return !rule.features || std::ranges::all_of(rule.features->keys(), [&](const QString &feature) {
        return rule.features->value(feature) == target.features.value(feature);
    });
}

MCRule::OS osFromJson(const StrictJson &json)
{
    return {.name = json["name"].optional(&StrictJson::text), .arch = json["arch"].optional(&StrictJson::text)};
}

MCRule ruleFromJson(const StrictJson &json)
{
    return {
        .action = json["action"].text(),
        .os = json["os"].optional(osFromJson),
        .features = json["features"].optional([](const StrictJson &map) { return map.map(&StrictJson::flag); }),
    };
}

} // namespace

bool MCRule::allows(const std::optional<QList<MCRule>> &rules, const MCTarget &target)
{
    if (!rules || rules->isEmpty())
        return true;
    bool allowed = false;
    for (const MCRule &rule : *rules) {
        if (applies(rule, target))
            allowed = rule.action == "allow";
    }
    return allowed;
}

QList<MCRule> MCRule::listFromJson(const StrictJson &json)
{
    return json.list(ruleFromJson);
}
