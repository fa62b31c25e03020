#pragma once

#include "views/minecraft/signin/MinecraftSignInModel.h"

/// Makes the view-model of the Minecraft sign-in sheet.
class MinecraftSignInViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppViews owns the factory")

public:
    explicit MinecraftSignInViews(const MinecraftSignInModel::Dependencies &services)
        : m_services(services)
    {
    }

    Q_INVOKABLE MinecraftSignInModel *sheet(QObject *owner, SignInRequest *request) const
    {
        return new MinecraftSignInModel(m_services, request, owner);
    }

private:
    MinecraftSignInModel::Dependencies m_services;
};
