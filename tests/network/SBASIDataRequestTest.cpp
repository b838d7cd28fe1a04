#include "src/network/SBASIDataRequest.h"
#include "src/network/TLFFileGetHelp.h"

#include "src/foundation/TLBCommonCrypto.h"
#include "src/network/TLFFIleModel.h"
#include "tests/network/FormPostFixture.h"
#include "tests/network/IndependentSignature.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Sandbox.h"
#include "platform/net/HTTPRequest.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/SecIdentity.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <algorithm>
#include <atomic>
#include <numeric>

namespace {

using SBASIDataRequestTest = FormPostTest;

const std::string sessionValue = "0123456789abcdef0123456789abcdefXYZXYZXY"; // 40 characters: signs with 32.
const std::string okReply = R"({"isSuccess":"Y"})";

Ref<NSHTTPCookie> loopbackCookie(const std::string& name, const std::string& value, bool isSecure = false)
{
    Json properties = { { "Name", name }, { "Value", value }, { "Domain", "127.0.0.1" }, { "Path", "/" } };
    if (isSecure)
        properties["Secure"] = "TRUE";
    return NSHTTPCookie::cookieWithProperties(properties);
}

// A client certificate with its key in a PKCS #12 file, made for the test.
std::string makePKCS12(const std::string& passPhrase)
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(
        name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("tulo test client"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());
    PKCS12* file = PKCS12_create(passPhrase.c_str(), "client", key, certificate, nullptr, 0, 0, 0, 0, 0);
    unsigned char* der = nullptr;
    int length = file ? i2d_PKCS12(file, &der) : 0;
    std::string bytes(reinterpret_cast<char*>(der), static_cast<size_t>(std::max(length, 0)));
    OPENSSL_free(der);
    PKCS12_free(file);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return bytes;
}

std::vector<std::string> fieldNames(const RecordedRequest& request)
{
    std::vector<std::string> names;
    for (const auto& [name, value] : request.formFields)
        names.push_back(name);
    return names;
}

TEST_F(SBASIDataRequestTest, FormPostCarriesBodySignatureAndEnvelope)
{
    TLFNetCookie::getReqCookDic({ loopbackCookie("SCN", sessionValue) });
    backEnd.route("POST", "/mobile/product/show.jsp", FakeReply { .body = okReply });
    Json params = { { "goodsNo", "100&sku=2" }, { "regions", Json::array({ 1, 2 }) } };
    auto request = makeRequest("/mobile/product/show.jsp", params);
    request->reqWithView(view, note("success"), note("failure"));
    ASSERT_TRUE(waitForLog(2));

    auto sent = backEnd.requests().at(0);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(fieldNames(sent), (std::vector<std::string> { "sn", "body" }));
    auto body = sent.field("body").value_or("");
    EXPECT_EQ(body, "{\n  \"goodsNo\" : \"100&sku=2\",\n  \"regions\" : [\n    1,\n    2\n  ]\n}");
    auto tsp = sent.header("tsp").value_or("");
    EXPECT_EQ(tsp, std::to_string(static_cast<long long>(Clock::now())) + "-1");
    EXPECT_EQ(
        sent.field("sn"), IndependentSignature::sn(signingKey, body, sessionValue.substr(0, 32), tsp, "show.jsp"));
    EXPECT_EQ(sent.cookie("SCN"), sessionValue);
    EXPECT_EQ(sent.header("User-Agent"), "Iphone TuloShopApp 69.0.1;");
    auto gparams = sent.header("gparams").value_or("");
    EXPECT_EQ(gparams.find_first_of(" \n"), std::string::npos);
    EXPECT_EQ(Json::parse(gparams).size(), 10u);
    EXPECT_TRUE(sent.header("Content-Type").value_or("").starts_with("application/x-www-form-urlencoded"));
}

TEST_F(SBASIDataRequestTest, ASendCancelledBeforeItBeganNeverGoesOutNorAnswers)
{
    backEnd.route("POST", "/mobile/first.jsp", FakeReply { .body = okReply });
    backEnd.route("POST", "/mobile/second.jsp", FakeReply { .body = okReply });
    // Every background worker held, so that the sends wait their turn behind them whatever the machine's speed.
    constexpr int workers = 64;
    struct Hold {
        DispatchSemaphore release { 0 };
        std::atomic<int> held { 0 };
    };
    auto hold = std::make_shared<Hold>();
    for (int worker = 0; worker < workers; ++worker)
        DispatchQueue::global()->async([hold] {
            ++hold->held;
            hold->release.wait(10);
        });
    ASSERT_TRUE(TestSupport::runUntil([&] { return hold->held == workers; }));
    auto cancelled = makeRequest("/mobile/first.jsp");
    cancelled->reqWithView(view, note("cancelled success"), note("cancelled failure"));
    cancelled->cancelRequest();
    auto kept = makeRequest("/mobile/second.jsp");
    kept->reqWithView(view, note("success"), note("failure"));
    for (int worker = 0; worker < workers; ++worker)
        hold->release.signal();
    ASSERT_TRUE(TestSupport::runUntil([&] {
        auto entries = log->entries();
        return std::find(entries.begin(), entries.end(), "success") != entries.end();
    }));
    ASSERT_TRUE(TestSupport::settleNetwork());
    ASSERT_EQ(backEnd.requestCount(), 1u);
    EXPECT_EQ(backEnd.requests().at(0).path, "/mobile/second.jsp");
    for (const auto& entry : log->entries())
        EXPECT_FALSE(entry.starts_with("cancelled")) << entry;
}

TEST_F(SBASIDataRequestTest, ARequestsOwnHeaderFieldsArriveBesideTheJarsCookies)
{
    TLFNetCookie::getReqCookDic({ loopbackCookie("SCN", sessionValue) });
    backEnd.route("POST", "/live800/submit", FakeReply { .body = okReply });
    auto request = makeRequest("/live800/submit", Json { { "score", "5" } });
    request->addReqHeadParam(Json { { "Cookie", "JSESSIONID=s1" }, { "X-Channel", "7" } });
    request->reqWithView(view, note("success"), note("failure"));
    ASSERT_TRUE(waitForLog(2));
    auto sent = backEnd.requests().at(0);
    EXPECT_EQ(sent.cookie("JSESSIONID"), "s1");
    EXPECT_EQ(sent.cookie("SCN"), sessionValue);
    EXPECT_EQ(sent.header("X-Channel"), "7");
}

TEST_F(SBASIDataRequestTest, QueuedTypesShapeTheWireForm)
{
    backEnd.route("GET", "/mobile/list.jsp", FakeReply { .body = okReply });
    backEnd.route("POST", "/mobile/list.jsp", FakeReply { .body = okReply });
    Json params = { { "keyword", "a&b=c#d+e" }, { "filter", { { "brand", "x" } } } };
    // Owners keep their requests: one that goes away ends its transfer unheard.
    std::vector<Ref<ProbeRequest>> requests;
    for (long long type : { 1, 2, 3 }) {
        requests.push_back(makeRequest("/mobile/list.jsp", params));
        requests.back()->setHttpReqType(type);
        requests.back()->reqSuccess(noteTag("success"), noteTag("failure"), nullptr);
    }
    ASSERT_TRUE(waitForLog(6));
    auto received = backEnd.requests();
    ASSERT_EQ(received.size(), 3u);

    // Three objects send side by side, so they are told apart by their forms.
    auto find = [&](auto test) {
        auto found = std::find_if(received.begin(), received.end(), test);
        return found == received.end() ? RecordedRequest {} : *found;
    };
    auto get = find([](const RecordedRequest& request) { return request.queryField("keyword").has_value(); });
    auto getWithBody = find([](const RecordedRequest& request) { return request.queryField("body").has_value(); });
    auto post = find([](const RecordedRequest& request) { return request.method == "POST"; });

    // Type 1: the parameters in the query, escaped whole, signed over the query as sent.
    EXPECT_EQ(get.method, "GET");
    EXPECT_EQ(get.queryField("keyword"), "a&b=c#d+e");
    EXPECT_EQ(get.queryField("filter"), "{\n  \"brand\" : \"x\"\n}");
    auto signedQuery = get.query.substr(0, get.query.find("&sn="));
    EXPECT_EQ(get.queryField("sn"),
        IndependentSignature::sn(signingKey, signedQuery, "", get.header("tsp").value_or(""), "list.jsp"));
    // Type 2: one "body" pair.
    EXPECT_EQ(getWithBody.method, "GET");
    EXPECT_EQ(Json::parse(getWithBody.queryField("body").value_or("null")), params);
    EXPECT_TRUE(getWithBody.queryField("sn"));
    // Type 3: one form field per parameter, dictionaries as compact JSON, no signature.
    EXPECT_EQ(
        post.formFields, (RecordedRequest::Fields { { "filter", R"({"brand":"x"})" }, { "keyword", "a&b=c#d+e" } }));
}

TEST_F(SBASIDataRequestTest, JSONModeSendsTheRawTextUnsigned)
{
    backEnd.route("POST", "/mobile/json.jsp", FakeReply { .body = okReply });
    backEnd.route("GET", "/mobile/json.jsp", FakeReply { .body = okReply });
    auto request = makeRequest("/mobile/json.jsp", { { "orderId", "9" } });
    request->reqVirtualWithView(view, 0, note("success"), note("failure"));
    ASSERT_TRUE(waitForLog(2));
    request->reqVirtualWithView(view, 1, note("success"), note("failure"));
    ASSERT_TRUE(waitForLog(4));

    auto received = backEnd.requests();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].body, "{\n  \"orderId\" : \"9\"\n}");
    EXPECT_EQ(received[0].header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_TRUE(received[0].formFields.empty());
    EXPECT_EQ(received[1].method, "GET");
    EXPECT_EQ(received[1].query, "") << "the direct style does not add the parameters to the URL";
}

