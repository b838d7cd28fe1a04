/*
 * Exercises a process-wide cookie jar: which cookies a merge lets in or renews, which ones a given
 * URL is sent, and what is still there after a restart. Cookies go in through getReqCookDic,
 * either built by hand or parsed from Set-Cookie fields together with the URL they came from. The
 * jar lives in memory and in a keychain item, so a restart helper drops the memory copy and
 * reloads it to show what was really saved.
 */
#include "src/network/TLFNetCookie.h"

#include "src/foundation/TLBKeyChain.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/net/HTTPHeaders.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Entries in extra are merged last, so they add to the four defaults or replace one of the same
// name.
Ref<NSHTTPCookie> cookie(
    const std::string& name, const std::string& value, const std::string& domain, Json extra = Json::object())
{
    Json properties = { { "Name", name }, { "Value", value }, { "Domain", domain }, { "Path", "/" } };
    properties.update(extra);
    return NSHTTPCookie::cookieWithProperties(properties);
}

// "name=value" of every jar cookie, sorted by name.
std::string jarText()
{
    std::string text;
    for (const auto& stored : TLFNetCookie::getAllCookiesSendReq())
        text += (text.empty() ? "" : " ") + stored->name() + "=" + stored->value();
    return text;
}

// What a new start of the app finds: the jar in memory is gone and is loaded from the keychain item.
void restart()
{
    // The reset has to come first: cookies still in memory could hide a save that never happened.
    TLFNetCookie::resetForTesting();
    TLFNetCookie::getCookieFromeUserDefaults();
}

class TLFNetCookieTest : public testing::Test {
protected:
    void SetUp() override
    {
        NSBundle::resetForTesting();
        TLFNetCookie::resetForTesting();
    }
    void TearDown() override { TLFNetCookie::resetForTesting(); }

    const std::string scn = "0123456789abcdef0123456789abcdef";
};

TEST_F(TLFNetCookieTest, MergeRenewsKnownCookiesButNeverWithNull)
{
    // A first "SCN" without a usable value never enters the jar.
    TLFNetCookie::getReqCookDic({ cookie("SCN", "null", "mobile.tulo.example") });
    EXPECT_EQ(jarText(), "");

    TLFNetCookie::getReqCookDic(
        { cookie("SCN", scn, "mobile.tulo.example"), cookie("DYN_USER_ID", "42", ".tulo.example") });
    TLFNetCookie::getReqCookDic({ cookie("SCN", "null", "mobile.tulo.example") });
    // The text "null" counts as no value, so it neither enters an empty jar nor replaces the
    // session value already held.
    EXPECT_EQ(jarText(), "DYN_USER_ID=42 SCN=" + scn);
    EXPECT_EQ(TLFNetCookie::getSCNFromCookie(), scn);

    // A new value and expiry replace both, and reach the keychain item.
    double expiry = Clock::now() + 3600;
    TLFNetCookie::getReqCookDic({ cookie("SCN", "renewed-session-value", "mobile.tulo.example",
        { { "Expires", expiry }, { "HttpOnly", "TRUE" }, { "Secure", "TRUE" } }) });
    // The jar lists cookies by name and "SCN" sorts after "DYN_USER_ID", so the last one is the
    // renewed session.
    auto renewed = TLFNetCookie::getAllCookiesSendReq().back();
    EXPECT_EQ(renewed->value(), "renewed-session-value");
    EXPECT_FALSE(renewed->isHTTPOnly()) << "a property the stored cookie lacks is not taken over";
    EXPECT_TRUE(renewed->isSecure()) << "but Secure is, for good";
    // No save was called here, so the new value can only come back if the merge itself wrote the
    // keychain item.
    restart();
    EXPECT_EQ(jarText(), "DYN_USER_ID=42 SCN=renewed-session-value");
}

TEST_F(TLFNetCookieTest, AnotherSitesCookieNeverTakesTheStoresSessionSlot)
{
    TLFNetCookie::getReqCookDic({ cookie("SCN", scn, ".tulo.example") });
    HTTPHeaders reply;
    // Without a Domain attribute the cookie belongs to the host of the URL it is parsed with, here
    // elsewhere.example.
    reply.add("Set-Cookie", "SCN=elsewhere-session-value; Path=/");
    TLFNetCookie::getReqCookDic(NSHTTPCookie::cookiesWithResponseHeaderFields(reply, "http://elsewhere.example/"));
    // This domain begins with the store's name but ends in another site's, so a check that merely
    // searched for the store's name would let it in.
    TLFNetCookie::getReqCookDic({ cookie("SCN", "tulo-lookalike-value", "tulo.example.elsewhere.example") });
    EXPECT_EQ(TLFNetCookie::getSCNFromCookie(), scn);
    // Repeats the check on the saved copy, since a foreign value could have reached the keychain
    // without showing in memory.
    restart();
    EXPECT_EQ(TLFNetCookie::getSCNFromCookie(), scn);

    // The other way round, the store's own cookie wins the slot whole.
    TLFNetCookie::cleanCookie();
    // The jar is empty at this point, so a foreign "SCN" may enter; the rule under test is only
    // that it cannot hold the slot against the store's own.
    TLFNetCookie::getReqCookDic({ cookie("SCN", "elsewhere-session-value", "elsewhere.example") });
    TLFNetCookie::getReqCookDic({ cookie("SCN", scn, "mobile.tulo.example") });
    auto kept = TLFNetCookie::getAllCookiesSendReq();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.front()->value(), scn);
    // The domain must change along with the value, or the store's session would stay filed under
    // elsewhere.example.
    EXPECT_EQ(kept.front()->domain(), "mobile.tulo.example");
}

