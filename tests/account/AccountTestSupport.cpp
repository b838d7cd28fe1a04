#include "tests/account/AccountTestSupport.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/beacons/TLFMaiDianManager.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/TLFNetCookie.h"
#include "src/ui/base/RequestUIHooks.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Registration.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace {

std::string accountTestText(const Value& value)
{
    // JSON of another kind, such as a number, would make get<std::string>() throw, so it reads as
    // empty like a value without JSON.
    auto* json = value.json();
    return json && json->is_string() ? json->get<std::string>() : std::string();
}

std::string accountTestThread() { return NSRunLoop::isMainThread() ? "" : " (background)"; }

// A bus message (manager, method, arguments), logged and run for real, except the beacons that would go to the
// store.
Value accountTestBusMessage(AccountTestAppDelegate&, const Values& arguments)
{
    auto manager = accountTestText(arguments.at(0));
    auto method = accountTestText(arguments.at(1));
    AccountCallLog::shared().add("bus " + manager + " " + method);
    // The entry is already logged here, so a test can still see that these two were asked for.
    if (method == "loginMaiDian" || method == "sendYZMReq:")
        return {};
    // Arguments that are not a TLBPluginArguments leave this null, and the message then runs with
    // no arguments.
    auto parameters = arguments.at(2).objectAs<TLBPluginArguments>();
    return ClassRegistry::shared().perform(manager, method, parameters ? parameters->values : Values {});
}

}

// Both bus selectors share one handler and their entries carry no thread mark, so the log does not
// tell which of the two was used.
TULO_REGISTER_CLASS(AccountTestAppDelegate,
    TULO_METHOD("synHandleMethodPluginName:MethodName:paramAray:", accountTestBusMessage),
    TULO_METHOD("synHandleMethodBackPluginName:MethodName:paramAray:", accountTestBusMessage),
    TULO_METHOD("updateShoppingCartNumber",
        [](AccountTestAppDelegate&, const Values&) {
            AccountCallLog::shared().add("cart count" + accountTestThread());
            return Value();
        }),
    TULO_METHOD("getCurNavControllerIndex", [](AccountTestAppDelegate& self, const Values&) {
        return Value(static_cast<long long>(self.currentTabIndex));
    }))

AccountCallLog& AccountCallLog::shared()
{
    static AccountCallLog log;
    return log;
}

void AccountCallLog::add(const std::string& entry)
{
    std::lock_guard lock(_mutex);
    _entries.push_back(entry);
}

std::vector<std::string> AccountCallLog::entries() const
{
    // Hands out a copy made under the lock, so a test can walk it while background threads go on
    // adding.
    std::lock_guard lock(_mutex);
    return _entries;
}

void AccountCallLog::clear()
{
    std::lock_guard lock(_mutex);
    _entries.clear();
}

namespace {

std::vector<std::string> accountBackEndNames(const std::vector<std::string>& secureHosts)
{
    // The certificate has to name each host the resolve table sends to the HTTPS server, or the
    // client's host name check would refuse the connection.
    std::vector<std::string> names { AccountBackEnd::host, "127.0.0.1" };
    names.insert(names.end(), secureHosts.begin(), secureHosts.end());
    return names;
}

}

AccountBackEnd::AccountBackEnd(const std::vector<std::string>& secureHosts)
    : secure({ .transport = FakeBackEnd::Transport::HTTPS, .certificateHostNames = accountBackEndNames(secureHosts) })
{
    // EXPECT, because gtest's fatal ASSERT macros cannot be used in a constructor; a failed start
    // is recorded and construction goes on.
    EXPECT_TRUE(plain.start());
    EXPECT_TRUE(secure.start());
    auto& engine = HTTPTransferEngine::shared();
    std::vector<HTTPResolveEntry> table { { host, 80, "127.0.0.1", plain.port() },
        { host, 443, "127.0.0.1", secure.port() } };
    for (auto& name : secureHosts)
        table.push_back({ name, 443, "127.0.0.1", secure.port() });
    engine.setResolveTable(std::move(table));
    engine.setExtraCertificateAuthorityFile(secure.certificateAuthorityFile());
    setenv("TULO_MOBILE_HOST", (std::string("http://") + host).c_str(), 1);
}

AccountBackEnd::~AccountBackEnd()
{
    // SetUp does not overwrite this variable, so it must go back to the closed port here;
    // otherwise the next test without a back end would still ask for this host.
    setenv("TULO_MOBILE_HOST", AccountTest::closedMobileHost, 1);
    HTTPTransferEngine::shared().resetForTesting();
    plain.stop();
    secure.stop();
}