TEST_F(SBASIDataRequestTest, UploadSendsTheFileTypeAndDigest)
{
    auto path = Sandbox::documentsPath() + "/avatar.png";
    const std::string png("\x89PNG\r\n\x1a\n-image-bytes", 20);
    ASSERT_TRUE(FileIO::writeFileAtomically(path, png));
    backEnd.route("POST", "/mobile/upload.jsp", FakeReply { .body = okReply });
    for (bool isOnlyFile : { false, true }) {
        auto request = makeRequest("/mobile/upload.jsp");
        request->reqUploadFileView(view, { { "file", path }, { "userId", "9" } }, request->url, 0, note("success"),
            note("failure"), isOnlyFile);
        ASSERT_TRUE(waitForLog(isOnlyFile ? 4 : 2));
    }
    auto received = backEnd.requests();
    ASSERT_EQ(received.size(), 2u);
    const auto& full = received[0];
    ASSERT_EQ(full.files.size(), 1u);
    EXPECT_EQ(full.files[0].name, "file");
    EXPECT_EQ(full.files[0].data, png);
    EXPECT_EQ(full.field("type"), "png");
    EXPECT_EQ(full.field("key"), IndependentSignature::md5Hex(R"({"type":"png","userId":"9"})"));
    EXPECT_EQ(full.queryField("sn"),
        IndependentSignature::sn(signingKey, "", "", full.header("tsp").value_or(""), "upload.jsp"));
    EXPECT_EQ(fieldNames(received[1]), (std::vector<std::string> { "userId" }));
    EXPECT_TRUE(received[1].queryField("sn"));
}