TEST_F(TLFNetCookieTest, JarSurvivesARestartUntilCleaned)
{
    TLFNetCookie::getReqCookDic(
        { cookie("SCN", scn, "mobile.tulo.example"), cookie("DYN_USER_CONFIRM", "yes", ".tulo.example") });
    restart();
    EXPECT_EQ(jarText(), "DYN_USER_CONFIRM=yes SCN=" + scn);

    // An item that is not an archived dictionary loads nothing and leaves the jar alone.
    TLBKeyChain::setValues(TLBKeyChain::archive(Json::array({ 1, 2 })), "2");
    TLFNetCookie::getCookieFromeUserDefaults();
    EXPECT_EQ(jarText(), "DYN_USER_CONFIRM=yes SCN=" + scn);

    // This cookie goes into the shared system storage rather than the jar, to show that
    // cleanCookie empties both.
    NSHTTPCookieStorage::sharedHTTPCookieStorage().setCookie(cookie("web", "1", "m.tulo.example"));
    // Writes the jar over the unusable item stored above, so that cleanCookie has a loadable item
    // to remove and the final restart really tests the removal.
    TLFNetCookie::saveCookiesForUserDefaults();
    TLFNetCookie::cleanCookie();
    EXPECT_EQ(jarText(), "");
    EXPECT_EQ(TLFNetCookie::getSCNFromCookie(), std::nullopt);
    EXPECT_TRUE(NSHTTPCookieStorage::sharedHTTPCookieStorage().cookies().empty());
    restart();
    EXPECT_EQ(jarText(), "");
}

TEST_F(TLFNetCookieTest, ACookieThatIsNotUTF8StaysInMemoryOnly)
{
    const std::string gbkBeijing = "\xB1\xB1\xBE\xA9";
    HTTPHeaders reply;
    reply.add("Set-Cookie", "city=" + gbkBeijing + "; Path=/");
    reply.add("Set-Cookie", "SCN=" + scn + "; Path=/");
    auto parsed = NSHTTPCookie::cookiesWithResponseHeaderFields(reply, "http://mobile.tulo.example/a.jsp");
    // Both cookies must have been parsed; otherwise the later loss of "city" could be blamed on
    // parsing instead of saving.
    ASSERT_EQ(parsed.size(), 2u);
    TLFNetCookie::getReqCookDic(parsed);
    // Later saves and merges go on as before.
    TLFNetCookie::saveCookiesForUserDefaults();
    TLFNetCookie::getReqCookDic({ cookie("DYN_USER_ID", "42", ".tulo.example") });
    EXPECT_EQ(jarText(), "DYN_USER_ID=42 SCN=" + scn + " city=" + gbkBeijing);
    // Only the cookie that cannot be saved is lost. Its neighbour from the same reply and the one
    // merged later both come back, so one bad value does not stop the whole save.
    restart();
    EXPECT_EQ(jarText(), "DYN_USER_ID=42 SCN=" + scn);
    // By default nlohmann's JSON throws when it serialises bytes that are not UTF-8, and archive
    // must not let that reach its caller.
    EXPECT_NO_THROW(TLBKeyChain::archive(Json { { "city", gbkBeijing } }));
}

TEST_F(TLFNetCookieTest, DeletingADomainsLastCookiesRemovesTheKeychainItem)
{
    TLFNetCookie::getReqCookDic(
        { cookie("SCN", scn, "mobile.tulo.example"), cookie("DYN_USER_ID", "42", ".tulo.example") });
    // The stored domain is ".tulo.example"; without the leading dot nothing matches and the jar
    // stays as it was.
    TLFNetCookie::deleteCookieByDomain("tulo.example");
    EXPECT_EQ(jarText(), "DYN_USER_ID=42 SCN=" + scn) << "the domain must match exactly";

    TLFNetCookie::deleteCookieByDomain(".tulo.example");
    // Reading the jar after a restart shows that the deletion reached the keychain as well as
    // memory.
    restart();
    EXPECT_EQ(jarText(), "SCN=" + scn);

    TLFNetCookie::deleteCookieByDomain("mobile.tulo.example");
    EXPECT_EQ(jarText(), "");
    restart();
    EXPECT_EQ(jarText(), "") << "deleted cookies came back at the next start";
    // Once the last cookie is gone the item itself is removed, not saved as an empty dictionary.
    EXPECT_TRUE(TLBKeyChain::getValuesForKey("2").is_null());
}

