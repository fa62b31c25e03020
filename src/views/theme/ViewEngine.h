#pragma once

#include "views/theme/ImageLoader.h"
#include "views/theme/RestingPointer.h"

#include <QQmlEngine>

/// A QML engine that finds Oryn's modules and loads the pictures of its `RemoteImage`s. While it lives, a pointer at
/// rest presses only what it pressed before (`RestingPointer`).
class ViewEngine : public QQmlEngine {
    Q_OBJECT

public:
    explicit ViewEngine(HTTP &http)
        : m_images(http)
    {
        addImportPath("qrc:/qt/qml");
    }

    ImageLoader &images() { return m_images; }

private:
    ImageLoader m_images;
    RestingPointer m_restingPointer;
};
