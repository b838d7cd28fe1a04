// The demo store as the app meets it: the store hosts resolve to it, over http and https, and its envelope
// checks answer the app's own request pipeline.

#include "demo/store/DemoStore.h"
#include "demo/store/DemoClock.h"
#include "tests/network/FormPostFixture.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Json.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/PacedWork.h"
#include "platform/core/Text.h"
#include "platform/net/HTTPHeaders.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <unistd.h>

namespace {

constexpr const char* storeHost = "mobile.tulo.example";
constexpr const char* otherStoreHost = "m.tulo.example";

// A feature's routes as a feature registers them: a counter kept in the run's state.
DEMO_STORE_ROUTES(demoStoreTestVisits)
{
    store.route("GET", "/visits", DemoStore::Access::Anyone, [](const DemoCall&, DemoState& state) {
        auto& visits = state.section("visits");
        visits["count"] = visits.value("count", 0) + 1;
        return DemoReply::json(visits);
    });
}

// A route that counts every try, refuses odd ones and, when asked, keeps the count of a refusal as its change.
DEMO_STORE_ROUTES(demoStoreTestRefusals)
{
    store.route("GET", "/tries", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
        auto& tries = state.section("tries");
        tries["count"] = tries.value("count", 0) + 1;
        auto how = call.field("refuse").value_or("");
        if (how.empty())
            return DemoReply::json(tries);
        auto reply = how == "status" ? DemoReply { .status = 409, .body = "{}" } : DemoReply::failure("拒绝");
        reply.keepsChangesOfRefusal = call.field("keep").has_value();
        return reply;
    });
}

// A set that, when asked, registers the captcha path the login routes own: silently, or after asking for the route it
// wraps. Stores made while neither is asked get nothing from it.
enum class Doubling { None, Silent, Wrapping };
Doubling captchaDoubling = Doubling::None;

DEMO_STORE_ROUTES(demoStoreTestDoubling)
{
    const std::string path = "/mobile/profile/pictureCheckCode.jsp";
    if (captchaDoubling == Doubling::None)
        return;
    DemoStore::Handler wrapped;
    if (captchaDoubling == Doubling::Wrapping)
        wrapped = store.routeHandler("POST", path);
    store.route("POST", path, DemoStore::Access::LoggedIn,
        [wrapped](const DemoCall& call, DemoState& state) { return wrapped ? wrapped(call, state) : DemoReply(); });
    if (captchaDoubling == Doubling::Silent)
        store.route("*", "/visits", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) { return DemoReply(); });
}

class DemoStoreTest : public FormPostTest {
protected:
    void SetUp() override
    {
        FormPostTest::SetUp();
        dataFolder = TestSupport::sandboxRoot() / "demo-data";
        writeData("mobile/product/show.jsp.json", R"({"isSuccess":"Y","name":"演示商品"})");
        writeData("pictures/dot.txt", "dot");
        startStore();
    }
    void startStore()
    {
        store = std::make_unique<DemoStore>(DemoStore::Options { .dataFolder = dataFolder.string(),
            .hostNames = { storeHost, otherStoreHost },
            .mobileAPIHost = storeHost,
            .signingKey = signingKey });
        // The login route answers with the session cookie; the profile needs it.
        store->route(
            "POST", "/mobile/member/login.jsp", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
                auto reply = DemoReply::json({ { "isSuccess", "Y" } });
                reply.setCookies.push_back(state.logIn(call.body().value("loginName", "")));
                return reply;
            });
        store->route(
            "POST", "/mobile/member/profile.jsp", DemoStore::Access::LoggedIn, [](const DemoCall& call, DemoState&) {
                return DemoReply::json({ { "isSuccess", "Y" }, { "user", call.user } });
            });
        ASSERT_TRUE(store->start());
        store->installInTransferEngine();
    }
    void TearDown() override
    {
        HTTPTransferEngine::shared().resetForTesting();
        store.reset();
        FormPostTest::TearDown();
    }

    void writeData(const std::string& path, const std::string& content)
    {
        auto file = dataFolder / path;
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(FileIO::writeFileAtomically(file.string(), content));
    }

    Ref<ProbeRequest> storeRequest(const std::string& path, Json params)
    {
        auto request = makeRequest(path, std::move(params));
        request->url = std::string("https://") + storeHost + path;
        return request;
    }

    // Sends the request through the app's pipeline and answers "success" or "failure".
    std::string send(const Ref<ProbeRequest>& request)
    {
        auto before = log->entries().size();
        request->reqWithView(view, note("success"), note("failure"));
        if (!waitForLog(before + 2))
            return "no answer";
        auto entries = log->entries();
        return entries.back();
    }

    bool showedToast(const std::string& text) const
    {
        for (auto& entry : ui->entries()) {
            if (entry.rfind("toast " + text, 0) == 0)
                return true;
        }
        return false;
    }

    std::filesystem::path dataFolder;
    std::unique_ptr<DemoStore> store;
};