TEST_F(SBASIDataRequestTest, FileTypeComesFromTheLeadingBytes)
{
    struct Row {
        std::string bytes;
        std::optional<std::string> type;
    };
    const Row rows[] = {
        { "GIF89a", "gif" },
        { std::string("\x89PNG", 4), "png" },
        { std::string("\xff\xd8\xff", 3), "jpg" },
        // 7 and 173 written one after the other also read "7173".
        { std::string("\x07\xad", 2), std::nullopt },
        { "G", std::nullopt },
        { "{}", std::nullopt },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bytes);
        EXPECT_EQ(SBASIDataRequest::getFileTypeWithData(row.bytes), row.type);
    }
}

TEST_F(SBASIDataRequestTest, RepliesFeedTheJarAndCookiesKeepToTheirHosts)
{
    FakeBackEnd secure({ .transport = FakeBackEnd::Transport::HTTPS });
    ASSERT_TRUE(secure.start());
    HTTPTransferEngine::shared().setCertificateAuthorityFile(secure.certificateAuthorityFile());
    secure.route("POST", "/mobile/login.jsp",
        FakeReply {
            .setCookies = { "SCN=" + sessionValue + "; Path=/", "SECURE_TOKEN=t1; Path=/; Secure" }, .body = okReply });
    backEnd.route("POST", "/mobile/next.jsp", FakeReply { .body = okReply });
    secure.route("POST", "/mobile/next.jsp", FakeReply { .body = okReply });

    std::vector<Ref<ProbeRequest>> requests;
    auto send = [&](const std::string& url) {
        requests.push_back(makeRequest(""));
        requests.back()->url = url;
        requests.back()->reqWithView(nullptr, note("success"), note("failure"));
    };
    send(secure.baseURL() + "/mobile/login.jsp");
    ASSERT_TRUE(waitForLog(2));
    EXPECT_EQ(TLFNetCookie::getSCNFromCookie(), sessionValue);

    send(backEnd.baseURL() + "/mobile/next.jsp");
    send("http://localhost:" + std::to_string(backEnd.port()) + "/mobile/next.jsp");
    send(secure.baseURL() + "/mobile/next.jsp");
    ASSERT_TRUE(waitForLog(8));
    ASSERT_EQ(backEnd.requestCount(), 2u);
    auto plain = backEnd.requests();
    auto overTLS = secure.requests().at(1);
    const RecordedRequest* sameHost = nullptr;
    const RecordedRequest* otherHost = nullptr;
    for (const auto& request : plain) {
        if (request.path != "/mobile/next.jsp")
            continue;
        (request.header("Host").value_or("").starts_with("localhost") ? otherHost : sameHost) = &request;
    }
    ASSERT_TRUE(sameHost && otherHost);
    EXPECT_EQ(sameHost->cookies, (RecordedRequest::Fields { { "SCN", sessionValue } }));
    EXPECT_TRUE(otherHost->cookies.empty()) << "the session went to another host";
    EXPECT_EQ(overTLS.cookie("SECURE_TOKEN"), "t1");
    EXPECT_EQ(overTLS.cookie("SCN"), sessionValue);
}

