#include "tests/orders/OrderDetailScreenFixture.h"

#include "src/ui/controls/TLBTableView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSBundle.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/core/NSRunLoop.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <cstdlib>

namespace {

// The app's window is where toasts go.
class DetailAppDelegate : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

void standIn(const std::string& name, const std::vector<std::string>& keys, const std::vector<std::string>& selectors = {})
{
    if (!ScreenStandIns::registerScreen(name, keys, selectors))
        ScreenStandIns::replaceScreen(name, keys, selectors);
}

}

std::vector<std::string>& OrderDetailScreenFixture::chatLog()
{
    // Static because the chat class methods below have no fixture to write to and stay registered
    // after it is gone.
    static std::vector<std::string> log;
    return log;
}

Value::Callback& OrderDetailScreenFixture::chatState()
{
    static Value::Callback state;
    return state;
}

void OrderDetailScreenFixture::setUp()
{
    // The back end starts first, since the two settings after it are built from its baseURL().
    backEnd.start();
    setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
    NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.rec.production", backEnd.baseURL());
    RecordingAnalyticsKit::shared().resetForTesting();
    ScreenStandIns::reset();
    standIn("TLFDingDanGenZongVC", { "prop27" }, { "setStrOrderId:", "setStrShippingGroupId:" });
    standIn("TLFDDXQ_XiuGaiDingDanVC", { "prop27" }, { "setStrOrderId:", "setStrShippingGroupId:", "setModifyBlock:" });
    standIn("TLFCheckXDKIDAndKeyVC", { "prop27", "dicOrderInfo" });
    standIn("TLFWdtlTHHApplyDetailVC", { "prop27" },
        { "setStrSkuID:", "setStrOrderId:", "setStrShipId:", "setIntProductCount:", "setSubmitReturnBlock:" });
    standIn("TLFYanZhengShenFenVC", { "prop27" }, { "setVcFromType:", "setStrOrderID:" });
    standIn("TLDPHomeVC", { "prop27" }, { "initWithMerchantId:" });
    standIn("TLFSCDaiZhiFuVC", { "prop27" }, { "pushSCDaiZhiFuVCWithOrderId:payAmount:payType:" });
    standIn("TLFPTGoodsDetailController", { "prop27", "skuId", "goodsNo", "strZPHActivityId", "strRecommendPostion" });

    chatLog().clear();
    chatState() = nullptr;
    ClassInfo chat;
    chat.name = "TLFZXKFPodManager";
    chat.superclassName = "NSObject";
    chat.classMethods.emplace("getJumpMethodClassFromVC:fromVCType:pageName:strGoodsType:strBbcShopId:blockGetIsOnline:",
        [](const Values& arguments) {
            // Leaves out the first argument, the calling screen, and the last, the callback. The
            // four between them make a line such as "entry 2 店铺 3 B1"; an empty shop id leaves a
            // trailing space.
            chatLog().push_back("entry " + ScreenStandIns::describe(Values(arguments.begin() + 1, arguments.end() - 1)));
            // Kept so that a test can report the service's state later, at a moment it chooses.
            if (auto* state = arguments.back().callback())
                chatState() = *state;
            // The screen hands this object back when the chat is opened, which is why the log then
            // reads "chat <NSObject>".
            return Value(std::make_shared<NSObject>());
        });
    chat.classMethods.emplace("gotoNextVCWithSuperClass:", [](const Values& arguments) {
        chatLog().push_back("chat " + ScreenStandIns::describe(arguments));
        return Value();
    });
    ClassRegistry::shared().replaceForTesting(std::move(chat));

    window = std::make_shared<UIWindow>();
    window->initWithFrame(UIScreen::mainScreen()->bounds());
    root = std::make_shared<SBViewController>();
    navigation = std::make_shared<UINavigationController>();
    navigation->initWithRootViewController(root);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    auto delegate = std::make_shared<DetailAppDelegate>();
    delegate->appWindow = window;
    UIApplication::sharedApplication()->setDelegate(delegate);
    // Gives the recommendation request a valid, empty answer in tests that do not care about it.
    recommendations({ recPage(0, 0) });
}

void OrderDetailScreenFixture::tearDown()
{
    window->setHidden(true);
    backEnd.stop();
    unsetenv("TULO_MOBILE_HOST");
}

Json OrderDetailScreenFixture::bareReply(const std::string& statusCode)
{
    auto reply = OrderDetailSamples::fullReply();
    auto& head = reply["headInfo"]["orderHeadInfo"];
    // Boolean flags and "Y"/"N" flags are switched off in two loops, so each keeps the form the
    // server uses. remainingPayTime stays "3600": a test that turns payOrderNow on has an hour to
    // pay.
    for (auto* flag : { "payOrderNow", "modifyOrder", "cancelOrder", "orderConfirm", "appraisal", "activation",
             "showReturnBtn" })
        head[flag] = false;
    for (auto* flag : { "isShowHistory", "isShowRebuybtn", "isShowRecoverOrder", "isShowDeleteForever", "isCanBedelete" })
        head[flag] = "N";
    head["orderStatusCode"] = statusCode;
    return reply;
}

