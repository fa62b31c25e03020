#include "screenshots/Scene.h"

namespace {

const Scenes scenes{
    {"library", [](OrynWindow &) {}},
    {"library-first-start", [](OrynWindow &) {}, Scene::Start::Empty},
    {"settings", [](OrynWindow &oryn) { oryn.open("__settings"); }},
    {"settings-export",
     [](OrynWindow &oryn) {
         oryn.open("__settings");
         oryn.click("Export…");
     }},
};

} // namespace
