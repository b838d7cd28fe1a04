/*
 * Checks how cookies are made, which requests they go to, and how a storage replaces, refuses,
 * expires and evicts them. Set-Cookie text is parsed together with the URL of the reply that
 * carried it, and an empty result means the cookie was refused. A parsed cookie is then either
 * asked directly whether it matches a URL, or put into a storage and read back for a URL. Larger
 * sets of rules are tables whose rows pair an input with its expected outcome. Tests that use the
 * shared storage rely on the fixture to empty it.
 */
#include "platform/net/NSHTTPCookie.h"

#include "platform/core/Clock.h"
#include "platform/net/HTTPHeaders.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Sends one Set-Cookie line through the real header parser and returns its cookie, or null if the
// parser refused it. The reply URL matters as much as the text: it supplies the default domain and
// path, and decides whether a Domain attribute or a Secure flag is allowed.
Ref<NSHTTPCookie> parseOne(const std::string& setCookie, const std::string& replyURL)
{
    auto cookies = NSHTTPCookie::cookiesWithResponseHeaderFields(HTTPHeaders { { "Set-Cookie", setCookie } }, replyURL);
    return cookies.empty() ? nullptr : cookies.front();
}

}

// The shared storage outlives a single test, so it is emptied on both sides: before, against
// leftovers from elsewhere, and after, so that nothing stored here reaches the next test.
class NSHTTPCookieTest : public testing::Test {
protected:
    void SetUp() override { NSHTTPCookieStorage::resetForTesting(); }
    void TearDown() override { NSHTTPCookieStorage::resetForTesting(); }
};

TEST_F(NSHTTPCookieTest, ReplyCookiesGoOnlyToMatchingRequests)
{
    // A cookie is parsed as if replyURL had set it, then matched against requestURL; no storage
    // takes part.
    struct Case {
        const char* setCookie;
        const char* replyURL;
        const char* requestURL;
        bool isSent;
    };
    // For the default path, a reply from /mobile/a.jsp gives the cookie the folder /mobile. A
    // request for /mobile/b.jsp lies in that folder and gets the cookie, while /other does not.
    // With Path=/mobile, /mobile/x matches but /mobileX does not, since the match must end at a
    // slash or at the end of the path.
    const Case cases[] = {
        // Host-only without a Domain attribute.
        { "sid=1", "http://m.store.test/mobile/a.jsp", "http://m.store.test/mobile/b.jsp", true },
        { "sid=1", "http://m.store.test/mobile/a.jsp", "http://store.test/mobile/b.jsp", false },
        { "sid=1", "http://m.store.test/mobile/a.jsp", "http://x.m.store.test/mobile/b.jsp", false },
        { "sid=1", "http://m.store.test/mobile/a.jsp", "http://evil.test/mobile/b.jsp", false },
        // A Domain attribute covers the domain and its subdomains, never a look-alike.
        { "sid=1; Domain=.store.test", "http://m.store.test/", "http://pay.store.test/x", true },
        { "sid=1; Domain=store.test", "http://m.store.test/", "http://store.test/x", true },
        { "sid=1; Domain=store.test", "http://m.store.test/", "http://evilstore.test/x", false },
        // Secure only over HTTPS.
        { "sid=1; Secure", "https://m.store.test/", "https://m.store.test/", true },
        { "sid=1; Secure", "https://m.store.test/", "http://m.store.test/", false },
        // Paths: the default is the reply's folder; a set path matches on whole segments.
        { "sid=1", "http://m.store.test/mobile/a.jsp", "http://m.store.test/other", false },
        { "sid=1; Path=/mobile", "http://m.store.test/", "http://m.store.test/mobile/x", true },
        { "sid=1; Path=/mobile", "http://m.store.test/", "http://m.store.test/mobileX", false },
        // Expiry on the platform clock.
        { "sid=1; Max-Age=60", "http://m.store.test/", "http://m.store.test/", true },
        { "sid=1; Max-Age=0", "http://m.store.test/", "http://m.store.test/", false },
        { "sid=1; Expires=Thu, 01 Jan 2015 00:00:00 GMT", "http://m.store.test/", "http://m.store.test/", false },
        { "sid=1; Expires=Fri, 01-Jan-2100 00:00:00 GMT", "http://m.store.test/", "http://m.store.test/", true },
        // Only http and https.
        { "sid=1", "http://m.store.test/", "ftp://m.store.test/", false },
        // Hosts and domains compare without regard to case.
        { "sid=1", "http://m.store.test/", "http://M.Store.TEST/", true },
        { "sid=1; Domain=.Store.TEST", "http://M.store.test/", "http://PAY.store.Test/x", true },
        // The store's session never goes over plain http, Secure or not, but to this very machine.
        { "SCN=1", "https://m.store.test/", "https://m.store.test/", true },
        { "SCN=1", "http://m.store.test/", "http://m.store.test/", false },
        { "DYN_USER_CONFIRM=1; Domain=store.test", "https://m.store.test/", "http://pay.store.test/", false },
        { "DYN_USER_CONFIRM=1; Domain=store.test", "https://m.store.test/", "https://pay.store.test/", true },
        { "SCN=1", "http://127.0.0.1/", "http://127.0.0.1/", true },
        { "SCN=1", "http://localhost/", "http://localhost/", true },
        // Prefixed names that keep their rules are kept and go over https alone.
        { "__Secure-sid=1; Secure", "https://m.store.test/", "https://m.store.test/", true },
        { "__Secure-sid=1; Secure", "https://m.store.test/", "http://m.store.test/", false },
        { "__Host-sid=1; Secure; Path=/", "https://m.store.test/a/b", "https://m.store.test/", true },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(std::string(testCase.setCookie) + " -> " + testCase.requestURL);
        auto cookie = parseOne(testCase.setCookie, testCase.replyURL);
        // Rows that expect no sending must still parse. Max-Age=0, a past Expires and a session
        // cookie from a plain http reply all yield a cookie object, and it is matchesURL that says
        // no. The assertion is fatal because the next line dereferences the cookie.
        ASSERT_TRUE(cookie);
        EXPECT_EQ(cookie->matchesURL(testCase.requestURL), testCase.isSent);
    }
    // A host name outside ASCII is no address the transfer reaches: its reply sets no cookie, and nothing goes to it.
    EXPECT_FALSE(parseOne("sid=1", "http://ÄB.store.test/"));
    if (auto cookie = parseOne("sid=1", "http://ab.store.test/")) {
        EXPECT_FALSE(cookie->matchesURL("http://äb.store.test/"));
    }
}

