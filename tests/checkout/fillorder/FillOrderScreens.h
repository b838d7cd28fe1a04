/*
 * Gives checkout tests a window with a navigation stack, a fake store on loopback, and helpers to
 * open the fill order and look at what it sent and shows. A test routes an answer, lets the screen
 * act, waits until the request count passes a mark taken beforehand, then reads the recorded
 * requests or the window. Answers have to be routed before the action that asks for them, because
 * a path without one gets a 404. The environment variable, singletons and user defaults belong to
 * the whole process, so SetUp and TearDown put them in a known state around a test.
 */
#pragma once

#include "src/checkout/fillorder/TLFPTTianXieDingDanVC.h"
#include "src/foundation/TLBTool.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// Hands the application the window that the fixture assigns to appWindow; until then window()
// returns null.
class FillOrderAppDelegate : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

// The store's mobile host on two loopback servers, plain HTTP and HTTPS (with a test authority), as the app meets
// it: requests of either kind are answered from one table and recorded in arrival order.
class FillOrderBackEnd {
public:
    static constexpr const char* host = "fillorder.tulo.test";

    bool start()
    {
        if (!_plain.start() || !_secure.start())
            return false;
        // Both servers share one handler that captures this object, so it has to stay in place and
        // alive until stop() has run.
        for (auto* server : { &_plain, &_secure })
            server->routeOthers([this](const RecordedRequest& request) { return answer(request); });
        auto& engine = HTTPTransferEngine::shared();
        // URLs name the host without a port. Ports 80 and 443 of that name are mapped to whatever
        // ports the loopback servers were given, so the app's addresses need no change for the
        // test.
        engine.setResolveTable(
            { { host, 80, "127.0.0.1", _plain.port() }, { host, 443, "127.0.0.1", _secure.port() } });
        engine.setExtraCertificateAuthorityFile(_secure.certificateAuthorityFile());
        return true;
    }

    void stop()
    {
        _plain.stop();
        _secure.stop();
    }

    // The method argument is ignored: answers are keyed by path alone, and routing a path again
    // replaces its earlier answer. Tests use this to change what the store says between two steps.
    void route(const std::string&, const std::string& path, FakeReply reply)
    {
        std::lock_guard lock(_mutex);
        _replies[path] = std::move(reply);
    }

    std::vector<RecordedRequest> requests() const
    {
        std::lock_guard lock(_mutex);
        return _requests;
    }

    size_t requestCount() const
    {
        std::lock_guard lock(_mutex);
        return _requests.size();
    }

    // The count is a total since the start, not an increase, and more requests than asked for also
    // satisfy it. The lock is taken anew for each look and is not held while waiting, so answer()
    // can get in.
    bool waitForRequests(size_t count, double timeoutSeconds)
    {
        return TestSupport::runUntil([&] { return requestCount() >= count; }, timeoutSeconds);
    }

private:
    // Records the request before looking for its answer, so a request to an unrouted path still
    // raises the count and shows up in paths(), although it is answered with 404. The reply is
    // copied under the lock, which lets route() replace the entry afterwards.
    FakeReply answer(const RecordedRequest& request)
    {
        std::lock_guard lock(_mutex);
        _requests.push_back(request);
        auto found = _replies.find(request.path);
        return found == _replies.end() ? FakeReply { .status = 404 } : found->second;
    }

    FakeBackEnd _plain;
    // The certificate names the host itself, since the app connects by that name and the check of
    // an HTTPS certificate compares names.
    FakeBackEnd _secure { FakeBackEnd::Options {
        .transport = FakeBackEnd::Transport::HTTPS, .certificateHostNames = { host, "127.0.0.1" } } };
    mutable std::mutex _mutex;
    std::map<std::string, FakeReply> _replies; // Guarded by _mutex.
    std::vector<RecordedRequest> _requests; // Guarded by _mutex.
};