Json OrderDetailScreenFixture::events(int count)
{
    // An explicit array, so a count of 0 is sent as [] and not as null.
    Json histories = Json::array();
    // The newest event comes last: events(2) ends with 事件2 on 2026-12-02. The date has room for
    // one digit, so keep count at 9 or less.
    for (int index = 0; index < count; ++index)
        histories.push_back({ { "orderHistoryInfo", "事件" + std::to_string(index + 1) },
            { "orderHistoryTime", "2026-12-0" + std::to_string(index + 1) + " 10:00:00" } });
    return { { "isSuccess", "Y" }, { "orderHistories", histories } };
}

Json OrderDetailScreenFixture::recPage(int count, int totalPage, int firstIndex)
{
    Json products = Json::array();
    // firstIndex carries the numbering on to a later page: recPage(2, 2, 5) holds P6 and P7.
    for (int index = firstIndex; index < firstIndex + count; ++index) {
        auto number = std::to_string(index + 1);
        products.push_back({ { "pid", "P" + number }, { "sid", "S" + number }, { "pn", "推荐" + number },
            { "price", "9.00" }, { "iurl", "" }, { "maima_param", "rec|" + number + "|1|2|3|4|5|6|7|8|9|10|11|G7" } });
    }
    // The products sit two levels down, in the "lst" of the single entry of the outer "lst";
    // totalPage is sent as text.
    return { { "isSuccess", "Y" }, { "totalPage", std::to_string(totalPage) },
        { "lst", Json::array({ { { "lst", products } } }) } };
}

void OrderDetailScreenFixture::basic(const Json& reply)
{
    backEnd.route("POST", basicPath, FakeReply { .body = reply.dump() });
}

void OrderDetailScreenFixture::shipping(FakeReply reply) { backEnd.route("POST", shippingPath, std::move(reply)); }

void OrderDetailScreenFixture::recommendations(std::vector<Json> pages)
{
    // The pages are captured by value because the handler outlives this call.
    backEnd.route("POST", recPath, [pages](const RecordedRequest& request) {
        auto body = Json::parse(request.field("body").value_or("{}"));
        // Pages count from 1, and a missing "currentpage" means the first. A text that is no
        // number becomes 0 and gets status 500, as does a page past the end.
        auto page = static_cast<size_t>(std::atoi(body.value("currentpage", "1").c_str()));
        return page >= 1 && page <= pages.size() ? FakeReply { .body = pages[page - 1].dump() } : FakeReply { .status = 500 };
    });
}

Ref<TLFDingDanXiangQingVC> OrderDetailScreenFixture::open(const std::string& orderId, const std::string& groupId)
{
    // As the lists open it: by name.
    auto screen = std::dynamic_pointer_cast<TLFDingDanXiangQingVC>(ClassRegistry::shared().create("TLFDingDanXiangQingVC"));
    // The ids, the duration and prop27 go in before the push, since the request is built from them
    // once the screen appears.
    screen->performSelector("setStrOrderId:", { Value(orderId) });
    screen->performSelector("setStrShippingGroupId:", { Value(groupId) });
    screen->performSelector("setIntDuration:", { Value(4LL) });
    screen->prop27 = "我的途洛:订单查询";
    navigation->pushViewController(screen, false);
    UIViewController::finishTransitionsInFlight();
    window->layoutIfNeeded();
    return screen;
}

void OrderDetailScreenFixture::settle(size_t requests)
{
    // A send counts as network work from the moment it is made, so a settled network has had every request the
    // action made; an action that sends fewer than `requests` is not waited out.
    TestSupport::settleNetwork();
    // Replies may have changed rows and frames, so they are laid out before a test reads them.
    window->layoutIfNeeded();
}

std::vector<Json> OrderDetailScreenFixture::bodies(const std::string& path) const
{
    std::vector<Json> result;
    // Keeps the order in which the back end lists its requests, so at(0) is the first and back()
    // the latest; a request without a "body" field counts as an empty object.
    for (auto& request : backEnd.requests())
        if (request.path == path)
            result.push_back(Json::parse(request.field("body").value_or("{}")));
    return result;
}

std::vector<std::string> OrderDetailScreenFixture::rowNames(const Ref<TLFDingDanXiangQingVC>& screen) const
{
    // Gives the rows of the first section, or an empty list before the page has been built.
    return screen->mArrCellIdentifiers.empty() ? std::vector<std::string> {} : screen->mArrCellIdentifiers.front();
}

bool OrderDetailScreenFixture::showsText(const std::string& text) const
{
    // A toast may wait for the next turn of the run loop, so one turn is run before looking.
    NSRunLoop::mainRunLoop().runOnce();
    return UIDriver::findByText(window, text) != nullptr;
}