TEST_F(NSHTTPCookieTest, RefusesCookiesForOtherDomainsAndBrokenNames)
{
    // Every entry is tried as a reply from m.store.test. Domain=test is a true suffix of that host
    // and is refused all the same. In the last entry the \x01 escape ends before the n, which is
    // no hex digit, so the name holds a single control byte.
    const char* refused[] = {
        "SCN=1; Domain=evil.test", // Not the replying host's domain.
        "SCN=1; Domain=test", // A bare top-level domain.
        "noequals",
        "=value",
        "bad\x01name=1",
    };
    for (const char* setCookie : refused) {
        SCOPED_TRACE(setCookie);
        EXPECT_FALSE(parseOne(setCookie, "http://m.store.test/"));
    }
    // A semicolon separates cookies in a request header, so this value would be sent as A=1;B=2
    // and read as two cookies.
    EXPECT_FALSE(NSHTTPCookie::cookieWithProperties({ { "Name", "A" }, { "Value", "1;B=2" }, { "Domain", "h" } }));
    // Without a Domain the properties name no host, and there is no reply URL to take one from.
    EXPECT_FALSE(NSHTTPCookie::cookieWithProperties({ { "Name", "A" }, { "Value", "1" } }));
    // A prefixed name is held to its rule whoever makes the cookie: a jar's widened copy of a host-bound one, say.
    struct Made {
        // A braced list of pairs that each start with a string becomes a JSON object, so the rows
        // below read as property maps.
        Json properties;
        bool isMade;
    };
    // A leading dot in Domain opens a cookie to subdomains, which "__Host-" forbids and
    // "__Secure-" allows. The third row leaves Path out and is still made, so the default path
    // meets the "__Host-" rule. Secure is accepted both as the text "TRUE" and as a JSON true.
    const Made made[] = {
        { { { "Name", "__Host-a" }, { "Value", "1" }, { "Domain", ".store.test" }, { "Secure", "TRUE" } }, false },
        { { { "Name", "__Host-a" }, { "Value", "1" }, { "Domain", "m.store.test" }, { "Path", "/x" },
              { "Secure", "TRUE" } },
            false },
        { { { "Name", "__Host-a" }, { "Value", "1" }, { "Domain", "m.store.test" }, { "Secure", "TRUE" } }, true },
        { { { "Name", "__Secure-a" }, { "Value", "1" }, { "Domain", ".store.test" } }, false },
        { { { "Name", "__Secure-a" }, { "Value", "1" }, { "Domain", ".store.test" }, { "Secure", true } }, true },
    };
    for (const auto& row : made) {
        SCOPED_TRACE(row.properties.dump());
        EXPECT_EQ(NSHTTPCookie::cookieWithProperties(row.properties) != nullptr, row.isMade);
    }
}

