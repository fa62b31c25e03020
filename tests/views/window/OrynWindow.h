#pragma once

#include "app/AppViews.h"
#include "standins/world/World.h"
#include "views/support/UiDriver.h"

/// Oryn's real window over a world's services, at its smallest size and with the loops started, as after a launch.
/// It must be gone before the world quits.
class OrynWindow : public UiDriver {
public:
    explicit OrynWindow(World &world);
    /// Quits the games that still run, which the next world would find.
    ~OrynWindow();

    /// Clicks the way to "__home", "__accounts", "__settings" or a game's page.
    void open(const QString &selection, Place place = Place::current());
    /// Waits until the pictures that were asked for have come or failed.
    void waitForPictures();

    ViewRegistry &registry() { return m_views.registry(); }

    World &world;

private:
    AppViews m_views;
};