// A checkout detail with a complete default consignee, two goods lines, online payment chosen and nothing applied.
inline Json fillOrderDetail()
{
    // The figures agree with each other: 2 x 159.90 = 319.80, plus 3299.00 gives 3618.80 for both
    // orderAmount and payAmount, and the counts 1 + 2 give orderProdCount 3. Keep them in step
    // when changing a line, as submit tests compare SKUs, counts and totals from here.
    return Json::parse(R"json({
        "isSuccess": "Y",
        "address": {"name": "张三", "consignee": "张三", "mobile": "138****5678", "provinceName": "北京",
            "cityName": "北京市", "districtName": "朝阳区", "townName": "建外街道", "address": "建国路1号",
            "isDefault": "true"},
        "shopGoodsList": [
            {"skuID": "1000001", "skuName": "55英寸4K智能电视", "goodsCount": 1, "originalPrice": "3299.00",
             "totalPrice": "3299.00"},
            {"skuID": "1000002", "skuName": "无线路由器", "goodsCount": 2, "originalPrice": "159.90",
             "totalPrice": "319.80"}],
        "shopCartInfoList": [{"shopName": "途洛自营", "shopGoodsList": [
            {"skuID": "1000001", "skuName": "55英寸4K智能电视", "originalPrice": "3299.00",
             "supportService": [{"serviceType": "6", "serviceDesc": "支持7天无理由退货"}]}]}],
        "orderProdCount": 3, "orderAmount": "3618.80", "freight": "0.00", "payAmount": "3618.80",
        "paymentMethodDesc": "在线支付", "shippingMethod": "途洛快递", "shippingTimeG3pp": "工作日送货",
        "invoiceUnionInfo": {"invoiceType": "普通发票", "invoiceHead": "个人", "invoiceContext": "明细"},
        "balance": "200.00", "virtualAccountStatus": "1", "isNeedPayPassword": "N"
    })json");
}

