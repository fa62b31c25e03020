#pragma once

#include "selftest/Report.h"
#include "selftest/Setup.h"

/// The groups of checks, in the order in which they run. A group that lacks what it needs prints a SKIP line.
namespace SelfTest {

/// The Discord line and buttons, swarm targets and invite links.
void logicChecks(const Setup &setup, Report &report);
Task<> signInChecks(Setup &setup, Report &report);
/// The read-only calls behind the management sheet.
Task<> manageChecks(Setup &setup, Report &report);
/// Yields the number of alts that have a window.
Task<int> windowChecks(Setup &setup, Report &report);
Task<> logChecks(Setup &setup, Report &report, int altWindows);
/// Auto-rejoin's decisions about made-up player logs.
Task<> kickScenarios(Setup &setup, Report &report);
void antiAFKScenarios(const QDateTime &now, Report &report);
Task<> activityChecks(Setup &setup, Report &report);

} // namespace SelfTest
