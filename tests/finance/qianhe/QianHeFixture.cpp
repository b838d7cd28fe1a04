/*
 * Gives the QianHe view tests a window with a host screen and records what the views send out.
 * Messages to the plug-in bus are kept by the bus and calls by selector by the host, both as text
 * made with ScreenStandIns::describe. SetUp fixes the clock, makes the bus the application's
 * delegate and puts the host at the root of the stack; TearDown takes the delegate out and
 * restores replaced screens. Tracked actions are read through trackedActions, which also empties
 * the record, so each reading covers what came since the last.
 */
#include "tests/finance/qianhe/QianHeFixture.h"

#include "src/foundation/TLBCommonTool.h"
#include "tests/finance/FinanceStandIns.h"

#include "platform/core/Clock.h"
#include "platform/core/Registration.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

namespace {

Value recordMessage(QianHeRecordingBus& bus, const Values& values)
{
    std::string message;
    // The first two values are names, and "?" stands for one that is not JSON. The third holds the
    // arguments; without it they are described as an empty list.
    for (size_t index = 0; index < 2 && index < values.size(); ++index)
        message += (values[index].json() ? values[index].json()->get<std::string>() : std::string("?")) + " ";
    auto arguments = values.size() > 2 ? values[2].objectAs<TLBPluginArguments>() : nullptr;
    bus.messages.push_back(message + ScreenStandIns::describe(arguments ? arguments->values : Values {}));
    // The text compared ends in a space because the loop adds one after each name. Only this
    // message is answered with a view; the others get an empty Value.
    if (message != "TLFJRPodManager podJRComeBackSkuViewWithMdic:clickBlock: ")
        return Value();
    // The selection block is the second argument. A request without one clears the block of the
    // request before.
    bus.skuBlock = arguments && arguments->values.size() > 1 ? arguments->values[1] : Value();
    auto picker = std::make_shared<UIView>();
    picker->initWithFrame(CGRect { 0, 0, 320, 120 });
    bus.pickers.push_back(picker);
    return Value(picker);
}

}

// Both selectors share one recorder, so a recorded message does not tell which of the two carried
// it.
TULO_REGISTER_CLASS(QianHeRecordingBus, TULO_METHOD("synHandleMethodPluginName:MethodName:paramAray:", recordMessage),
    TULO_METHOD("synHandleMethodBackPluginName:MethodName:paramAray:", recordMessage))

namespace {

Value recordCall(QianHeRecordingHost& host, const std::string& selector, const Values& arguments)
{
    host.calls.push_back(selector + " " + ScreenStandIns::describe(arguments));
    return Value();
}

}

// The host answers these selectors and no others from this table. Each lambda passes its own
// selector on, because the handler receives only the arguments.
TULO_REGISTER_CLASS(QianHeRecordingHost,
    TULO_METHOD(
        "pushToSubVC:", [](QianHeRecordingHost& host, const Values& a) { return recordCall(host, "pushToSubVC:", a); }),
    TULO_METHOD("toImgAndContentDetailVC",
        [](QianHeRecordingHost& host, const Values& a) { return recordCall(host, "toImgAndContentDetailVC", a); }),
    TULO_METHOD("btnLookQHRuleDetail:",
        [](QianHeRecordingHost& host, const Values& a) { return recordCall(host, "btnLookQHRuleDetail:", a); }),
    TULO_METHOD(
        "btnQHTouZi:", [](QianHeRecordingHost& host, const Values& a) { return recordCall(host, "btnQHTouZi:", a); }),
    TULO_METHOD(
        "setStrSkuid:", [](QianHeRecordingHost& host, const Values& a) { return recordCall(host, "setStrSkuid:", a); }),
    TULO_METHOD("req_URL_QHGoodInf:",
        [](QianHeRecordingHost& host, const Values& a) { return recordCall(host, "req_URL_QHGoodInf:", a); }))

TULO_REGISTER_CLASS(QianHePlainHost)

void QianHeViewTest::SetUp()
{
    // The clock stands at the first second of 2026 in UTC and moves only when a test advances it.
    Clock::useManual(1767225600);
    FinanceStandIns::registerNeighbours();
    RecordingAnalyticsKit::shared().resetForTesting();
    bus->_window = window;
    UIApplication::sharedApplication()->setDelegate(bus);
    window->initWithFrame(UIScreen::mainScreen()->bounds());
    window->makeKeyAndVisible();
    // A derived fixture may set its own host before this runs; the recording host is only the
    // default.
    if (!host)
        host = std::make_shared<QianHeRecordingHost>();
    nav->initWithRootViewController(host);
    window->setRootViewController(nav);
}

void QianHeViewTest::TearDown()
{
    window->setHidden(true);
    // The application outlives the test while the bus goes with the fixture, so the delegate is
    // taken out here.
    UIApplication::sharedApplication()->setDelegate(nullptr);
    ScreenStandIns::restoreReplaced();
    ScreenStandIns::reset();
}

void QianHeViewTest::show(const Ref<UIView>& view) { host->view()->addSubview(view); }

std::vector<std::string> QianHeViewTest::trackedActions()
{
    std::vector<std::string> actions;
    for (auto& call : RecordingAnalyticsKit::shared().calls()) {
        if (call.kind != AnalyticsCallKind::TrackAction)
            continue;
        auto path = call.data.find("eVar39");
        // A "?" marks an action that was sent without eVar39.
        actions.push_back(call.name + " " + (path == call.data.end() ? "?" : path->second));
    }
    RecordingAnalyticsKit::shared().resetForTesting();
    return actions;
}

std::string qianHeRGB(const Ref<UIColor>& colour)
{
    if (!colour)
        return "none";
    // Adding 0.5 before the cut to int rounds to the nearest step: 0.5 gives 127.5, then 128.
    auto channel = [](double value) { return std::to_string(static_cast<int>(value * 255 + 0.5)); };
    return channel(colour->red()) + "," + channel(colour->green()) + "," + channel(colour->blue());
}

std::string qianHeColourAt(const Ref<UILabel>& label, size_t index)
{
    auto text = label->attributedText();
    auto colour = text ? text->attributeAtIndex(NSForegroundColorAttributeName, index).objectAs<UIColor>() : nullptr;
    return qianHeRGB(colour ? colour : label->textColor());
}
