/*
 * Runs the real cart screen against a loopback server. SetUp points the hosts at that server,
 * clears shared state and builds the window, but leaves the screen off the stack, so a test can
 * first change replies or log in and then call open(). From there a test drives the screen, calls
 * settle() or waitForPaths(), and compares paths() and toasts(). Reply bodies are nested from the
 * builders: line() goes into shop(), and shop() into cartReply().
 */
#pragma once

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/cart/TLFSCHomeNetWorkManager.h"
#include "src/cart/TLFSCHomeVC.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/ui/base/TLToast.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

// A cart screen on a navigation stack in a window, against a loopback back end that answers every cart path.
class CartOpsTest : public testing::Test {
protected:
    // Both query paths start with /mobile/, the prefix by which paths() recognises cart traffic.
    static constexpr const char* queryPath = "/mobile/order/cart/cartQueryV2.jsp";
    static constexpr const char* overseasQueryPath = "/mobile/haiwaigou/cart/cartQueryV2.jsp";

    void SetUp() override
    {
        // The server starts first because its address is needed for the host settings below.
        ASSERT_TRUE(backEnd.start());
        // The environment belongs to the whole process, so TearDown removes the variable again.
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        TLFSCHomeNetWorkManager::resetForTesting();
        TLFSCHomeVC::resetForTesting();
        TLFUserInfo::resetForTesting();
        TLBAppInfo::resetForTesting();
        ScreenStandIns::reset();
        // The recommendation service and the mobile web site are the loopback server too.
        NSBundle::resetForTesting();
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.rec.production", backEnd.baseURL());
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.wap.production", backEnd.baseURL());
        // A stored delivery area, so that no send waits on an area lookup.
        NSUserDefaults::standardUserDefaults()->setObject(
            Json { { "provinceDict", { { "divisionCode", "11" } } }, { "cityDict", { { "divisionCode", "1101" } } },
                { "districtDict", { { "divisionCode", "110105" } } } },
            "areaInfo");
        // An empty cart is the default for both queries. The braces make a null Json, over which
        // cartReply() loops zero times, giving a selected count of 0. A test that wants rows
        // replaces the reply before open().
        reply(queryPath, cartReply({}));
        reply(overseasQueryPath, cartReply({}));
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        // A plain controller lies at the bottom of the stack, so the cart is a pushed screen with
        // something to go back to.
        root = std::make_shared<SBViewController>();
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        screen = std::make_shared<TLFSCHomeVC>();
    }

    void TearDown() override
    {
        // The window is hidden and pending work drained while the server still runs; only then are
        // the server stopped and the shared objects reset, so late replies do not land in fresh
        // state.
        window->setHidden(true);
        settle();
        backEnd.stop();
        TLFSCHomeNetWorkManager::resetForTesting();
        TLFSCHomeVC::resetForTesting();
        TLFUserInfo::resetForTesting();
        TLBAppInfo::resetForTesting();
        NSBundle::resetForTesting();
        unsetenv("TULO_MOBILE_HOST");
    }

    void reply(const std::string& path, const Json& body)
    {
        backEnd.route("POST", path, FakeReply { .body = body.dump() });
    }
    // Nothing comes back: the connection ends before the reply.
    void fail(const std::string& path) { backEnd.route("POST", path, FakeReply { .dropsConnection = true }); }

    // Pushes the cart, lets its first load arrive and forgets what it sent.
    void open()
    {
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
        settle();
        // Cleared last, after the first load has settled, so paths() lists only what the test
        // itself causes.
        backEnd.clearRequests();
    }

    // Lets every send, queued change and main-queue block run, and the queue forget its finished changes.
    void settle()
    {
        // The first pass brings in replies, moving the clock by 0.2 seconds makes delayed work
        // due, and the second pass runs what that work started.
        TestSupport::settleNetwork();
        Clock::advance(0.2);
        TestSupport::settleNetwork();
    }

    // Sets the flag directly without sending a login request; the resets around each test clear
    // it.
    void logIn() { TLFUserInfo::shared()->baseInfo->isLogined = true; }

