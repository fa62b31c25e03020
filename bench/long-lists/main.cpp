// A long list must open about as fast as a short one.

#include "FastFlagsFigure.h"
#include "FriendsFigure.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    const QGuiApplication application(argc, argv);
    Figures figures;
    measureFastFlagsEditor(figures);
    measureFriendsTab(figures);
    return figures.exitCode();
}
