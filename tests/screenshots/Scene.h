#pragma once

#include "views/window/OrynWindow.h"

#include <QTest>

/// A state of the window that is worth a picture. Each starts from the library home in a world of its own.
struct Scene {
    enum class Start { Demo, Empty };

    /// Also names its files.
    QString name;
    std::function<void(OrynWindow &)> arrange;
    Start start = Start::Demo;
    /// Otherwise the pointer is moved out of the way.
    bool showsHover = false;
    /// Taken on a wide screen too.
    bool wide = false;
};

/// Adds a feature's scenes; its file defines one of these.
struct Scenes {
    Scenes(std::initializer_list<Scene> scenes) { all().append(scenes); }

    static QList<Scene> &all()
    {
        static QList<Scene> scenes;
        return scenes;
    }
};