TEST_F(NSHTTPCookieTest, PropertiesUseThePlatformKeys)
{
    auto cookie = parseOne("SCN=abc; Path=/mobile; Max-Age=3600; Secure; HttpOnly", "https://m.store.test/");
    ASSERT_TRUE(cookie);
    // Max-Age becomes an absolute time: 3600 seconds after the clock's present reading. The clock
    // must therefore read the same here as it did at the parse. Domain has no leading dot because
    // the reply named none and the cookie is host-only.
    Json expected = { { "Name", "SCN" }, { "Value", "abc" }, { "Domain", "m.store.test" }, { "Path", "/mobile" },
        { "Expires", Clock::now() + 3600 }, { "Secure", "TRUE" }, { "HttpOnly", "TRUE" }, { "Version", "0" } };
    EXPECT_EQ(cookie->properties(), expected);
    // Properties must survive a round trip: a cookie rebuilt from them is the same cookie and
    // keeps its expiry, so it does not turn into a session-only one.
    auto copy = NSHTTPCookie::cookieWithProperties(cookie->properties());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->isSameCookie(*cookie));
    EXPECT_FALSE(copy->isSessionOnly());
    // The description must leave the value out, so that printing a cookie does not give away a
    // session.
    EXPECT_EQ(copy->description().find("abc"), std::string::npos);
    // Building the header only joins what it is given. The same cookie passed twice appears twice;
    // removing duplicates is the storage's work.
    EXPECT_EQ(NSHTTPCookie::requestHeaderFieldsWithCookies({ cookie, copy }).value("Cookie"), "SCN=abc; SCN=abc");
}

TEST_F(NSHTTPCookieTest, StorageReplacesExpiresAndDeletesByDomain)
{
    auto& storage = NSHTTPCookieStorage::sharedHTTPCookieStorage();
    // The first reply leaves three cookies: sid and KEEP bound to m.store.test, and WIDE for
    // store.test with its subdomains.
    storage.setCookies(NSHTTPCookie::cookiesWithResponseHeaderFields(
                           HTTPHeaders { { "Set-Cookie", "sid=old" }, { "Set-Cookie", "WIDE=1; Domain=store.test" },
                               { "Set-Cookie", "KEEP=1" } },
                           "http://m.store.test/"),
        "http://m.store.test/");
    // The second reply replaces the value of sid and deletes KEEP, since a cookie that arrives
    // already expired removes its stored namesake. WIDE is not mentioned and stays.
    storage.setCookies(
        NSHTTPCookie::cookiesWithResponseHeaderFields(
            HTTPHeaders { { "Set-Cookie", "sid=new" }, { "Set-Cookie", "KEEP=1; Max-Age=0" } }, "http://m.store.test/"),
        "http://m.store.test/");
    // Joins the cookies in the order the storage returns them, so the expectations below check
    // order as well as content: sid=new comes before WIDE=1 although its value was stored later.
    auto names = [&](const std::string& URL) {
        std::string text;
        for (const auto& cookie : storage.cookiesForURL(URL))
            text += cookie->name() + "=" + cookie->value() + " ";
        return text;
    };
    EXPECT_EQ(names("http://m.store.test/"), "sid=new WIDE=1 ");
    EXPECT_EQ(names("http://pay.store.test/"), "WIDE=1 ");

    // A store cannot take a cookie for a domain the reply's host does not belong to.
    storage.setCookies(
        { NSHTTPCookie::cookieWithProperties({ { "Name", "X" }, { "Value", "1" }, { "Domain", ".elsewhere.test" } }) },
        "http://m.store.test/");
    // Still just sid and WIDE.
    EXPECT_EQ(storage.cookies().size(), 2u);

    // Deletion goes by the cookie's own domain and does not reach down to subdomains: "store.test"
    // removes WIDE, whose domain was given without a dot, and leaves the sid of m.store.test. The
    // second call shows that case does not matter.
    EXPECT_EQ(storage.deleteCookiesForDomain("store.test"), 1u);
    EXPECT_EQ(names("http://m.store.test/"), "sid=new ");
    EXPECT_EQ(storage.deleteCookiesForDomain("M.STORE.TEST"), 1u);
    EXPECT_TRUE(storage.cookies().empty());
}

