#pragma once

#include <QString>
#include <stdexcept>

/// A failure whose text can be shown to the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &text)
        : std::runtime_error(text.toStdString())
    {
    }
};

inline QString errorText(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}
