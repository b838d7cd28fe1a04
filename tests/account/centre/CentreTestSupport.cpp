#include "tests/account/centre/CentreTestSupport.h"

#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace CentreTests {

FakeReply success(Json reply)
{
    reply["isSuccess"] = "Y";
    return FakeReply { .body = reply.dump() };
}

Json bodyOf(const RecordedRequest& request)
{
    auto text = request.field("body");
    if (!text)
        text = request.queryField("body");
    return text ? Json::parse(*text, nullptr, false) : Json();
}

Ref<UINavigationController> show(const Ref<UIWindow>& window, const Ref<UIViewController>& screen)
{
    auto navigation = std::make_shared<UINavigationController>();
    navigation->initWithRootViewController(screen);
    window->setRootViewController(navigation);
    UIViewController::finishTransitionsInFlight();
    window->layoutIfNeeded();
    return navigation;
}

void settle()
{
    TestSupport::settleNetwork();
}

std::vector<std::string> texts(const Ref<UIView>& root) { return UIDriver::visibleTexts(root); }

bool showsText(const Ref<UIView>& root, const std::string& text)
{
    auto shown = texts(root);
    return std::find(shown.begin(), shown.end(), text) != shown.end();
}

}
