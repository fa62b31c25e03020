/*
 * Brings the window up in the constructor, drives it by clicks and waits, and winds it down in the
 * destructor.
 */
#include "views/window/OrynWindow.h"

#include "support/Await.h"

OrynWindow::OrynWindow(World &world)
    : world(world)
    , m_views(world.services())
{
    m_views.window().resize(m_views.window().minimumSize());
    attach(m_views.window());
    world.start();
}

OrynWindow::~OrynWindow()
{
    m_views.window().hide();
    for (Game *game : world.services().library.games()) {
        if (game->isRunning())
            game->terminate();
    }
}

void OrynWindow::open(const QString &selection, Place place)
{
    // Home alone has its own target; "__settings", for example, becomes "rail-__settings".
    click(selection == "__home" ? Target("All games") : Target("rail-" + selection), place);
}

void OrynWindow::waitForPictures()
{
    QVERIFY(eventually([this] { return m_views.engine().images().isIdle(); }));
}