TEST_F(DemoStoreTest, ASignedFormPostOverHTTPSGetsItsFileAndIsListedWithSecretsMasked)
{
    auto request = storeRequest("/mobile/product/show.jsp", { { "goodsNo", "100" }, { "passWord", "hidden-1" } });
    EXPECT_EQ(send(request), "success");
    EXPECT_EQ(request->idHandleredResult.value("name", ""), "演示商品");
    EXPECT_EQ(store->takeReceivedLines(),
        (std::vector<std::string> {
            R"(POST mobile.tulo.example/mobile/product/show.jsp sn=*** body={"goodsNo":"100","passWord":"***"})" }));
    EXPECT_TRUE(store->takeReceivedLines().empty()) << "each call is listed once";
}

TEST_F(DemoStoreTest, InvoicePhonesAndAddressesAreMaskedInTheList)
{
    auto request = storeRequest("/mobile/product/show.jsp",
        { { "elecMobile", "13800138000" }, { "shippingPhone", "010-1" }, { "shippingAddress", "某路1号" },
            { "mobile", "13900139000" }, { "invoiceType", "1" } });
    send(request);
    EXPECT_EQ(store->takeReceivedLines(),
        (std::vector<std::string> {
            R"(POST mobile.tulo.example/mobile/product/show.jsp sn=*** body={"elecMobile":"***",)"
            R"("invoiceType":"1","mobile":"***","shippingAddress":"***","shippingPhone":"***"})" }));
}

TEST_F(DemoStoreTest, DeviceIdsAndNamesAreMaskedInTheList)
{
    auto request = storeRequest("/mobile/product/show.jsp",
        { { "phoneMac", "m" }, { "phoneImei", "i" }, { "suuid", "s" }, { "earnerInfoID", "e" }, { "name", "张三" },
            { "shopName", "途洛" } });
    send(request);
    EXPECT_EQ(store->takeReceivedLines(),
        (std::vector<std::string> {
            R"(POST mobile.tulo.example/mobile/product/show.jsp sn=*** body={"earnerInfoID":"***",)"
            R"("name":"***","phoneImei":"***","phoneMac":"***","shopName":"途洛","suuid":"***"})" }));
}

TEST_F(DemoStoreTest, PersonalDataIsMaskedInTheListUnderAnyFieldAndInThePath)
{
    // An after-sales application's contact and address, a recovery's login name, and numbers under fields that do
    // not say what they hold; the ids that only point at a record, and numbers that are none of the three, stay.
    auto request = storeRequest("/api/rest/users/key/R13812345678u",
        { { "returnProdConsignee", "张三" }, { "replShipDetailAddress", "某路1号" },
            { "returnProdPhone", "13800138000" }, { "contactTelephone", "010-12345678" },
            { "loginName", "13800138000" }, { "remark", "请打13912345678" }, { "holder", "320102198001011234" },
            { "account", "6222021234567890128" }, { "consigneeId", "c1" }, { "addressCode", "110105" },
            { "barCode", "6901234100101" }, { "telSystem", "iOS 8.1" }, { "contact", "李四" } });
    send(request);
    EXPECT_EQ(store->takeReceivedLines(),
        (std::vector<std::string> {
            R"(POST mobile.tulo.example/api/rest/users/key/R***u sn=*** body={"account":"***",)"
            R"("addressCode":"110105","barCode":"6901234100101","consigneeId":"c1","contact":"***",)"
            R"("contactTelephone":"***","holder":"***","loginName":"***","remark":"请打***",)"
            R"("replShipDetailAddress":"***","returnProdConsignee":"***",)"
            R"("returnProdPhone":"***","telSystem":"iOS 8.1"})" }));
}

TEST_F(DemoStoreTest, MemberAndProfileIdsAreMaskedInTheList)
{
    auto request = storeRequest("/mobile/product/show.jsp",
        { { "profileID", "7000012345" }, { "memberId", "m1" }, { "custNum", "c1" }, { "memberNo", "n1" },
            { "memberLevel", "2" }, { "orderId", "o1" } });
    send(request);
    EXPECT_EQ(store->takeReceivedLines(),
        (std::vector<std::string> { R"(POST mobile.tulo.example/mobile/product/show.jsp sn=*** body={"custNum":"***",)"
                                    R"("memberId":"***","memberLevel":"2","memberNo":"***","orderId":"o1",)"
                                    R"("profileID":"***"})" }));
}

TEST_F(DemoStoreTest, TheMembersIdsAreMaskedWhereverTheyStandInTheList)
{
    // The ids of the accounts file, in a chat user's path, the query and the body under names that do not say what
    // they hold; another member's id masked as well, and an id-like text of no member kept.
    HTTPTransferEngine::shared().resetForTesting();
    store.reset();
    writeData("account/demoAccount.json",
        R"({"accounts": [{"loginName": "a", "profile": {"profileID": "D100000001"}},)"
        R"( {"loginName": "b", "profile": {"profileID": "D100000002"}}, {"loginName": "c", "profile": {}}]})");
    startStore();
    auto request = storeRequest("/api/rest/users/key/D100000001u?chatter=D100000001u",
        { { "peer", "D100000002" }, { "note", "from D100000001 to D100000009" } });
    send(request);
    EXPECT_EQ(store->takeReceivedLines(),
        (std::vector<std::string> { R"(POST mobile.tulo.example/api/rest/users/key/***u chatter=***u sn=*** )"
                                    R"(body={"note":"from *** to D100000009","peer":"***"})" }));
}