TEST_F(NSHTTPCookieTest, StoredCookieExpiresWithThePlatformClock)
{
    auto& storage = NSHTTPCookieStorage::sharedHTTPCookieStorage();
    storage.setCookie(parseOne("sid=1; Max-Age=60", "http://m.store.test/"));
    EXPECT_EQ(storage.cookiesForURL("http://m.store.test/").size(), 1u);
    // One second past the 60 second lifetime, so the result does not hang on how the exact moment
    // of expiry is treated.
    Clock::advance(61);
    EXPECT_TRUE(storage.cookiesForURL("http://m.store.test/").empty());
    // An expired cookie must also vanish from the full list, not just from the lookup by URL.
    EXPECT_TRUE(storage.cookies().empty());
}

TEST_F(NSHTTPCookieTest, RefusesWhatBrowsersRefuse)
{
    struct Case {
        // A std::string, unlike in the other tables, because some rows build their text at run
        // time. The size limit counts name and value without the equals sign: "a" with
        // maximumBytes - 1 characters just fits, and one more is refused.
        std::string setCookie;
        const char* replyURL;
        // A leading dot means the cookie also covers subdomains; without one it is host-only. A
        // public suffix such as github.io is refused as a Domain from a host below it, but when
        // the host is github.io itself the cookie is kept as host-only.
        const char* domain; // nullptr: refused.
    } cases[] = {
        { "a=1", "http://.m.store.test/", nullptr },
        { "a=1", "http://m..store.test/", nullptr },
        { "a=1; Domain=..store.test", "http://m.store.test/", nullptr },
        { "a=1; Domain=store..test", "http://m.store..test/", nullptr },
        { "a=1; Domain=com.cn", "http://shop.example.com.cn/", nullptr },
        { "a=1; Domain=.co.uk", "http://shop.example.co.uk/", nullptr },
        { "a=1; Domain=github.io", "http://someone.github.io/", nullptr },
        { "a=1; Domain=example.com.cn", "http://shop.example.com.cn/", ".example.com.cn" },
        { "a=1; Domain=github.io", "http://github.io/", "github.io" },
        { "a=1; Domain=js.cn", "http://shop.js.cn/", nullptr },
        { "a=1; Domain=co.za", "http://shop.co.za/", nullptr },
        { "a=1; Domain=s3.amazonaws.com", "http://bucket.s3.amazonaws.com/", nullptr },
        { "a=1; Domain=example.co.za", "http://shop.example.co.za/", ".example.co.za" },
        // An attribute too long to be real is ignored: the cookie stays host-only.
        { "a=1; Domain=" + std::string(2000, 'x') + ".store.test", "http://m.store.test/", "m.store.test" },
        { "a=" + std::string(NSHTTPCookie::maximumBytes, 'x'), "http://m.store.test/", nullptr },
        { "a=" + std::string(NSHTTPCookie::maximumBytes - 1, 'x'), "http://m.store.test/", "m.store.test" },
        // A prefixed name binds its cookie to Secure, and "__Host-" to its host and the whole of it.
        { "__Secure-x=1", "https://m.store.test/", nullptr },
        { "__SECURE-x=1", "https://m.store.test/", nullptr },
        { "__Secure-x=1; Secure", "http://m.store.test/", nullptr },
        { "__Secure-x=1; Secure; Domain=store.test", "https://m.store.test/", ".store.test" },
        { "__Host-x=1; Secure; Domain=example.org; Path=/", "https://example.org/", nullptr },
        { "__Host-x=1; Secure; Domain=127.0.0.1; Path=/", "https://127.0.0.1/", nullptr },
        { "__Host-x=1; Path=/", "https://m.store.test/", nullptr },
        { "__Host-x=1; Secure", "https://m.store.test/shop/list", nullptr },
        { "__Host-x=1; Secure; Path=/shop", "https://m.store.test/", nullptr },
        { "__host-x=1; Secure; Path=/; Domain=m.store.test", "https://m.store.test/", nullptr },
        { "__Host-x=1; Secure; Path=/", "https://m.store.test/shop/list", "m.store.test" },
        { "__Hostx=1", "http://m.store.test/", "m.store.test" },
    };
    for (const auto& row : cases) {
        // Some rows are thousands of characters long, so the trace shows only the start.
        SCOPED_TRACE(row.setCookie.substr(0, 40) + " from " + row.replyURL);
        // For "__Host-" names the mere presence of a Domain attribute is enough to refuse, even if
        // it names the replying host. The default path counts too: a reply from /shop/list without
        // Path gives /shop, not the whole host, and is refused. Prefixes are recognized in any
        // case, but "__Hostx" lacks the dash and is an ordinary name.
        auto cookie = parseOne(row.setCookie, row.replyURL);
        if (!row.domain) {
            EXPECT_FALSE(cookie);
            continue;
        }
        ASSERT_TRUE(cookie);
        EXPECT_EQ(cookie->domain(), row.domain);
    }
}

