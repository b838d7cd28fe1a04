#include "platform/web/WebOriginWhitelist.h"

#include "platform/core/Text.h"
#include "platform/net/ParsedURL.h"
#include "tests/platform/net/LoopbackTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

std::string withPort(std::string text, int port)
{
    for (auto at = text.find("{port}"); at != std::string::npos; at = text.find("{port}"))
        text.replace(at, 6, std::to_string(port));
    return text;
}

// The host a transfer to the URL reached, from the Host field the back end received; nothing when no request came.
std::optional<std::string> fetchedHost(FakeBackEnd& backEnd, const std::string& URL)
{
    backEnd.clearRequests();
    std::optional<HTTPTransferResult> outcome;
    HTTPTransferHandlers handlers;
    handlers.didComplete = [&](HTTPTransferResult result) { outcome = std::move(result); };
    HTTPTransfer transfer;
    transfer.URL = URL;
    HTTPTransferEngine::shared().start(std::move(transfer), std::move(handlers));
    EXPECT_TRUE(TestSupport::runUntil([&] { return outcome.has_value(); }));
    auto requests = backEnd.requests();
    if (requests.empty())
        return std::nullopt;
    auto host = Text::lowercase(requests.front().header("Host").value_or(""));
    return host.substr(0, host.rfind(':'));
}

}

class WebOriginWhitelistHostileURLs : public LoopbackTest { };

// A page may reach the bridge only from the store's host: whatever a URL does to look like it, the whitelist reads the
// host the fetch goes to, so it allows exactly the URLs that would load from that host.
TEST_F(WebOriginWhitelistHostileURLs, TheWhitelistAndTheFetchAgreeOnTheHost)
{
    int port = backEnd.port();
    HTTPTransferEngine::shared().setResolveTable({ { "good.example", port, "127.0.0.1", port },
        { "evil.example", port, "127.0.0.1", port }, { "good.example.evil.example", port, "127.0.0.1", port } });
    backEnd.route("GET", "/", FakeReply { .body = "{}" });
    WebOriginWhitelist whitelist({ "good.example" });
    struct Row {
        const char* URL;
        const char* host; // As both read it; nullptr when neither takes it for a web address.
        bool isAllowed;
    };
    const Row rows[] = {
        { "http://good.example:{port}/", "good.example", true },
        { "HTTP://GOOD.Example:{port}/", "good.example", true },
        // User info before an "@" is no host, whichever looks like one.
        { "http://good.example@evil.example:{port}/", "evil.example", false },
        { "http://good.example:{port}@evil.example:{port}/", "evil.example", false },
        { "http://evil.example\\@good.example:{port}/", "good.example", true },
        { "http://good.example\\@evil.example:{port}/", "evil.example", false },
        // Escapes in the host are read as the fetch reads them; in the path they stay in the path.
        { "http://%65vil.example:{port}/", "evil.example", false },
        { "http://good.example:{port}/%2e%2e/%2e%2e/", "good.example", true },
        { "http://good.example.evil.example:{port}/", "good.example.evil.example", false },
        // The fetch takes no name outside ASCII, so none passes for the name its letters would fold into.
        { "http://ｇｏｏｄ.example:{port}/", nullptr, false },
        { "http://bücher.example:{port}/", nullptr, false },
        { "javascript://good.example/%0aalert(1)", nullptr, false },
        { "javascript:alert(document.domain)", nullptr, false },
        { "good.example/", nullptr, false },
        { "//good.example/", nullptr, false },
        { "http://good.example:{port}/ a", nullptr, false },
    };
    for (const auto& row : rows) {
        auto URL = withPort(row.URL, port);
        SCOPED_TRACE(URL);
        EXPECT_EQ(whitelist.URLIsAllowed(URL), row.isAllowed);
        auto parsed = ParsedURL::parse(URL);
        auto fetched = fetchedHost(backEnd, URL);
        if (!row.host) {
            EXPECT_FALSE(parsed && parsed->isHTTP());
            EXPECT_EQ(fetched, std::nullopt);
            continue;
        }
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->host, row.host);
        EXPECT_EQ(fetched, row.host);
    }
}

TEST(WebOriginWhitelist, PortsSchemesAndPathsOfPatterns)
{
    WebOriginWhitelist whitelist({ "https://pay.example:8443/cashier", "*.store.example", "ftp://" });
    struct Row {
        const char* URL;
        bool isAllowed;
    };
    const Row rows[] = {
        { "https://pay.example:8443/cashier/pay?x=1", true },
        { "https://PAY.example:8443/cashier", true },
        { "https://pay.example/cashier", false },
        { "https://pay.example:8444/cashier", false },
        { "http://pay.example:8443/cashier", false },
        { "https://pay.example:8443/cashierx", false },
        // The path the fetch asks for, its dot segments resolved.
        { "https://pay.example:8443/cashier/../admin", false },
        { "https://store.example/", true },
        { "http://m.store.example:8080/a", true },
        { "https://store.example.evil.example/", false },
        { "ftp://any.example/file", true },
        { "ftp:any.example", false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.URL);
        EXPECT_EQ(whitelist.URLIsAllowed(row.URL), row.isAllowed);
    }
}
