#pragma once

#include "src/home/content/TLMFocusPhotoListItem.h"
#include "src/home/content/TLMGoodsBean.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMPriceBean.h"
#include "src/promotions/channel/TLFQGBrandsGoodsListVC.h"
#include "src/promotions/channel/TLFQGSYBaseVC.h"
#include "src/promotions/channel/TLFQGSYJump.h"
#include "tests/home/HomeTestSupport.h"

#include "src/catalog/recommend/TLFXiangSiGoodsListVC.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/ui/base/SBNavigationController.h"

#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ClassMethodStandIn.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <memory>

// A goods entry of a channel list.
inline Ref<TLMGoodsListItem> channelTestGoods(const std::string& itemId, const std::string& sku)
{
    // The name and product ID are derived from the SKU, so "S1" gives "名S1" and "PS1", which tests
    // compare with. Sale state, stock and dates are left to the caller.
    auto goods = std::make_shared<TLMGoodsListItem>();
    goods->goodsBean = std::make_shared<TLMGoodsBean>();
    goods->goodsBean->skuID = sku;
    goods->goodsBean->productID = "P" + sku;
    goods->goodsBean->skuName = "名" + sku;
    goods->goodsBean->skuThumbImgUrl = "i.png";
    goods->goodsBean->priceBean = std::make_shared<TLMPriceBean>();
    goods->goodsBean->priceBean->rushBuyItemId = itemId;
    goods->goodsBean->priceBean->skuRushBuyPrice = "9.90";
    return goods;
}

// The channel's root screen in a window, the loopback back end, the plug-in bus with a hybrid plug-in that takes
// only the page "hy", a recording stand-in for the goods page, and recording analytics.
class ChannelScreenTest : public HomeBackEndTest {
protected:
    void SetUp() override
    {
        HomeBackEndTest::SetUp();
        ScreenStandIns::replaceScreen("TLFQGDetailVC", { "strRushBuyId", "prop27" });
        ScreenStandIns::reset();
        HomeTestSupport::installBusDelegate();
        hybrid = std::make_unique<ClassMethodStandIn>(
            TLFQGSYJump::hybridManager, TLFQGSYJump::hybridMethod, [](const Values& arguments) -> Value {
                // A missing or non-string first argument becomes an empty id, which is logged and
                // answered with false. The entry goes into the same log as the replaced screens,
                // so takeLog returns both in the order they happened.
                auto plugId = arguments.empty() ? nullptr : arguments[0].json();
                std::string id = plugId && plugId->is_string() ? plugId->get<std::string>() : "";
                ScreenStandIns::log().push_back("bus " + id);
                return Value(id == "hy");
            });
        RecordingAnalyticsKit::shared().resetForTesting();
        TLFQGSYJump::resetForTesting();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        // The root is kept in a member because takeLog compares the top screen with it to tell
        // whether a jump pushed anything.
        root = std::make_shared<TLFQGSYBaseVC>();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
        window->layoutIfNeeded();
    }
    void TearDown() override
    {
        UIViewController::finishTransitionsInFlight();
        hybrid.reset();
        HomeTestSupport::removeBusDelegate();
        TLFQGSYJump::resetForTesting();
        window->setHidden(true);
        RecordingAnalyticsKit::shared().resetForTesting();
        HomeBackEndTest::TearDown();
    }

    // What the jump did: the stand-ins' log, then the screen on top when it is not the root.
    std::vector<std::string> takeLog()
    {
        // A push still in flight has to end first, so that the top screen read below is the final
        // one.
        UIViewController::finishTransitionsInFlight();
        auto log = ScreenStandIns::log();
        ScreenStandIns::reset();
        auto top = navigation->topViewController();
        if (top && top != root) {
            // The query is cut off, so "a/b?c=1" is logged as "web a/b". Without a "?" find
            // returns npos and substr keeps the whole address.
            if (auto web = std::dynamic_pointer_cast<TLWebViewController>(top))
                log.push_back("web " + web->strCurUrl.substr(0, web->strCurUrl.find('?')));
            else if (auto brand = std::dynamic_pointer_cast<TLFQGBrandsGoodsListVC>(top))
                log.push_back("brand goods " + brand->strKey + " " + std::to_string(brand->brandsType) + " "
                    + brand->startDate + " " + brand->endDate + " " + brand->promMsg + " " + brand->strPageName
                    + (brand->rootVC.lock() == root ? " from the root" : ""));
            else if (auto similar = std::dynamic_pointer_cast<TLFXiangSiGoodsListVC>(top))
                log.push_back("similar " + similar->dicBaseData().dump() + " " + std::to_string(similar->pageType));
            // Back to the root, or the next takeLog would report the same screen again. A top
            // screen of another class adds no line of its own but is popped too.
            navigation->popToRootViewControllerAnimated(false);
            UIViewController::finishTransitionsInFlight();
        }
        // Tracked actions are appended last, so a test can read the latest one with back().
        for (auto& call : RecordingAnalyticsKit::shared().calls()) {
            if (call.kind == AnalyticsCallKind::TrackAction)
                log.push_back("track " + call.data["eVar39"] + " " + call.data["products"]);
        }
        RecordingAnalyticsKit::shared().resetForTesting();
        return log;
    }

    std::unique_ptr<ClassMethodStandIn> hybrid;
    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
    Ref<TLFQGSYBaseVC> root;
};
