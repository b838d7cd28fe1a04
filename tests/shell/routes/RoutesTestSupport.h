#pragma once

#include "src/shell/TLAppDelegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The app delegate of the routing tests: it records that the screen was cleared and hands plug-in bus messages
// straight to the managers by name.
class RoutesTestAppDelegate : public TLAppDelegate {
    TULO_OBJECT(RoutesTestAppDelegate, TLAppDelegate)
public:
    void popCurVC_AllSubVCAndViews() override { ++clearedScreens; }
    int clearedScreens { 0 };
};

// Launches the app with that delegate (no guide) and registers the recording stand-ins of every screen and
// module the routing tables reach, under names no class has.
class RoutesTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Ref<RoutesTestAppDelegate> delegate;
};