TEST_F(NSHTTPCookieTest, APlainHTTPReplyNeitherSetsNorChangesSecureCookies)
{
    struct Case {
        const char* name;
        const char* overHTTPS; // Set first, by a reply from https://m.store.test/.
        const char* overHTTP; // Then set by a reply from the plain URL.
        // The two rows named as a namesake "over https" put an https URL here, to show that the
        // same change is accepted from a secure reply.
        const char* plainURL;
        const char* requestURL;
        const char* expected; // The "Cookie" field of a request to the URL.
        // Stored first but declared last, because only trailing members can be left out of a row
        // and take their default.
        const char* firstOverHTTP = ""; // Set before the others, by a reply from http://m.store.test/.
    };
    // Overlap decides whether a plain reply is refused. A Secure cookie on / also covers /mobile,
    // so a plain namesake on /mobile would travel beside it and is kept out. Secure on /mobile and
    // plain on /other never meet in one request, so the plain one is stored.
    const Case cases[] = {
        { "a namesake", "sess=GOOD; Secure", "sess=EVIL", "http://m.store.test/", "https://m.store.test/",
            "sess=GOOD" },
        { "a deletion", "sess=GOOD; Secure", "sess=; Max-Age=0", "http://m.store.test/", "https://m.store.test/",
            "sess=GOOD" },
        { "a namesake on a path below", "sess=GOOD; Secure; Path=/", "sess=EVIL; Path=/mobile", "http://m.store.test/",
            "https://m.store.test/mobile/a.jsp", "sess=GOOD" },
        { "a namesake for the parent domain", "sess=GOOD; Secure", "sess=EVIL; Domain=store.test",
            "http://pay.store.test/", "https://m.store.test/", "sess=GOOD" },
        { "a host-only namesake under a domain cookie", "sess=GOOD; Secure; Domain=store.test", "sess=EVIL",
            "http://pay.store.test/", "https://pay.store.test/", "sess=GOOD" },
        { "a Secure cookie of its own", "", "sess=EVIL; Secure", "http://m.store.test/", "https://m.store.test/", "" },
        { "an address over plain http", "", "sess=EVIL; Secure", "http://127.0.0.1/", "https://127.0.0.1/", "" },
        // What does not touch a Secure cookie still goes in.
        { "another name", "sess=GOOD; Secure", "other=1", "http://m.store.test/", "https://m.store.test/",
            "sess=GOOD; other=1" },
        { "a namesake on a path beside", "sess=GOOD; Secure; Path=/mobile", "sess=plain; Path=/other",
            "http://m.store.test/", "https://m.store.test/other/a.jsp", "sess=plain" },
        { "a namesake on another host", "sess=GOOD; Secure", "sess=plain", "http://pay.store.test/",
            "https://pay.store.test/", "sess=plain" },
        { "a namesake over https", "sess=GOOD; Secure", "sess=NEW", "https://m.store.test/", "https://m.store.test/",
            "sess=NEW" },
        { "a namesake of a plain cookie", "sess=OLD", "sess=NEW", "http://m.store.test/", "https://m.store.test/",
            "sess=NEW" },
        // Set with Secure over https, a cookie stays Secure: a namesake over https that leaves the flag out replaces
        // its value, not its flag, and the next plain reply cannot touch it.
        { "a plain namesake over https", "sess=GOOD; Secure", "sess=NEW", "https://m.store.test/",
            "http://m.store.test/", "" },
        { "a Secure namesake of a cookie a plain reply named first", "sess=GOOD; Secure", "sess=EVIL",
            "http://m.store.test/", "https://m.store.test/", "sess=GOOD", "sess=PLAIN" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // A new storage for each row, so no row depends on the ones before it.
        NSHTTPCookieStorage storage;
        // An empty text skips the step. The URL is passed twice on purpose: the parser needs it to
        // make the cookie, and the storage needs it to judge whether that reply may set it.
        auto store = [&](const char* setCookie, const std::string& URL) {
            if (*setCookie)
                storage.setCookies(
                    NSHTTPCookie::cookiesWithResponseHeaderFields(HTTPHeaders { { "Set-Cookie", setCookie } }, URL),
                    URL);
        };
        store(row.firstOverHTTP, "http://m.store.test/");
        store(row.overHTTPS, "https://m.store.test/");
        store(row.overHTTP, row.plainURL);
        // No matching cookies give an empty header value, which is what the rows with an empty
        // expectation compare against.
        EXPECT_EQ(NSHTTPCookie::cookieHeaderValue(storage.cookiesForURL(row.requestURL)), row.expected);
    }

    // Cookies made from properties carry no reply's word, but one given for a plain URL is held to the same rule.
    NSHTTPCookieStorage storage;
    storage.setCookie(parseOne("sess=GOOD; Secure", "https://m.store.test/"));
    auto made
        = NSHTTPCookie::cookieWithProperties({ { "Name", "sess" }, { "Value", "EVIL" }, { "Domain", "m.store.test" } });
    // Refused because of the plain URL given with the cookie.
    storage.setCookies({ made }, "http://m.store.test/");
    // No URL is given here, yet the cookie is refused as well: a parsed cookie remembers that its
    // reply came over plain http.
    storage.setCookie(parseOne("sess=EVIL", "http://m.store.test/"));
    EXPECT_EQ(NSHTTPCookie::cookieHeaderValue(storage.cookiesForURL("https://m.store.test/")), "sess=GOOD");
    // Being offered with a plain URL must not mark the cookie itself. That is why the same object,
    // now stored without a URL, replaces the Secure one below.
    EXPECT_FALSE(made->isFromInsecureReply());
    storage.setCookie(made);
    EXPECT_EQ(NSHTTPCookie::cookieHeaderValue(storage.cookiesForURL("https://m.store.test/")), "sess=EVIL");
}

TEST_F(NSHTTPCookieTest, AnOverlongPathIsIgnoredLikeAnyOverlongAttribute)
{
    // Dropping the long Path must not end the parse: the path falls back to the reply's folder,
    // /shop, and the Secure that follows is still read.
    auto cookie = parseOne("a=1; Path=/" + std::string(100 * 1024, 'p') + "; Secure", "https://m.store.test/shop/list");
    ASSERT_TRUE(cookie);
    EXPECT_EQ(cookie->path(), "/shop");
    EXPECT_TRUE(cookie->isSecure());
    auto fitting = parseOne("a=1; Path=/" + std::string(1000, 'p'), "http://m.store.test/");
    ASSERT_TRUE(fitting);
    // The slash and 1000 letters, kept whole.
    EXPECT_EQ(fitting->path().size(), 1001u);
}

TEST_F(NSHTTPCookieTest, StorageEvictsTheOldestPastItsLimits)
{
    auto& storage = NSHTTPCookieStorage::sharedHTTPCookieStorage();
    auto store = [&](const std::string& name, const std::string& host) {
        storage.setCookies(
            NSHTTPCookie::cookiesWithResponseHeaderFields(HTTPHeaders { { "Set-Cookie", name + "=1" } }, host), host);
    };
    // The loop runs through the limit itself, so it stores one cookie too many, and c0, the first
    // one in, has to go.
    for (size_t index = 0; index <= NSHTTPCookie::maximumPerDomain; ++index)
        store("c" + std::to_string(index), "http://m.store.test/");
    auto kept = storage.cookiesForURL("http://m.store.test/");
    EXPECT_EQ(kept.size(), NSHTTPCookie::maximumPerDomain);
    EXPECT_TRUE(std::none_of(kept.begin(), kept.end(), [](const auto& cookie) { return cookie->name() == "c0"; }));

    // Empties the storage so that cookies from the first half do not count towards the total
    // below.
    NSHTTPCookieStorage::resetForTesting();
    // Each cookie gets a host of its own, so the limit per domain stays out of play and only the
    // total is passed, by one. h0 is evicted and h1 remains, which shows that no more than needed
    // is removed.
    for (size_t index = 0; index <= NSHTTPCookie::maximumCount; ++index)
        store("c", "http://h" + std::to_string(index) + ".store.test/");
    EXPECT_EQ(storage.cookies().size(), NSHTTPCookie::maximumCount);
    EXPECT_TRUE(storage.cookiesForURL("http://h0.store.test/").empty());
    EXPECT_EQ(storage.cookiesForURL("http://h1.store.test/").size(), 1u);
}