    // What reached the cart's paths; the guess-you-like list that follows every cart reply is left out.
    std::vector<std::string> paths() const
    {
        // Keeps the order of arrival and any repeats, so a request sent twice is seen twice.
        // Searching backwards from position 0 can match only at the start, which makes it a prefix
        // test.
        std::vector<std::string> sent;
        for (const auto& request : backEnd.requests())
            if (request.path.rfind("/mobile/", 0) == 0)
                sent.push_back(request.path);
        return sent;
    }

    // Waits until that many requests reached the cart's paths.
    bool waitForPaths(size_t count)
    {
        // More requests than asked for also satisfy this, so an exact count needs a comparison of
        // paths() afterwards.
        return TestSupport::runUntil([&] { return paths().size() >= count; }, 3);
    }

    // A missing or empty field gives a null Json; text that is not JSON makes parse throw.
    static Json bodyOf(const RecordedRequest& request)
    {
        auto body = request.field("body").value_or("");
        return body.empty() ? Json() : Json::parse(body);
    }

    // The toasts on screen, which are then taken down.
    std::vector<std::string> toasts()
    {
        TestSupport::settleNetwork();
        std::vector<std::string> texts;
        for (const auto& view : UIDriver::findAllByClass(window, "TLToast")) {
            // The unchecked cast relies on the search by class name just above.
            auto toast = std::static_pointer_cast<TLToast>(view);
            if (toast->textLable)
                texts.push_back(toast->textLable->text());
            // Toasts without a label are removed too, so the next call reports only new ones.
            view->removeFromSuperview();
        }
        return texts;
    }

    // A selectable, editable cart line whose numbers derive from the id: "1" gives SKU S1 and
    // goods P1. Keys in extra replace the defaults whole; nested objects are not merged.
    static Json line(const std::string& id, const std::string& selected = "Y", Json extra = Json::object())
    {
        Json made { { "commerceItemID", id }, { "skuID", "S" + id }, { "goodsNo", "P" + id },
            { "goodIsSelected", selected }, { "canSelect", "Y" }, { "goodsCount", 1 }, { "canModify", "Y" },
            { "canDel", "Y" }, { "totalPrice", "10.00" }, { "originalPrice", "10.00" }, { "skuName", "商品" + id } };
        made.update(extra);
        return made;
    }

    // Puts all lines into a single group. The shop is marked as fully selected whatever its lines
    // say, so a test with an unselected line has to override that through extra.
    static Json shop(const std::string& shippingId, Json lines, Json extra = Json::object())
    {
        Json made { { "shippingId", shippingId }, { "shopIsAllSelected", "Y" },
            { "shopInfo", { { "bbcShopName", "店" + shippingId }, { "bbcShopId", "B" + shippingId } } },
            { "normalCartGroups", Json::array({ { { "itemList", std::move(lines) } } }) } };
        made.update(extra);
        return made;
    }

    static Json cartReply(Json shops, Json extra = Json::object())
    {
        // Counted before shops is moved into the reply. It counts selected lines, not pieces:
        // lines marked Y, N, Y give 2 even if one has a goodsCount of 5. Each shop must have
        // normalCartGroups with an itemList, since reading through a const reference does not
        // create missing keys.
        long long selected = 0;
        for (const auto& each : shops)
            for (const auto& group : each["normalCartGroups"])
                for (const auto& item : group["itemList"])
                    selected += item.value("goodIsSelected", "") == "Y";
        Json made { { "isSuccess", "Y" }, { "shopCartInfoList", std::move(shops) }, { "selectTotalCount", selected },
            { "orderAmount", "0.00" } };
        // Applied last, so a test can override even the computed count or turn isSuccess to "N".
        made.update(extra);
        return made;
    }

    FakeBackEnd backEnd;
    Ref<UIWindow> window;
    Ref<SBViewController> root;
    Ref<UINavigationController> navigation;
    // This reference keeps the screen alive after it is popped, so a test can still inspect it.
    Ref<TLFSCHomeVC> screen;
};