TEST_F(TLFNetCookieTest, CookiesGoOnlyToTheirHostsAndTheStoresDomain)
{
    // Each cookie stands for one rule: a host's session, a login mark for the whole domain, a
    // Secure cookie, one of another site, and a plain cookie of a store host.
    TLFNetCookie::getReqCookDic({
        cookie("SCN", scn, "mobile.tulo.example"),
        cookie("DYN_USER_CONFIRM", "yes", ".tulo.example"),
        cookie("SECURE_TOKEN", "t", ".tulo.example", { { "Secure", "TRUE" } }),
        cookie("FOREIGN", "f", "partner.example"),
        cookie("city", "1", "mobile.tulo.example"),
    });
    struct Row {
        std::string url;
        std::string names;
    };
    // Over http "SCN" and "DYN_USER_CONFIRM" are held back although neither is marked Secure. The
    // host that only begins with "tulo.example" gets nothing, and text that is no URL gives an
    // empty list instead of an error.
    const Row rows[] = {
        // The store's session goes over https alone.
        { "http://mobile.tulo.example/mobile/a.jsp", "city" },
        { "https://mobile.tulo.example/mobile/a.jsp", "DYN_USER_CONFIRM SCN SECURE_TOKEN city" },
        // Another host of the store gets the store's cookies, its own host's "SCN" included.
        { "http://m.tulo.example/page.html", "city" },
        { "https://m.tulo.example/page.html", "DYN_USER_CONFIRM SCN SECURE_TOKEN city" },
        { "http://partner.example/", "FOREIGN" },
        { "http://127.0.0.1:8080/mobile/a.jsp", "" },
        { "http://tulo.example.evil.example/", "" },
        { "not a url", "" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.url);
        std::vector<std::string> names;
        for (const auto& sent : TLFNetCookie::getCookiesSendReqForURL(row.url))
            names.push_back(sent->name());
        // Sorted here so that the rows compare which cookies are sent and do not depend on their
        // order.
        std::sort(names.begin(), names.end());
        std::string text;
        for (const auto& name : names)
            text += (text.empty() ? "" : " ") + name;
        EXPECT_EQ(text, row.names);
    }
}