TEST_F(DemoStoreTest, TheDevicesIdsAreMaskedUnderAnyNameInTheList)
{
    // The device's ids by value, whatever the field: the advertising id in the forms the app writes it, the vendor id,
    // an interface's hardware address without its ":", and the fingerprint the store gave out, in the query too;
    // another device's id is kept. The device report and the digests made of the ids go by their names.
    HTTPTransferEngine::shared().resetForTesting();
    store.reset();
    DeviceProfile::shared().advertisingIdentifier = "A1B2C3D4-0000-4000-8000-00000000AD01";
    startStore();
    auto request = storeRequest("/mobile/product/show.jsp?im=a1b2c3d4-0000-4000-8000-00000000ad01",
        { { "udId", "a1b2c3d4-0000-4000-8000-00000000ad01" }, { "openId", "A1B2C3D4-0000-4000-8000-00000000AD01" },
            { "ud", "a1b2c3d400004000800000000000ad01" },
            { "clientUUID", Text::lowercase(DeviceProfile::shared().identifierForVendor) }, { "hw", "0a1b2c3d4e5f" },
            { "gdf", "demo-0123456789abcdef01234567" }, { "other", "3f2504e0-4f89-41d3-9a0c-0305e82c3301" },
            { "note", "demo-store" }, { "attr", "eyJpZGZhIjoiYTFiMiJ9" }, { "sha1", "5e1f" }, { "crystr", "9a0b" } });
    send(request);
    DeviceProfile::resetForTesting();
    EXPECT_EQ(store->takeReceivedLines(),
        (std::vector<std::string> { R"(POST mobile.tulo.example/mobile/product/show.jsp im=*** sn=*** )"
                                    R"(body={"attr":"***","clientUUID":"***","crystr":"***","gdf":"***","hw":"***",)"
                                    R"("note":"demo-store",)"
                                    R"("openId":"***","other":"3f2504e0-4f89-41d3-9a0c-0305e82c3301","sha1":"***",)"
                                    R"("ud":"***","udId":"***"})" }));
}

TEST_F(DemoStoreTest, PayParametersAndSignaturesAreMaskedInTheList)
{
    auto request = storeRequest("/mobile/product/show.jsp",
        { { "paramsStr", "ORDERSEQ=1&SIGN=x" }, { "signature", "s" }, { "access_token", "t" },
            { "encryptOrderId", "e" }, { "sign", "g" }, { "orderId", "CP1" } });
    send(request);
    EXPECT_EQ(store->takeReceivedLines(),
        (std::vector<std::string> {
            R"(POST mobile.tulo.example/mobile/product/show.jsp sn=*** body={"access_token":"***",)"
            R"("encryptOrderId":"***","orderId":"CP1","paramsStr":"***","sign":"***","signature":"***"})" }));
}

TEST_F(DemoStoreTest, AWrongSignatureIsRefusedAndTheAppShowsTheFailure)
{
    NSBundle::mainBundle()->setSettingForTesting("TLBCommonCrypto.keyOfPublicYQ", "not-the-store-key");
    auto request = storeRequest("/mobile/product/show.jsp", { { "goodsNo", "100" } });
    EXPECT_EQ(send(request), "failure");
    EXPECT_TRUE(showedToast("签名错误")) << testing::PrintToString(ui->entries());
    EXPECT_NE(request->idHandleredResult.value("name", ""), "演示商品");
}

TEST_F(DemoStoreTest, ALoginOnlyCallNeedsTheSessionCookieTheStoreSetAtLogin)
{
    // Refused as the real store refuses it: the session has expired, so the app logs out instead of going on.
    auto refused = storeRequest("/mobile/member/profile.jsp", Json::object());
    bool isExpired = false;
    refused->setBlockHuiHuaGuoQi([&isExpired] { isExpired = true; });
    refused->reqWithView(view, note("success"), note("failure"));
    ASSERT_TRUE(TestSupport::runUntil([&] { return isExpired; }));
    EXPECT_EQ(refused->idHandleredResult.value("isSuccess", ""), "N");
    EXPECT_TRUE(log->entries().empty()) << testing::PrintToString(log->entries());

    EXPECT_EQ(send(storeRequest("/mobile/member/login.jsp", { { "loginName", "buyer01" } })), "success");
    auto profile = storeRequest("/mobile/member/profile.jsp", Json::object());
    EXPECT_EQ(send(profile), "success");
    EXPECT_EQ(profile->idHandleredResult.value("user", ""), "buyer01");
}

