#include "src/network/TLBaseForRequest.h"

#include "src/network/SBRequestUIHooks.h"

#include "platform/ui/UIApplication.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(TLBaseForRequest, ShowsOneBlackIndicatorOnTheKeyWindowUntilHidden)
{
    std::vector<std::string> log;
    auto indicator = std::make_shared<UIView>();
    auto& hooks = SBRequestUIHooks::shared();
    hooks.showIndicator
        = [&](const Ref<UIView>& view, const SBRequestUIHooks::IndicatorOptions& options, std::function<void()>) {
              log.push_back(std::string(dynamicCast<UIWindow>(view) ? "window" : "view") + " caption '"
                  + options.caption + "' alpha " + std::to_string(options.boxBlackAlpha.value_or(-1)).substr(0, 3));
              return indicator;
          };
    hooks.hideIndicator = [&](const Ref<UIView>& hidden) { log.push_back(hidden == indicator ? "hide it" : "hide?"); };
    auto window = std::make_shared<UIWindow>();
    window->makeKeyAndVisible();

    auto fetcher = std::make_shared<TLBaseForRequest>();
    fetcher->showHUD();
    EXPECT_EQ(fetcher->HUD, indicator);
    fetcher->hideHUD();
    fetcher->hideHUD();

    EXPECT_EQ(fetcher->HUD, nullptr);
    EXPECT_EQ(log, (std::vector<std::string> { "window caption '' alpha 0.7", "hide it" }));
    SBRequestUIHooks::resetForTesting();
}
