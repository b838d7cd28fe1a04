#include "tests/finance/crowdfunding/CrowdfundingFixture.h"

#include "demo/store/routes/FinanceRoutes.h"
#include "src/finance/crowdfunding/TLZCPublicUnit.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Registration.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(CrowdfundingBusDelegate,
    TULO_METHOD("synHandleMethodPluginName:MethodName:paramAray:",
        [](CrowdfundingBusDelegate&, const Values& arguments) { return CrowdfundingBusDelegate::route(arguments); }))

Value CrowdfundingBusDelegate::route(const Values& arguments)
{
    // A missing argument or one that is not a string reads as empty, so a short message never
    // indexes past the end.
    auto text = [&](size_t index) {
        auto* json = index < arguments.size() ? arguments[index].json() : nullptr;
        return json && json->is_string() ? json->get<std::string>() : std::string();
    };
    // The third argument boxes the parameter list; without it the method is called with no values.
    auto parameters = arguments.size() > 2 ? arguments[2].objectAs<TLBPluginArguments>() : nullptr;
    return ClassRegistry::shared().perform(text(0), text(1), parameters ? parameters->values : Values {});
}

void CrowdfundingServiceTest::SetUp()
{
    DemoStoreRunTest::SetUp();
    Clock::useManual(1767225600);
    for (const char* name : { "TLZCXiangQingMainVC", "TLFZCSearchResaultVC", "TLFZCNoticeVC" })
        ScreenStandIns::replaceScreen(name, { "prop27", "strPackageNo", "enumFromPage", "strCategoryNo" });
    ScreenStandIns::replaceManager(
        "TLFJRPodManager", { "pushCuXiaoWebViewControllerFromNav:url:title:pro27:isShowCloseBtn:" });
    ScreenStandIns::reset();
    // Set before the bus becomes the delegate, so window() can already answer; the reference is
    // weak because the fixture owns the window.
    bus->_window = window;
    UIApplication::sharedApplication()->setDelegate(bus);
    RecordingAnalyticsKit::shared().resetForTesting();
    // Fetched before the wrapper is registered; afterwards it would be the wrapper itself, calling
    // itself without end.
    original = store->routeHandler("POST", "/gfsz/services.json");
    store->route(
        "POST", "/gfsz/services.json", DemoStore::Access::Anyone, [this](const DemoCall& call, DemoState& state) {
            // Counted before `failing` is asked, so the first call is 1 and refused calls count
            // too.
            ++calls;
            // A refusal returns before the store's handler runs, so the store does not process the
            // call.
            if (failing && failing(calls))
                return DemoReply::json(
                    { { "isSuccess", "N" }, { "resDesc", "服务繁忙" }, { "failReason", "服务繁忙" } });
            auto reply = original(call, state);
            auto body = JsonDescription::parse(reply.body);
            // Replies without sealed data pass through unchanged.
            if (alterReply && body && body->is_object() && body->contains("encReqInfo")) {
                auto data = TLZCPublicUnit::getZCResponseDecryptAES((*body)["encReqInfo"]);
                alterReply(data);
                (*body)["encReqInfo"] = DemoFinance::crowdfundingSealed(data.dump());
                reply.body = body->dump();
            }
            return reply;
        });
    window->initWithFrame(UIScreen::mainScreen()->bounds());
    window->makeKeyAndVisible();
    nav->initWithRootViewController(std::make_shared<SBViewController>());
    window->setRootViewController(nav);
}

void CrowdfundingServiceTest::TearDown()
{
    window->setHidden(true);
    ScreenStandIns::restoreReplaced();
    UIApplication::sharedApplication()->setDelegate(nullptr);
    DemoStoreRunTest::TearDown();
}

void CrowdfundingServiceTest::settle()
{
    TestSupport::settleNetwork();
}

bool CrowdfundingServiceTest::shows(const std::string& text) const
{
    // Only a whole text matches, not a part of one.
    auto texts = UIDriver::visibleTexts(window);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::vector<Json> CrowdfundingServiceTest::sentCrowdfundingCalls()
{
    std::vector<Json> calls;
    for (const auto& line : store->takeReceivedLines()) {
        auto at = line.find(" json=");
        if (line.find("/gfsz/services.json") == std::string::npos || at == std::string::npos)
            continue;
        // The 6 skips " json=" itself, leaving the bare JSON.
        auto body = JsonDescription::parse(line.substr(at + 6));
        if (body && body->is_object() && body->contains("encReqInfo"))
            calls.push_back((*body)["encReqInfo"]);
    }
    return calls;
}
