/*
 * Builds JSON home pages and brings up the home screen for the tests that derive from
 * HomeScreenTest. SetUp registers replies for the keyword, pop-up and shop requests but none for
 * the CMS page, so a test first names its page with reply(cmsPagePath, ...) and then calls open().
 * The window stands from SetUp on, while the screen and its navigation controller exist from
 * open() until TearDown.
 */
#pragma once

#include "src/home/screen/TLFSYLoadingView.h"
#include "src/home/screen/TLFShouYeVC.h"
#include "tests/home/HomeTestSupport.h"

#include "src/network/TLCNetworkManager.h"
#include "src/ui/base/SBNavigationController.h"

#include "platform/testing/ScreenStandIns.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

// The home screen in a navigation controller in a visible window, on the loopback back end, with the plug-in bus
// routed to class calls; the network counts as reachable.
namespace HomeScreenFixture {

// The id is what shownFloors reads back, so floors of one test need distinct ids. A templateType
// of 2 marks a theme floor, which the screen may move behind its header.
inline Json photoFloor(const std::string& id, long long templateType = 0)
{
    Json image = { { "promsType", 1 }, { "imageUrl", "http://127.0.0.1:9/p.png" }, { "promsName", "图" },
        { "promsUrl", "https://m.tulo.example/a.html" } };
    return { { "templetCode", "floorPhotoTemplet" }, { "templetVerson", "1.0" }, { "templetId", id },
        { "floorPhotoTemplet",
            { { "rowNum", 1 }, { "imgRowNum", 1 }, { "templateType", templateType }, { "templateMargin", 1 },
                { "imgList", Json::array({ image }) } } } };
}

inline Json homePage(Json floors)
{
    return { { "isSuccess", "Y" }, { "serverTime", "t" }, { "templetList", std::move(floors) } };
}

}

class HomeScreenTest : public HomeBackEndTest {
protected:
    void SetUp() override
    {
        HomeBackEndTest::SetUp();
        TLCNetworkManager::shareManager()->isNetConnected = true;
        reply(keywordsPath, { { "isSuccess", "Y" }, { "keywordsList", Json::array() } });
        reply(popPath, { { "isSuccess", "N" } });
        reply(shopPath, { { "isSuccess", "Y" } });
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        ScreenStandIns::reset();
        HomeTestSupport::installBusDelegate();
    }

    void TearDown() override
    {
        // Transitions end while the controllers they move still exist; the references go after
        // that.
        UIViewController::finishTransitionsInFlight();
        navigation.reset();
        screen.reset();
        window->setHidden(true);
        window.reset();
        TLCNetworkManager::resetForTesting();
        ScreenStandIns::reset();
        HomeTestSupport::removeBusDelegate();
        HomeBackEndTest::TearDown();
    }

    // May run more than once in a test: a second call replaces the screen, the navigation
    // controller and the window's root. The layout at the end lets a test look at the views
    // directly afterwards.
    void open()
    {
        screen = std::make_shared<TLFShouYeVC>();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(screen);
        window->setRootViewController(navigation);
        window->layoutIfNeeded();
    }

    // A loading view that exists but has no parent view counts as not shown.
    bool isLoadingShown() const { return screen->viewLoading && screen->viewLoading->superview(); }

    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
    Ref<TLFShouYeVC> screen;
};