TEST_F(TLFNetCookieTest, APlainHTTPReplyNeverChangesASecureCookie)
{
    // Parses one Set-Cookie field as if it came from the given URL. The scheme matters, because a
    // merge treats cookies from http and https replies differently.
    auto reply = [](const std::string& setCookie, const std::string& URL) {
        return NSHTTPCookie::cookiesWithResponseHeaderFields(HTTPHeaders { { "Set-Cookie", setCookie } }, URL);
    };
    // A row is a short history: up to three replies are merged in the order firstOverHTTP, stored,
    // later, and then one jar is asked what it sends over https and over http.
    struct Case {
        const char* name;
        const char* stored; // Set first, by a reply from https://mobile.tulo.example/.
        const char* later;
        const char* laterURL;
        const char* expected; // The "Cookie" field of a request to https://mobile.tulo.example/mobile/a.jsp.
        const char* firstOverHTTP = ""; // Set before the others, by a reply from http://mobile.tulo.example/.
        const char* expectedOverHTTP = ""; // The same for http://mobile.tulo.example/mobile/a.jsp.
    };
    // Take the row where a plain reply names the cookie first: SCN=PLAIN enters over http,
    // SCN=GOOD with Secure replaces it over https and makes it Secure, and SCN=EVIL over http is
    // then refused. The https request carries SCN=GOOD and the http one nothing.
    const Case cases[] = {
        { "a namesake", "SCN=GOOD; Secure", "SCN=EVIL", "http://mobile.tulo.example/", "SCN=GOOD" },
        { "a namesake on a path below", "SCN=GOOD; Secure", "SCN=EVIL; Path=/mobile", "http://mobile.tulo.example/",
            "SCN=GOOD" },
        // The jar sends a store cookie to every store host, so a namesake from any of them would replace it.
        { "a namesake from another store host", "SCN=GOOD; Secure", "SCN=EVIL", "http://sale.tulo.example/",
            "SCN=GOOD" },
        { "a deletion", "SCN=GOOD; Secure", "SCN=; Max-Age=0", "http://mobile.tulo.example/", "SCN=GOOD" },
        { "a Secure cookie of its own", "SCN=GOOD; Secure", "other=1; Secure", "http://mobile.tulo.example/",
            "SCN=GOOD" },
        { "another name", "SCN=GOOD; Secure", "other=1", "http://mobile.tulo.example/", "SCN=GOOD; other=1", "",
            "other=1" },
        { "a namesake over https", "SCN=GOOD; Secure", "SCN=NEW", "https://sale.tulo.example/", "SCN=NEW" },
        { "a namesake of a plain cookie", "SCN=OLD", "SCN=NEW", "http://mobile.tulo.example/", "SCN=NEW" },
        // Set with Secure over https, a cookie stays Secure whoever named it first.
        { "a Secure namesake of a cookie a plain reply named first", "SCN=GOOD; Secure", "SCN=EVIL",
            "http://mobile.tulo.example/", "SCN=GOOD", "SCN=PLAIN" },
        { "a Secure namesake of a plain cookie of another name", "other=GOOD; Secure", "other=EVIL",
            "http://mobile.tulo.example/", "other=GOOD", "other=PLAIN" },
        // The session goes over plain http to no store host; a cookie of another name still does.
        { "the session over plain http", "SCN=GOOD", "city=1", "http://mobile.tulo.example/", "SCN=GOOD; city=1", "",
            "city=1" },
        { "the login confirmation over plain http", "DYN_USER_CONFIRM=GOOD; Domain=tulo.example", "",
            "http://mobile.tulo.example/", "DYN_USER_CONFIRM=GOOD" },
        // A prefixed name that breaks its rule never enters; one that keeps it is not widened beyond its host.
        { "a host-bound name with a domain", "__Host-a=1; Secure; Domain=mobile.tulo.example; Path=/", "",
            "http://mobile.tulo.example/", "" },
        { "a secure-bound name without Secure", "__Secure-a=1", "", "http://mobile.tulo.example/", "" },
        { "a host-bound name of another store host", "", "__Host-a=1; Secure; Path=/", "https://sale.tulo.example/",
            "" },
        { "a secure-bound name of another store host", "", "__Secure-a=1; Secure", "https://sale.tulo.example/",
            "__Secure-a=1" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // A Secure cookie left over from the previous row would block this row's plain replies.
        TLFNetCookie::cleanCookie();
        // This must come before the https reply: the rows that use it ask whether a cookie first
        // named over http can still become Secure.
        TLFNetCookie::getReqCookDic(reply(row.firstOverHTTP, "http://mobile.tulo.example/"));
        TLFNetCookie::getReqCookDic(reply(row.stored, "https://mobile.tulo.example/"));
        TLFNetCookie::getReqCookDic(reply(row.later, row.laterURL));
        // The header is compared as one text, so a missing cookie, an extra one or a different
        // order all fail.
        EXPECT_EQ(NSHTTPCookie::cookieHeaderValue(
                      TLFNetCookie::getCookiesSendReqForURL("https://mobile.tulo.example/mobile/a.jsp")),
            row.expected);
        // Asks the same jar for the same path over http, where Secure cookies and the session must
        // drop out.
        EXPECT_EQ(NSHTTPCookie::cookieHeaderValue(
                      TLFNetCookie::getCookiesSendReqForURL("http://mobile.tulo.example/mobile/a.jsp")),
            row.expectedOverHTTP);
    }
}

}

TEST_F(TLFNetCookieTest, JarEvictsTheOldestPastTheLimitsOfADomain)
{
    std::vector<Ref<NSHTTPCookie>> many;
    // Counts up to and including the limit, which makes one cookie too many. With a limit of 3, c0
    // to c3 would go in, c0 would be dropped, and 3 + 1 cookies would remain together with "SCN".
    for (size_t index = 0; index <= NSHTTPCookie::maximumPerDomain; ++index)
        many.push_back(cookie("c" + std::to_string(index), "1", "mobile.tulo.example"));
    // Added first and on another host, so it is the oldest cookie in the jar. Its survival shows
    // that the limit is applied to each domain and not to the jar as a whole.
    TLFNetCookie::getReqCookDic({ cookie("SCN", scn, "login.tulo.example") });
    TLFNetCookie::getReqCookDic(many);
    auto kept = TLFNetCookie::getAllCookiesSendReq();
    EXPECT_EQ(kept.size(), NSHTTPCookie::maximumPerDomain + 1);
    EXPECT_EQ(TLFNetCookie::getSCNFromCookie(), scn);
    EXPECT_TRUE(std::none_of(kept.begin(), kept.end(), [](const auto& stored) { return stored->name() == "c0"; }));
}