void AccountBackEnd::route(const std::string& method, const std::string& path, FakeReply reply)
{
    plain.route(method, path, reply);
    secure.route(method, path, reply);
}

void AccountBackEnd::route(const std::string& method, const std::string& path, FakeBackEnd::Handler handler)
{
    plain.route(method, path, handler);
    secure.route(method, path, handler);
}

void AccountBackEnd::releaseHeldReplies()
{
    plain.releaseHeldReplies();
    secure.releaseHeldReplies();
}

std::vector<RecordedRequest> AccountBackEnd::requestsTo(const std::string& path) const
{
    // Requests come grouped by server, HTTP first and then HTTPS, not by time across the two. The
    // last one, which lastBodyTo reads, is therefore an HTTPS request whenever there is one.
    std::vector<RecordedRequest> found;
    for (auto* backEnd : { &plain, &secure }) {
        for (auto& request : backEnd->requests()) {
            if (request.path == path)
                found.push_back(request);
        }
    }
    return found;
}

Json AccountBackEnd::lastBodyTo(const std::string& path) const
{
    auto found = requestsTo(path);
    if (found.empty())
        return nullptr;
    auto body = found.back().field("body");
    if (!body)
        body = found.back().queryField("body");
    // A request without a body field parses the text "null" and gives null. Text that is not JSON
    // gives a discarded value, since the last argument turns exceptions off.
    return Json::parse(body.value_or("null"), nullptr, false);
}

// A back end that is a fixture member is constructed before SetUp runs, so its host is already in
// the environment; the overwrite flag 0 below leaves it there.
void AccountTest::SetUp()
{
    AccountCallLog::shared().clear();
    // Without a back end of the test's own, requests fail at once on a closed loopback port.
    setenv("TULO_MOBILE_HOST", closedMobileHost, 0);
    NSBundle::resetForTesting();
    NSUserDefaults::resetForTesting();
    TLFNetCookie::resetForTesting();
    TLBaseAppInfo::resetForTesting();
    TLBAppInfo::resetForTesting();
    TLBAppInfo::shared()->initInfo();
    TLBAppInfo::shared()->isFirstInstallOrUpdate = false;
    TLBAppInfo::shared()->isAlwaysCaptcha = false;
    TLFUserInfo::resetForTesting();
    TLFUserInfo::shared()->initInfo();
    AlertPresenter::shared().resetForTesting();
    UIApplication::sharedApplication()->resetForTesting();
    installRequestUIHooks();
    appDelegate = std::make_shared<AccountTestAppDelegate>();
    UIApplication::sharedApplication()->setDelegate(appDelegate);
    window = std::make_shared<UIWindow>();
    window->initWithFrame(UIScreen::mainScreen()->bounds());
    screen = std::make_shared<UIViewController>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();

    // Makes a handler that logs its entry followed by the JSON of each argument, or "?" for one
    // without JSON. A call of setIsHasValidSYMM: with true from a background thread logs "gesture
    // pass true (background)".
    auto logging = [](std::string entry) {
        return [entry](const Values& arguments) -> Value {
            auto text = entry;
            for (auto& argument : arguments)
                text += " " + (argument.json() ? argument.json()->dump() : std::string("?"));
            AccountCallLog::shared().add(text + accountTestThread());
            return {};
        };
    };
    _standIns.push_back(
        std::make_unique<ClassMethodStandIn>("TLFZXKFPodManager", "registerEmAccount", logging("chat login")));
    _standIns.push_back(
        std::make_unique<ClassMethodStandIn>("TLWQDSSMMTool", "setIsHasValidSYMM:", logging("gesture pass")));
    _standIns.push_back(
        std::make_unique<ClassMethodStandIn>("TLMoneyViewModel", "refreshMoneyViewType:", logging("money rain")));
}

void AccountTest::TearDown()
{
    _standIns.clear();
    TLFMaiDianManager::resetForTesting();
    UIApplication::sharedApplication()->resetForTesting();
    AlertPresenter::shared().resetForTesting();
    TLFUserInfo::resetForTesting();
    TLBAppInfo::resetForTesting();
    TLBaseAppInfo::resetForTesting();
    TLFNetCookie::resetForTesting();
}

bool AccountTest::waitFor(const std::function<bool()>& predicate) { return TestSupport::runUntil(predicate, 5); }