TEST_F(DemoStoreTest, StoreHostsReachItOverBothSchemesOnlyThroughTheRunsAuthority)
{
    auto& engine = HTTPTransferEngine::shared();
    auto get = [&](const std::string& url) { return engine.performSynchronously(HTTPTransfer { .URL = url }); };

    struct Row {
        std::string url;
        int status;
    };
    for (auto& row : std::vector<Row> { { "http://m.tulo.example/pictures/dot.txt", 200 },
             { "https://m.tulo.example/pictures/dot.txt", 200 },
             { "https://mobile.tulo.example/pictures/nothing-here.png", 404 },
             { "https://mobile.tulo.example/pictures/%2e%2e/%2e%2e/demo-data/pictures/dot.txt", 404 } }) {
        SCOPED_TRACE(row.url);
        auto result = get(row.url);
        ASSERT_FALSE(result.error) << result.error->message;
        EXPECT_EQ(result.response.statusCode, row.status);
        if (row.status == 200)
            EXPECT_EQ(result.body, "dot");
        else
            EXPECT_EQ(Json::parse(result.body).value("isSuccess", ""), "N");
    }

    // Without the run's authority the same host is refused: verification stays on.
    engine.setCertificateAuthorityFile("");
    auto refused = get("https://m.tulo.example/pictures/dot.txt");
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.response.statusCode, 0);
}

TEST_F(DemoStoreTest, OnlyFilesInsideTheDataFolderAreServedAndOnlyToTheStoresHosts)
{
    // A secret beside the data folder, and a link inside it that leads to the secret.
    auto secret = TestSupport::sandboxRoot() / "keychain";
    ASSERT_TRUE(FileIO::writeFileAtomically(secret.string(), "secret"));
    std::filesystem::create_symlink(secret, dataFolder / "pictures" / "link.txt");
    std::filesystem::create_directory_symlink(TestSupport::sandboxRoot(), dataFolder / "pictures" / "up");
    auto sandbox = TestSupport::sandboxRoot().string();

    struct Row {
        std::string path;
        std::string host;
        int status;
    };
    const Row rows[] = {
        { "/pictures/dot.txt", "m.tulo.example", 200 },
        { "/pictures/dot.txt", "M.TULO.EXAMPLE.", 200 },
        { "/pictures/dot.txt", "127.0.0.1", 200 },
        { "/pictures/dot.txt", "localhost", 200 },
        { "//etc/passwd", "m.tulo.example", 404 },
        { "/" + sandbox + "/keychain", "m.tulo.example", 404 },
        { "/%2F%2Fetc/passwd", "m.tulo.example", 404 },
        { "/pictures//dot.txt", "m.tulo.example", 404 },
        { "/pictures/", "m.tulo.example", 404 },
        { "/pictures/link.txt", "m.tulo.example", 404 },
        { "/pictures/up/keychain", "m.tulo.example", 404 },
        { "/pictures/dot.txt", "elsewhere.example", 421 },
        { "/pictures/dot.txt", "tulo.example.elsewhere.example", 421 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path + " at " + row.host);
        HTTPHeaders headers;
        headers.add("Host", row.host);
        // Straight to the port: the path goes out exactly as written.
        auto result = HTTPTransferEngine::shared().performSynchronously(HTTPTransfer {
            .URL = "http://127.0.0.1:" + std::to_string(store->httpPort()) + row.path, .headers = headers });
        ASSERT_FALSE(result.error) << result.error->message;
        EXPECT_EQ(result.response.statusCode, row.status);
        EXPECT_EQ(result.body == "dot", row.status == 200) << result.body;
        EXPECT_EQ(result.body.find("secret"), std::string::npos);
    }
}

TEST_F(DemoStoreTest, ADataFolderLinkedElsewhereServesFromItsNewPlace)
{
    // The data folder named through a link; the link then moves to another folder with other content.
    namespace fs = std::filesystem;
    auto other = TestSupport::sandboxRoot() / "other-data";
    fs::create_directories(other / "pictures");
    ASSERT_TRUE(FileIO::writeFileAtomically((other / "pictures" / "dot.txt").string(), "other"));
    auto link = TestSupport::sandboxRoot() / "linked-data";
    fs::create_directory_symlink(dataFolder, link);
    store = std::make_unique<DemoStore>(DemoStore::Options { .dataFolder = link.string() });
    ASSERT_TRUE(store->start());
    auto dot = [&] {
        HTTPHeaders headers;
        headers.add("Host", "127.0.0.1");
        return HTTPTransferEngine::shared().performSynchronously(HTTPTransfer {
            .URL = "http://127.0.0.1:" + std::to_string(store->httpPort()) + "/pictures/dot.txt", .headers = headers });
    };
    EXPECT_EQ(dot().body, "dot");
    fs::remove(link);
    fs::create_directory_symlink(other, link);
    EXPECT_EQ(dot().body, "other");
    fs::remove(link);
    EXPECT_EQ(dot().response.statusCode, 404);
}

