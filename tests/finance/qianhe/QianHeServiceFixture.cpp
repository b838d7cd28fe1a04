#include "tests/finance/qianhe/QianHeServiceFixture.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/qianhe/TLMQHPublic.h"
#include "src/foundation/TLBCommonTool.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Registration.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(QianHeBusDelegate,
    TULO_METHOD("synHandleMethodPluginName:MethodName:paramAray:", [](QianHeBusDelegate&, const Values& arguments) {
        auto text = [&](size_t index) {
            auto* json = index < arguments.size() ? arguments[index].json() : nullptr;
            return json && json->is_string() ? json->get<std::string>() : std::string();
        };
        auto parameters = arguments.size() > 2 ? arguments[2].objectAs<TLBPluginArguments>() : nullptr;
        return ClassRegistry::shared().perform(text(0), text(1), parameters ? parameters->values : Values {});
    }))

namespace {

constexpr const char* qianHeEndpoint = "/zerobuy/api.do";
constexpr const char* contentEndpoint = "/mobile/promotion/promscms/promscms.jsp";

Json openedQianHeCall(const Json& envelope)
{
    auto opened = envelope;
    opened["encReqInfo"] = TLMQHPublic::getQHResponseDecryptAES(envelope.value("encReqInfo", Json()));
    return opened;
}

}

void QianHeServiceTest::SetUp()
{
    DemoStoreRunTest::SetUp();
    Clock::useManual(1767225600);
    TLFUserInfo::resetForTesting();
    // Recording stand-ins, in place of the real screens once the program has them.
    ScreenStandIns::replaceScreen(
        "TLFQHFillOrderVC", { "strInvestPeriod", "strInvestPeriodUnit", "strSkuID", "strProductId", "prop27" });
    ScreenStandIns::replaceScreen("TLFQHOrderDetailVC", { "strProOrderID", "prop27" });
    ScreenStandIns::replaceManager("TLFJRPodManager",
        { "pushCuXiaoWebViewControllerFromNav:url:title:pro27:isShowCloseBtn:",
            "pushCuXiaoWebViewControllerFromJRHome:url:title:pro27:isShowCloseBtn:" });
    ScreenStandIns::reset();
    bus->_window = window;
    UIApplication::sharedApplication()->setDelegate(bus);
    RecordingAnalyticsKit::shared().resetForTesting();
    _originalQianHe = store->routeHandler("POST", qianHeEndpoint);
    store->route("POST", qianHeEndpoint, DemoStore::Access::Anyone, [this](const DemoCall& call, DemoState& state) {
        if (answer && call.rawJSON.is_object()) {
            auto opened = openedQianHeCall(call.rawJSON);
            if (auto reply = answer(call.rawJSON.value("reqType", std::string()), opened["encReqInfo"]))
                return *reply;
        }
        return _originalQianHe(call, state);
    });
    _originalContent = store->routeHandler("POST", contentEndpoint);
    store->route("POST", contentEndpoint, DemoStore::Access::Anyone, [this](const DemoCall& call, DemoState& state) {
        auto body = call.body();
        auto key = body.is_object() ? body.value("keyProms", std::string()) : std::string();
        if (answer)
            if (auto reply = answer(key, Json::object()))
                return *reply;
        return _originalContent(call, state);
    });
    window->initWithFrame(UIScreen::mainScreen()->bounds());
    window->makeKeyAndVisible();
}

void QianHeServiceTest::TearDown()
{
    window->setHidden(true);
    ScreenStandIns::restoreReplaced();
    ScreenStandIns::reset();
    UIApplication::sharedApplication()->setDelegate(nullptr);
    TLFUserInfo::resetForTesting();
    DemoStoreRunTest::TearDown();
}

void QianHeServiceTest::showRoot(const Ref<UIViewController>& screen)
{
    nav->initWithRootViewController(screen);
    window->setRootViewController(nav);
    settle();
}

void QianHeServiceTest::settle()
{
    TestSupport::settleNetwork();
}

bool QianHeServiceTest::shows(const std::string& text) const
{
    auto texts = UIDriver::visibleTexts(window);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::vector<Json> QianHeServiceTest::sentQianHeCalls()
{
    std::vector<Json> calls;
    for (const auto& line : store->takeReceivedLines()) {
        auto at = line.find(" json=");
        if (line.find(qianHeEndpoint) == std::string::npos || at == std::string::npos)
            continue;
        if (auto body = JsonDescription::parse(line.substr(at + 6)); body && body->is_object())
            calls.push_back(*body);
    }
    return calls;
}

bool QianHeServiceTest::start(TLBaseDataRequest& request)
{
    std::optional<bool> succeeded;
    request.reqSuccess([&](TLBaseDataRequest&, long long) { succeeded = true; },
        [&](TLBaseDataRequest&, long long) { succeeded = false; }, [&](TLBaseDataRequest&) { succeeded = false; });
    EXPECT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
    return succeeded.value_or(false);
}

DemoReply QianHeServiceTest::qianHeReply(const Json& payload)
{
    return DemoReply::json({ { "isSuccess", "Y" }, { "resDesc", "成功" },
        { "encResInfo", TLMQHPublic::getQHRequestEncryptStr(Json(payload.dump())).value_or("") } });
}

DemoReply QianHeServiceTest::refusal(const std::string& resDesc)
{
    return DemoReply::json({ { "isSuccess", "N" }, { "resDesc", resDesc }, { "failReason", resDesc } });
}
