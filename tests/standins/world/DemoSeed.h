#pragma once

class World;

/// What the demo starts with, one feature at a time. Each has a file of its own, and `World::seedDemo` calls them all.
namespace DemoSeed {

} // namespace DemoSeed