TEST_F(DemoStoreTest, EveryMobileAPICallIsSignedWhateverItsHostMethodAndBody)
{
    auto post = [&](const std::string& host, const std::string& contentType, const std::string& body) {
        HTTPHeaders headers;
        headers.add("Host", host);
        headers.add("Content-Type", contentType);
        return HTTPTransferEngine::shared().performSynchronously(
            HTTPTransfer { .URL = "http://127.0.0.1:" + std::to_string(store->httpPort()) + "/mobile/product/show.jsp",
                .method = "POST",
                .headers = headers,
                .body = body });
    };
    struct Row {
        std::string name;
        std::function<HTTPTransferResult()> send;
    };
    const Row rows[] = {
        { "loopback host", [&] { return post("127.0.0.1", "application/x-www-form-urlencoded", "body=%7B%7D"); } },
        { "trailing dot",
            [&] { return post("mobile.tulo.example.", "application/x-www-form-urlencoded", "body=%7B%7D"); } },
        { "JSON body", [&] { return post("mobile.tulo.example", "application/json", "{\"goodsNo\":\"100\"}"); } },
        { "forged sn",
            [&] { return post("m.tulo.example", "application/x-www-form-urlencoded", "body=%7B%7D&sn=0000"); } },
        { "GET",
            [&] {
                return HTTPTransferEngine::shared().performSynchronously(
                    HTTPTransfer { .URL = "https://mobile.tulo.example/mobile/product/show.jsp?goodsNo=100" });
            } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto result = row.send();
        ASSERT_FALSE(result.error) << result.error->message;
        auto reply = JsonDescription::parse(result.body).value_or(Json());
        EXPECT_EQ(reply.value("failCode", ""), "sign_error") << result.body;
        EXPECT_NE(reply.value("name", ""), "演示商品");
    }
}

TEST_F(DemoStoreTest, BodiesBeyondSixteenMebibytesAreRefusedAndTheCallListStaysBounded)
{
    auto post = [&](size_t bytes) {
        HTTPHeaders headers;
        headers.add("Content-Type", "text/plain");
        return HTTPTransferEngine::shared().performSynchronously(HTTPTransfer { .URL = "http://m.tulo.example/visits",
            .method = "POST",
            .headers = headers,
            .body = std::string(bytes, 'x') });
    };
    auto within = post(1024);
    ASSERT_FALSE(within.error);
    EXPECT_NE(within.response.statusCode, 413);
    auto beyond = post(16 * 1024 * 1024 + 1);
    EXPECT_TRUE(beyond.error || beyond.response.statusCode == 413) << beyond.response.statusCode;

    for (int index = 0; index < 600; ++index)
        (void)HTTPTransferEngine::shared().performSynchronously(
            HTTPTransfer { .URL = "http://m.tulo.example/visits?n=" + std::to_string(index) });
    auto lines = store->takeReceivedLines();
    ASSERT_EQ(lines.size(), 500u);
    EXPECT_EQ(lines.back(), "GET m.tulo.example/visits n=599");
}

// Calls the app sent together reach the store in any order; the list gives them in the order the app sent them
// where they say so. A call that says nothing (or nothing readable) stays behind the call that came before it.
TEST_F(DemoStoreTest, TheCallListFollowsTheAppsSendOrderWhereTheCallsCarryIt)
{
    auto get = [&](const std::string& name, const char* sendOrder) {
        HTTPHeaders headers;
        if (sendOrder)
            headers.add(HTTPTransferEngine::pacedSendOrderField, sendOrder);
        ASSERT_FALSE(HTTPTransferEngine::shared()
                         .performSynchronously(
                             HTTPTransfer { .URL = "http://m.tulo.example/visits?n=" + name, .headers = headers })
                         .error);
    };
    get("first", nullptr);
    get("sentThird", "2;5");
    get("sentSecond", "1.5;9");
    get("afterSentSecond", nullptr);
    get("afterSentSecondToo", "unreadable");
    get("sentFirst", "1.5;3.1");
    EXPECT_EQ(store->takeReceivedLines(),
        (std::vector<std::string> { "GET m.tulo.example/visits n=first", "GET m.tulo.example/visits n=sentFirst",
            "GET m.tulo.example/visits n=sentSecond", "GET m.tulo.example/visits n=afterSentSecond",
            "GET m.tulo.example/visits n=afterSentSecondToo", "GET m.tulo.example/visits n=sentThird" }));
}

// While work is paced, a call the app sent from the background at a later moment than its clock yet reads is answered
// at the moment it was sent, not at whatever the clock reads while the store works.
TEST_F(DemoStoreTest, APacedCallIsAnsweredAtTheMomentItWasSent)
{
    store->route("GET", "/moment", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
        return DemoReply::json({ { "now", DemoClock::now() } });
    });
    PacedWork::start(60);
    double sentAt = Clock::now() + 5;
    std::optional<double> answeredAt;
    std::atomic<bool> isDone { false };
    DispatchQueue::global()->async([&] {
        // The block waited for a reply due then, say: what it sends next goes at that moment.
        PacedWork::raiseStamp(sentAt);
        auto reply
            = HTTPTransferEngine::shared().performSynchronously(HTTPTransfer { .URL = "http://m.tulo.example/moment" });
        answeredAt = JsonDescription::parse(reply.body).value_or(Json::object()).value("now", 0.0);
        isDone = true;
    });
    EXPECT_TRUE(TestSupport::runUntil([&] { return isDone.load(); }, 10));
    PacedWork::stop();
    EXPECT_EQ(answeredAt, sentAt);
}

