#pragma once

#include <QStringList>

/// For choices whose chips are told apart by their labels.
namespace ChipLabels {

template <typename Choices, typename Label>
QStringList of(const Choices &choices, Label label)
{
    QStringList labels;
    for (const auto choice : choices)
        labels << label(choice);
    return labels;
}

/// The choice with this label, else the first.
template <typename Choices, typename Label>
auto choice(const Choices &choices, Label label, const QString &text)
{
    return choices[std::max<qsizetype>(0, of(choices, label).indexOf(text))];
}

} // namespace ChipLabels