TEST_F(SBASIDataRequestTest, APlainHTTPReplyCannotPlantASecureCookiesNamesake)
{
    FakeBackEnd secure({ .transport = FakeBackEnd::Transport::HTTPS });
    ASSERT_TRUE(secure.start());
    HTTPTransferEngine::shared().setCertificateAuthorityFile(secure.certificateAuthorityFile());
    secure.route(
        "POST", "/mobile/login.jsp", FakeReply { .setCookies = { "sess=GOOD; Path=/; Secure" }, .body = okReply });
    secure.route("POST", "/mobile/next.jsp", FakeReply { .body = okReply });
    // Whoever answers one plain request under the store's hosts: a namesake, a Secure cookie of its own, and a
    // deletion.
    backEnd.route("POST", "/mobile/plant.jsp",
        FakeReply { .setCookies = { "sess=EVIL; Path=/", "sess=EVIL; Path=/mobile", "planted=1; Path=/; Secure" },
            .body = okReply });
    backEnd.route(
        "POST", "/mobile/drop.jsp", FakeReply { .setCookies = { "sess=; Path=/; Max-Age=0" }, .body = okReply });

    std::vector<Ref<ProbeRequest>> requests;
    size_t ended = 0;
    for (const auto& url : { secure.baseURL() + "/mobile/login.jsp", backEnd.baseURL() + "/mobile/plant.jsp",
             backEnd.baseURL() + "/mobile/drop.jsp", secure.baseURL() + "/mobile/next.jsp" }) {
        requests.push_back(makeRequest(""));
        requests.back()->url = url;
        requests.back()->reqWithView(nullptr, note("success"), note("failure"));
        ended += 2;
        ASSERT_TRUE(waitForLog(ended));
    }
    EXPECT_EQ(secure.requests().at(1).cookies, (RecordedRequest::Fields { { "sess", "GOOD" } }));
    auto kept = TLFNetCookie::getAllCookiesSendReq();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept.front()->isSecure());
    EXPECT_EQ(kept.front()->value(), "GOOD");
}