TEST_F(DemoStoreTest, RegisteredRoutesKeepTheirStateForOneRun)
{
    auto visit = [] {
        auto result
            = HTTPTransferEngine::shared().performSynchronously(HTTPTransfer { .URL = "http://m.tulo.example/visits" });
        return result.error ? -1 : Json::parse(result.body).value("count", 0);
    };
    EXPECT_EQ(visit(), 1);
    EXPECT_EQ(visit(), 2);

    // A new run starts from nothing.
    store = std::make_unique<DemoStore>(DemoStore::Options { .hostNames = { otherStoreHost } });
    ASSERT_TRUE(store->start());
    store->installInTransferEngine();
    EXPECT_EQ(visit(), 1);
}

// The observer of what the store books hears each call that changed its records, with the call's line and the sections
// it changed; a call the store refused, its change put back, and a call that read only are not bookings.
TEST_F(DemoStoreTest, TheBookingObserverHearsTheCallsThatChangedTheRecords)
{
    std::vector<std::string> booked;
    store->setBookingObserver([&booked](const std::string& call, const std::vector<std::string>& sections) {
        std::string names;
        for (auto& name : sections)
            names += " " + name;
        booked.push_back(call + " →" + names);
    });
    for (const auto* query : { "/tries?n=1", "/tries?refuse=reason", "/visits", "/pictures/dot.txt" }) {
        auto result = HTTPTransferEngine::shared().performSynchronously(
            HTTPTransfer { .URL = std::string("http://m.tulo.example") + query });
        ASSERT_FALSE(result.error) << query;
    }
    store->setBookingObserver(nullptr);
    EXPECT_EQ(booked,
        (std::vector<std::string> { "GET m.tulo.example/tries n=1 → tries", "GET m.tulo.example/visits → visits" }));
}

TEST_F(DemoStoreTest, ARefusedCallLeavesTheStateAsItWasUnlessTheRefusalIsTheChange)
{
    auto tries = [](const std::string& query) {
        auto result = HTTPTransferEngine::shared().performSynchronously(
            HTTPTransfer { .URL = "http://m.tulo.example/tries" + query });
        auto reply = Json::parse(result.body, nullptr, false);
        return reply.is_object() ? reply.value("count", 0) : -1;
    };
    EXPECT_EQ(tries(""), 1);
    for (const auto* refusal : { "?refuse=reason", "?refuse=status" }) {
        SCOPED_TRACE(refusal);
        tries(refusal);
        EXPECT_EQ(tries(""), 2) << "the refused try was put back";
        tries("");
        tries("?refuse=reason&keep=1");
        EXPECT_EQ(tries(""), 5) << "a counted refusal stays counted";
        tries("?refuse=status&keep=1");
        EXPECT_EQ(tries(""), 7);
        store->changeState([](DemoState& state) { state.section("tries")["count"] = 1; });
    }
}

TEST(DemoStoreSettings, EveryStoreHostOfTheSettingsIsServed)
{
    auto hosts = DemoStore::hostsOfSettings();
    for (auto* host : { "mobile.tulo.example", "m.tulo.example", "cms.tulo.example", "shop-search.tulo.example" })
        EXPECT_NE(std::find(hosts.begin(), hosts.end(), host), hosts.end()) << host;
    auto options = DemoStore::optionsFromSettings();
    EXPECT_EQ(options.mobileAPIHost, "mobile.tulo.example");
    EXPECT_TRUE(std::filesystem::is_regular_file(options.dataFolder + "/mobile/supplement/globalConfig.jsp.json"));
}

TEST(DemoStoreSettings, TheHostsFollowAChangedSettingsFile)
{
    auto folder = TestSupport::sandboxRoot() / "resources";
    std::filesystem::create_directories(folder);
    auto write = [&](const std::string& url) {
        ASSERT_TRUE(FileIO::writeFileAtomically((folder / "settings.json").string(), Json { { "host", url } }.dump()));
    };
    NSBundle::mainBundle()->setResourcePathForTesting(folder.string());
    write("https://first.tulo.example/a");
    EXPECT_EQ(DemoStore::hostsOfSettings(), std::vector<std::string> { "first.tulo.example" });
    write("https://second.tulo.example/a");
    EXPECT_EQ(DemoStore::hostsOfSettings(), std::vector<std::string> { "second.tulo.example" });
    NSBundle::resetForTesting();
}
}

