/*
 * Runs the request base's indicator against a real key window and notes what became visible
 * through ScreenObserver, with and without such a window.
 */
#include "src/network/TLBaseForRequest.h"

#include "src/network/SBRequestUIHooks.h"
#include "tests/network/ScreenObserver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(TLBaseForRequest, ShowsOneIndicatorWithoutCaptionOnTheKeyWindowUntilHidden)
{
    std::vector<std::string> shown;
    auto window = ScreenObserver::makeKeyWindow();
    ScreenObserver::install([&](std::string entry) { shown.push_back(std::move(entry)); },
        [&](const Ref<UIView>& view) { return std::string(view == window ? "window" : "elsewhere"); });

    auto fetcher = std::make_shared<TLBaseForRequest>();
    fetcher->showHUD();
    auto hud = std::dynamic_pointer_cast<MBProgressHUD>(fetcher->HUD);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->labelText(), "");

    fetcher->hideHUD();
    // The second hide finds no indicator left and must change nothing, so the notes below hold a
    // single "hide window".
    fetcher->hideHUD();

    EXPECT_EQ(fetcher->HUD, nullptr);
    EXPECT_FALSE(ScreenObserver::showsIndicator(window));
    EXPECT_EQ(shown, (std::vector<std::string> { "show window", "hide window" }));
    // The installed hooks refer to this test's local variables, so they must not stay in the
    // shared object once it returns.
    SBRequestUIHooks::resetForTesting();
}

TEST(TLBaseForRequest, WithoutAKeyWindowNothingShowsAndHidingIsHarmless)
{
    ScreenObserver::install([](std::string) {}, [](const Ref<UIView>&) { return std::string(); });
    auto fetcher = std::make_shared<TLBaseForRequest>();
    fetcher->showHUD();
    EXPECT_EQ(fetcher->HUD, nullptr);
    fetcher->hideHUD();
    SBRequestUIHooks::resetForTesting();
}