TEST_F(SBASIDataRequestTest, BackToBackDirectSendsEachSendTheirOwn)
{
    backEnd.route("POST", "/mobile/cart/add.jsp", FakeReply { .body = okReply });
    auto request = makeRequest("/mobile/cart/add.jsp");
    const int sends = 50;
    for (int index = 0; index < sends; ++index) {
        request->setIntReqTag(index);
        request->reqWithViewParamsUrl(view, Json { { "n", index } }, request->url, note("success"), note("failure"));
    }
    ASSERT_TRUE(waitForLog(2 * sends));
    EXPECT_EQ(log->count("success"), static_cast<size_t>(sends));
    std::vector<int> arrived;
    for (const auto& sent : backEnd.requests())
        arrived.push_back(Json::parse(sent.field("body").value_or("{}")).value("n", -1));
    std::sort(arrived.begin(), arrived.end());
    std::vector<int> expected(sends);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(arrived, expected);
}

TEST_F(SBASIDataRequestTest, TheEndOfATransferNoLongerRegisteredIsNotReported)
{
    backEnd.route("POST", "/mobile/cart/add.jsp", FakeReply { .body = okReply, .delayMilliseconds = 200 });
    auto request = makeRequest("/mobile/cart/add.jsp");
    request->reqWithViewParamsUrl(view, Json::object(), request->url, note("success"), note("failure"));
    // A cancelled or replaced transfer whose end was already on its way to the main thread.
    auto stale = HTTPRequest::requestWithURL(request->url);
    request->requestFinished(*stale);
    request->requestFailed(*stale);
    ASSERT_TRUE(waitForLog(2));
    EXPECT_EQ(log->entries(), (std::vector<std::string> { "hook success", "success" }));
}

TEST_F(SBASIDataRequestTest, LoginAnsweredByARedirectKeepsItsSession)
{
    backEnd.route("POST", "/mobile/login.jsp",
        FakeReply { .status = 302,
            .headers = { { "Location", "/mobile/welcome.jsp" } },
            .setCookies = { "SCN=" + sessionValue + "; Path=/" } });
    backEnd.route("GET", "/mobile/welcome.jsp", FakeReply { .body = okReply });
    auto request = makeRequest("/mobile/login.jsp");
    request->reqWithView(view, note("success"), note("failure"));
    ASSERT_TRUE(waitForLog(2));
    EXPECT_EQ(log->entries().back(), "success");
    EXPECT_EQ(TLFNetCookie::getSCNFromCookie(), sessionValue);
}

TEST_F(SBASIDataRequestTest, ImportsAClientIdentityWithTheCertificatePassPhrase)
{
    auto request = makeRequest("");
    std::optional<SecIdentity> identity;
    std::optional<SecTrust> trust;
    EXPECT_FALSE(request->extractIdentity(identity, trust, makePKCS12("another pass phrase")));
    EXPECT_FALSE(request->extractIdentity(identity, trust, "not a PKCS #12 file"));
    EXPECT_FALSE(identity || trust);

    ASSERT_TRUE(request->extractIdentity(identity, trust, makePKCS12(TLBCommonCrypto::KeyOfHTTPS())));
    EXPECT_EQ(identity->subject, "/CN=tulo test client");
    EXPECT_TRUE(identity->privateKeyPEM.starts_with("-----BEGIN PRIVATE KEY-----"));
    ASSERT_EQ(trust->certificatesPEM.size(), 1u);
    EXPECT_EQ(trust->certificatesPEM[0], identity->certificatePEM);
}

TEST_F(SBASIDataRequestTest, HTTPSSwitchChangesOnlyTheScheme)
{
    FakeBackEnd secure({ .transport = FakeBackEnd::Transport::HTTPS });
    ASSERT_TRUE(secure.start());
    HTTPTransferEngine::shared().setCertificateAuthorityFile(secure.certificateAuthorityFile());
    secure.route("POST", "/mobile/pay.jsp", FakeReply { .body = okReply });
    auto request = makeRequest("");
    request->url = "http://127.0.0.1:" + std::to_string(secure.port()) + "/mobile/pay.jsp?back=http://shop/";
    request->reqWithViewIsHTTPS(view, true, note("success"), note("failure"));
    ASSERT_TRUE(waitForLog(2));
    EXPECT_EQ(log->entries().back(), "success");
    auto sent = secure.requests().at(0);
    EXPECT_TRUE(sent.isTLS);
    EXPECT_EQ(sent.queryField("back"), "http://shop/");
    EXPECT_TRUE(request->strRequestURL().starts_with("https://127.0.0.1:"));
}

