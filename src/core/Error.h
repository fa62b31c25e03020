#pragma once

#include <QString>
#include <stdexcept>

/// Outside text, such as a file name, may hold NUL, where a text handed on as a C string would end: it is written as
/// "\0", so that the whole message is read.
inline QString withNulsShown(QString text)
{
    return text.replace(QChar(0), QLatin1StringView("\\0"));
}

/// A failure whose text can be shown to the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &text)
        : std::runtime_error(withNulsShown(text).toStdString())
    {
    }
};

inline QString errorText(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}