// The fill order on a navigation stack in the key window, against the loopback store (the secrets of the checkout
// go only over HTTPS), with the analytics kit's and the by-name screens' records.
class FillOrderScreenTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, but GoogleTest still runs TearDown.
        ASSERT_TRUE(backEnd.start());
        // The address is plain HTTP on purpose of the tests: a request that arrives over TLS shows
        // that the app changed the scheme itself.
        setenv("TULO_MOBILE_HOST", (std::string("http://") + FillOrderBackEnd::host).c_str(), 1);
        RecordingAnalyticsKit::shared().resetForTesting();
        ScreenStandIns::reset();
        ScreenStandIns::registerScreen("TLFUseXDKVC", { "businessType" });
        ScreenStandIns::registerScreen("TLFActivateTicketVC", { "typeController", "prop27" });
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        appDelegate = std::make_shared<FillOrderAppDelegate>();
        appDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
        opener = std::make_shared<SBViewController>();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(opener);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        // Stored defaults outlive a screen, so a referee saved by an earlier test would otherwise
        // be met by this one.
        TLBTool::removeNSUserDefaultsDataForKey("tuiJianInfo");
    }

    void TearDown() override
    {
        AlertPresenter::shared().resetForTesting();
        UIApplication::sharedApplication()->resetForTesting();
        RecordingAnalyticsKit::shared().resetForTesting();
        ScreenStandIns::reset();
        DeviceProfile::shared().screenWidth = 320;
        DeviceProfile::resetForTesting();
        TLCNetworkManager::resetForTesting();
        backEnd.stop();
        HTTPTransferEngine::shared().resetForTesting();
        unsetenv("TULO_MOBILE_HOST");
    }

    // Takes the path without its "/mobile" prefix, while paths() returns it with the prefix:
    // "/order/cart/cartSingleAdd.jsp" is recorded as "/mobile/order/cart/cartSingleAdd.jsp".
    void reply(const std::string& path, const Json& body)
    {
        backEnd.route("POST", "/mobile" + path, FakeReply { .body = body.dump() });
    }

    // Opens the fill order of the business type on the detail and waits for its first read.
    Ref<TLFPTTianXieDingDanVC> open(const Json& detail, unsigned long businessType = 1)
    {
        // The answer is routed and the count is marked before the push, because the push sets off
        // the read.
        reply("/order/checkoutV2/mobileCheckoutDetailV2.jsp", detail);
        screen = std::make_shared<TLFPTTianXieDingDanVC>();
        screen->setBusinessType(businessType);
        auto before = backEnd.requestCount();
        navigation->pushViewController(screen, false);
        settle();
        waitForRequests(before + 1);
        return screen;
    }

    // Lets pushes, pops and posted blocks finish and tables build their rows.
    void settle(double seconds = 0.5)
    {
        // The clock is moved by hand. The texts are gathered for the side effect of building table
        // rows, and the result is dropped.
        Clock::advance(seconds);
        UIViewController::finishTransitionsInFlight();
        UIDriver::visibleTexts(window);
    }

    void waitForRequests(size_t count)
    {
        // A timeout of five seconds marks the test as failed but does not stop it, so later lines
        // still run and may fail as a consequence.
        EXPECT_TRUE(backEnd.waitForRequests(count, 5));
        TestSupport::settleNetwork();
        settle();
    }

    // Runs the action and waits for the one request it sends and its answer.
    void sendsOne(const std::function<void()>& action)
    {
        // The mark comes before the action. A second request would not fail this wait; a test that
        // forbids one has to compare the count itself.
        auto before = backEnd.requestCount();
        action();
        settle();
        waitForRequests(before + 1);
    }

    std::vector<std::string> paths() const
    {
        std::vector<std::string> result;
        for (auto& request : backEnd.requests())
            result.push_back(request.path);
        return result;
    }

    std::vector<Json> bodies() const
    {
        std::vector<Json> result;
        for (auto& request : backEnd.requests()) {
            // A request without a body becomes a null Json instead of being left out, so
            // bodies()[i] and requests()[i] stay the same request and a count taken earlier can
            // serve as an index.
            auto body = request.field("body").value_or("");
            result.push_back(body.empty() ? Json() : Json::parse(body));
        }
        return result;
    }

    Json lastBody() const
    {
        auto all = bodies();
        return all.empty() ? Json() : all.back();
    }

    bool shows(const std::string& text) { return UIDriver::findByText(window, text) != nullptr; }

    Ref<UIAlertView> topAlert() { return std::dynamic_pointer_cast<UIAlertView>(AlertPresenter::shared().topAlert()); }

    // The custom alert on the window, if any.
    Ref<TLCusomAlertView> customAlert()
    {
        // Takes the last match when several are found. These alerts live in the window, apart from
        // those of AlertPresenter, so the two kinds are looked up and cleared separately.
        auto found = UIDriver::findAllByClass(window, "TLCusomAlertView");
        return found.empty() ? nullptr : std::dynamic_pointer_cast<TLCusomAlertView>(found.back());
    }

    Ref<UITableViewCell> cell(long section, long row)
    {
        // Asks the screen for the cell directly, which also works for a row that is scrolled out
        // of view. Needs open() to have set screen.
        return screen->tableViewCellForRowAtIndexPath(*screen->sbTableView, NSIndexPath::indexPathForRow(row, section));
    }

    // The image names under the view, depth first.
    static std::vector<std::string> imageNames(const Ref<UIView>& root);

    FillOrderBackEnd backEnd;
    Ref<UIWindow> window;
    Ref<FillOrderAppDelegate> appDelegate;
    Ref<SBViewController> opener;
    Ref<SBNavigationController> navigation;
    // Null until open(), and replaced by each call of it, so a loop that opens several details
    // sees the latest one here.
    Ref<TLFPTTianXieDingDanVC> screen;
};