TEST_F(SBASIDataRequestTest, UntrustedCertificateIsRefused)
{
    FakeBackEnd secure({ .transport = FakeBackEnd::Transport::HTTPS });
    ASSERT_TRUE(secure.start());
    secure.route("POST", "/mobile/pay.jsp", FakeReply { .body = okReply });
    auto request = makeRequest("");
    request->url = secure.baseURL() + "/mobile/pay.jsp";
    request->reqWithView(view, note("success"), note("failure"));
    ASSERT_TRUE(waitForLog(2));
    EXPECT_EQ(log->entries(), (std::vector<std::string> { "hook failure", "failure" }));
    EXPECT_EQ(secure.requestCount(), 0u);
}

TEST_F(SBASIDataRequestTest, DownloadResumesWithRange)
{
    const std::string whole = "0123456789abcdefghijklmnopqrstuvwxyz";
    const size_t kept = 10;
    backEnd.route("GET", "/packages/h5.zip", [&](const RecordedRequest& request) {
        auto range = request.header("Range");
        if (range != "bytes=" + std::to_string(kept) + "-")
            return FakeReply { .contentType = "application/zip", .body = whole };
        return FakeReply { .status = 206,
            .headers = { { "Content-Range",
                "bytes " + std::to_string(kept) + "-" + std::to_string(whole.size() - 1) + "/"
                    + std::to_string(whole.size()) } },
            .contentType = "application/zip",
            .body = whole.substr(kept) };
    });
    auto model = std::make_shared<TLFFIleModel>();
    model->fileURL = backEnd.baseURL() + "/packages/h5.zip";
    model->destinationPath = Sandbox::documentsPath() + "/h5.zip";
    model->tempPath = Sandbox::tmpPath() + "/h5.zip.part";
    model->loaded = static_cast<long long>(kept);
    ASSERT_TRUE(FileIO::writeFileAtomically(model->tempPath, whole.substr(0, kept)));

    auto request = makeRequest("/packages/h5.zip");
    request->setDownLoadFileModel(model);
    request->setIsIgnoreIsSuccess(true);
    request->reqDownloadFileViewSuccess(noteTag("success"), noteTag("failure"), nullptr);
    ASSERT_TRUE(waitForLog(2));
    EXPECT_EQ(log->entries(), (std::vector<std::string> { "hook success", "success 0" }));
    EXPECT_EQ(FileIO::readFile(model->destinationPath), whole);
    EXPECT_EQ(model->fileReceivedSize(), std::to_string(whole.size() - kept));
    EXPECT_EQ(model->fileSize, std::to_string(whole.size()));
    auto sent = backEnd.requests().at(0);
    EXPECT_FALSE(sent.header("gparams")) << "a download carries no envelope";
}

TEST_F(SBASIDataRequestTest, ADownloadWhoseHeadGivesAnImpossibleSizeEndsAsATransferNotTheApp)
{
    // 20 digits: beyond the range of any size. The head promises more than comes, so the transfer fails.
    backEnd.route("GET", "/packages/huge.zip",
        FakeReply { .headers = { { "Content-Length", "99999999999999999999" } },
            .contentType = "application/zip",
            .body = "abc",
            .dropsConnection = true });
    auto model = std::make_shared<TLFFIleModel>();
    model->fileURL = backEnd.baseURL() + "/packages/huge.zip";
    model->destinationPath = Sandbox::documentsPath() + "/huge.zip";
    model->tempPath = Sandbox::tmpPath() + "/huge.zip.part";
    model->setFileReceivedSize("99999999999999999999");

    auto request = makeRequest("/packages/huge.zip");
    request->setDownLoadFileModel(model);
    request->setIsIgnoreIsSuccess(true);
    request->reqDownloadFileViewSuccess(noteTag("success"), noteTag("failure"), nullptr);
    ASSERT_TRUE(waitForLog(2));
    EXPECT_EQ(backEnd.requestCount(), 1u);
    EXPECT_EQ(model->fileSize, TLFFileGetHelp::getFileSizeString("0")) << "an impossible size counts as unknown";
}

}
