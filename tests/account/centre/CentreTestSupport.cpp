#include "tests/account/centre/CentreTestSupport.h"

#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

CentreBackEnd::CentreBackEnd()
    : secure({ .transport = FakeBackEnd::Transport::HTTPS,
        .certificateHostNames = { mobileHost, pushHost, recommendHost, "127.0.0.1" } })
{
    EXPECT_TRUE(plain.start());
    EXPECT_TRUE(secure.start());
    auto& engine = HTTPTransferEngine::shared();
    engine.setResolveTable(
        { { mobileHost, 80, "127.0.0.1", plain.port() }, { mobileHost, 443, "127.0.0.1", secure.port() },
            { pushHost, 443, "127.0.0.1", secure.port() }, { recommendHost, 443, "127.0.0.1", secure.port() } });
    engine.setExtraCertificateAuthorityFile(secure.certificateAuthorityFile());
    setenv("TULO_MOBILE_HOST", (std::string("http://") + mobileHost).c_str(), 1);
}

CentreBackEnd::~CentreBackEnd()
{
    setenv("TULO_MOBILE_HOST", AccountTest::closedMobileHost, 1);
    HTTPTransferEngine::shared().resetForTesting();
    plain.stop();
    secure.stop();
}

void CentreBackEnd::route(const std::string& method, const std::string& path, FakeReply reply)
{
    plain.route(method, path, reply);
    secure.route(method, path, reply);
}

void CentreBackEnd::route(const std::string& method, const std::string& path, FakeBackEnd::Handler handler)
{
    plain.route(method, path, handler);
    secure.route(method, path, handler);
}

std::vector<RecordedRequest> CentreBackEnd::requestsTo(const std::string& path) const
{
    std::vector<RecordedRequest> found;
    for (auto* backEnd : { &plain, &secure }) {
        for (auto& request : backEnd->requests()) {
            if (request.path == path)
                found.push_back(request);
        }
    }
    return found;
}

Json CentreBackEnd::lastBodyTo(const std::string& path) const
{
    auto found = requestsTo(path);
    return found.empty() ? Json() : CentreTests::bodyOf(found.back());
}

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
    TestSupport::runUntil([] { return false; }, 0.05);
}

std::vector<std::string> texts(const Ref<UIView>& root) { return UIDriver::visibleTexts(root); }

bool showsText(const Ref<UIView>& root, const std::string& text)
{
    auto shown = texts(root);
    return std::find(shown.begin(), shown.end(), text) != shown.end();
}

}