namespace {

TEST(DemoStoreSettings, AHostWithAPortOfItsOwnIsServedOnThatPort)
{
    auto folder = std::filesystem::temp_directory_path() / ("demo-ports-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    FileIO::writeFileAtomically((folder / "settings.json").string(),
        R"({"chat": "http://im.tulo.example:88", "secure": "https://pay.tulo.example:8443/p", "plain": "https://m.tulo.example"})");
    NSBundle::mainBundle()->setResourcePathForTesting(folder.string());
    auto ports = DemoStore::otherPortsOfSettings();
    NSBundle::resetForTesting();
    std::filesystem::remove_all(folder);
    EXPECT_EQ(ports,
        (std::vector<DemoStore::HostPort> { { "im.tulo.example", 88, false }, { "pay.tulo.example", 8443, true } }));
}

}

// A data file's value is kept between reads, and read again once the file is written anew or removed.
TEST_F(DemoStoreTest, ADataFileIsReadAgainWhenItChanges)
{
    const char* previous = std::getenv("TULO_DEMO_DATA");
    std::string kept = previous ? previous : "";
    setenv("TULO_DEMO_DATA", dataFolder.c_str(), 1);
    writeData("home/page.json", R"({"floors":1})");
    EXPECT_EQ(DemoJson::dataFile("/home/page.json"), Json({ { "floors", 1 } }));
    EXPECT_EQ(DemoJson::dataFile("/home/page.json"), Json({ { "floors", 1 } }));

    // The same size, written again at once: a new file all the same.
    writeData("home/page.json", R"({"floors":2})");
    EXPECT_EQ(DemoJson::dataFile("/home/page.json"), Json({ { "floors", 2 } }));
    writeData("home/page.json", "not json");
    EXPECT_TRUE(DemoJson::dataFile("/home/page.json").is_null());
    std::filesystem::remove(dataFolder / "home/page.json");
    EXPECT_TRUE(DemoJson::dataFile("/home/page.json").is_null());

    if (previous)
        setenv("TULO_DEMO_DATA", kept.c_str(), 1);
    else
        unsetenv("TULO_DEMO_DATA");
}

namespace {

// Two routes on one path would leave one silently unreachable: such a store does not start and names both sets; a
// set that asked for the route it replaces wraps it and starts.
TEST(DemoStoreRoutes, APathRegisteredTwiceStopsTheStoreNamingBoth)
{
    struct Case {
        Doubling doubling;
        bool starts;
        std::vector<std::string> named;
    };
    const Case cases[] = {
        { Doubling::Silent, false,
            { "two routes on /mobile/profile/pictureCheckCode.jsp", "POST of login", "POST of demoStoreTestDoubling",
                "two routes on /visits", "GET of demoStoreTestVisits", "* of demoStoreTestDoubling" } },
        { Doubling::Wrapping, true, {} },
        { Doubling::None, true, {} },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.doubling));
        captchaDoubling = test.doubling;
        DemoStore store(DemoStore::Options { .hostNames = { otherStoreHost } });
        EXPECT_EQ(store.start(), test.starts);
        captchaDoubling = Doubling::None;
        auto problem = store.startProblem();
        for (auto& name : test.named)
            EXPECT_NE(problem.find(name), std::string::npos) << problem;
        EXPECT_EQ(problem.empty(), test.named.empty()) << problem;
    }
}

}

TEST(DemoJsonInteger, ARecordsNumberReadsAsItsTypesClampOrTheFallback)
{
    auto record
        = Json::parse(R"({"whole": 7, "fraction": -2.9, "huge": 1e30, "tiny": -1e30, "unsigned": 18446744073709551615,
        "text": "12", "flag": true, "none": null, "list": [1]})");
    struct Case {
        const char* key;
        long long asLong;
        int asInt;
    };
    constexpr long long longMax = std::numeric_limits<long long>::max();
    constexpr int intMax = std::numeric_limits<int>::max();
    for (auto [key, asLong, asInt] :
        { Case { "whole", 7, 7 }, Case { "fraction", -2, -2 }, Case { "huge", longMax, intMax },
            Case { "tiny", std::numeric_limits<long long>::min(), std::numeric_limits<int>::min() },
            Case { "unsigned", longMax, intMax }, Case { "text", -5, -5 }, Case { "flag", -5, -5 },
            Case { "none", -5, -5 }, Case { "list", -5, -5 }, Case { "absent", -5, -5 } }) {
        SCOPED_TRACE(key);
        EXPECT_EQ(DemoJson::integer(record, key, -5LL), asLong);
        EXPECT_EQ(DemoJson::integer(record, key, -5), asInt);
    }
    EXPECT_EQ(DemoJson::integer(Json::array({ 1 }), "whole", 3), 3);
    EXPECT_EQ(DemoJson::integer(Json(), "whole", 3LL), 3);
}

TEST(DemoJson, ACountBeyondTheSignedRangeIsNoCount)
{
    struct Case {
        const char* json;
        std::optional<long long> count;
    } cases[] = {
        { "18446744073709551615", std::nullopt },
        { "9223372036854775807", std::numeric_limits<long long>::max() },
        { "-3", -3 },
        { "\"12\"", 12 },
        { "\"1234567890123456789\"", std::nullopt },
        { "2.5", std::nullopt },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.json);
        EXPECT_EQ(DemoJson::wholeCount(Json { { "n", Json::parse(row.json) } }, "n"), row.count);
    }
}

