#pragma once

#include "accounts/AccountProvider.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What a sign-in view answers, once. The secret goes from C++ to C++ through this and never passes through QML.
class SignInRequest : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Whoever shows a sign-in view makes the request")

public:
    using QObject::QObject;

    void complete(const SignIn &signIn) { finish(signIn); }
    Q_INVOKABLE void cancel() { finish(std::nullopt); }

signals:
    void finished(const std::optional<SignIn> &signIn);

private:
    void finish(const std::optional<SignIn> &signIn)
    {
        if (!std::exchange(m_finished, true))
            emit finished(signIn);
    }

    bool m_finished = false;
};
