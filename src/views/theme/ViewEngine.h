#pragma once

#include "views/theme/ImageLoader.h"

#include <QQmlEngine>

/// A QML engine that finds Oryn's modules and loads the pictures of its `RemoteImage`s.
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
};