// What the app's clock brings about for the member of the test below at each of its calls, as an order whose time ran
// out is cancelled: a change of the settlement's, not of the call's.
DEMO_CLOCK_SETTLEMENT(demoStoreTestTicks)
{
    if (user == "settling-member") {
        auto& ticks = state.section("ticks");
        ticks["count"] = ticks.value("count", 0) + 1;
    }
}

// A call tried again with the intention of one the store already carried out is answered as that one was, and changes
// nothing again; a new intention, a call without one, another member's or a call that changed nothing is carried out
// afresh.
TEST_F(DemoStoreTest, ACallTriedAgainWithItsIntentionIsCarriedOutOnce)
{
    store->route("GET", "/peek", DemoStore::Access::Anyone, [](const DemoCall&, DemoState& state) {
        return DemoReply::json({ { "count", state.section("visits").value("count", 0) } });
    });
    auto count = [&](const char* path, const char* intention) {
        HTTPHeaders headers;
        if (intention)
            headers.add("Idempotency-Key", intention);
        auto result = HTTPTransferEngine::shared().performSynchronously(
            HTTPTransfer { .URL = std::string("http://m.tulo.example") + path, .headers = headers });
        return result.error ? -1 : JsonDescription::parse(result.body).value_or(Json::object()).value("count", -1);
    };
    struct Step {
        const char* path;
        const char* intention;
        int answered;
    } steps[] = {
        { "/visits", "first", 1 }, { "/visits", "first", 1 }, // The retry: the first answer again, no second visit.
        { "/visits", "second", 2 }, { "/visits", nullptr, 3 }, { "/visits", nullptr, 4 }, { "/peek", "look", 4 },
        { "/visits", "first", 1 }, { "/visits", nullptr, 5 },
        { "/peek", "look", 5 }, // A read is kept by nobody: it reads what the store holds now.
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.path) + " " + (step.intention ? step.intention : "none"));
        EXPECT_EQ(count(step.path, step.intention), step.answered);
    }
}

// A retry is answered as its first try only while what the first try changed stands as it left it: once another call
// changed the member's records (the checkout a submit orders), the same intention is carried out on them.
TEST_F(DemoStoreTest, ARetryAfterWhatItChangedWasChangedIsCarriedOut)
{
    store->route("POST", "/basket/add", DemoStore::Access::LoggedIn, [](const DemoCall& call, DemoState& state) {
        auto& basket = state.section("basket")[call.user];
        basket = basket.is_number() ? basket.get<int>() + 1 : 1;
        return DemoReply::json({ { "count", basket } });
    });
    store->route("POST", "/basket/fill", DemoStore::Access::LoggedIn, [](const DemoCall& call, DemoState& state) {
        state.section("basket")[call.user] = 10;
        return DemoReply::json({ { "count", 10 } });
    });
    std::string cookie;
    store->changeState([&](DemoState& state) { cookie = state.logIn("basket-member"); });
    cookie = cookie.substr(0, cookie.find(';'));
    auto count = [&](const char* path, const char* intention) {
        HTTPHeaders headers;
        headers.add("Cookie", cookie);
        headers.add("Idempotency-Key", intention);
        auto result = HTTPTransferEngine::shared().performSynchronously(HTTPTransfer {
            .URL = std::string("http://m.tulo.example") + path, .method = "POST", .headers = headers });
        return result.error ? -1 : JsonDescription::parse(result.body).value_or(Json::object()).value("count", -1);
    };
    EXPECT_EQ(count("/basket/add", "add"), 1);
    EXPECT_EQ(count("/basket/add", "add"), 1);
    EXPECT_EQ(count("/basket/fill", "fill"), 10);
    EXPECT_EQ(count("/basket/add", "add"), 11);
    EXPECT_EQ(count("/basket/add", "add"), 11);
}

// A page read while the clock's settlement changed the member's records changed nothing itself: read again with the
// same intention, it is read afresh, while a call that changed the records itself is still answered once.
TEST_F(DemoStoreTest, ACallThatOnlySawTheClocksSettlementIsReadAfresh)
{
    store->route("GET", "/peek", DemoStore::Access::LoggedIn, [](const DemoCall&, DemoState& state) {
        return DemoReply::json({ { "count", state.section("ticks").value("count", 0) } });
    });
    std::string cookie;
    store->changeState([&](DemoState& state) { cookie = state.logIn("settling-member"); });
    cookie = cookie.substr(0, cookie.find(';'));
    auto count = [&](const char* path, const char* intention) {
        HTTPHeaders headers;
        headers.add("Cookie", cookie);
        headers.add("Idempotency-Key", intention);
        auto result = HTTPTransferEngine::shared().performSynchronously(
            HTTPTransfer { .URL = std::string("http://m.tulo.example") + path, .headers = headers });
        return result.error ? -1 : JsonDescription::parse(result.body).value_or(Json::object()).value("count", -1);
    };
    EXPECT_EQ(count("/peek", "look"), 1);
    EXPECT_EQ(count("/peek", "look"), 2);
    EXPECT_EQ(count("/visits", "visit"), 1);
    EXPECT_EQ(count("/visits", "visit"), 1);
}
