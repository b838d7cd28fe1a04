#pragma once

// A demo store of the test's own, on a state file in the test's sandbox, started as the app's run starts it (the
// calls go unsigned), with a test route that logs a name in and answers its session.

#include "demo/store/DemoStateFile.h"
#include "demo/store/DemoStore.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TuloJSON.h"

#include "platform/core/NSBundle.h"
#include "platform/net/FormEncoding.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class DemoShopFixture : public testing::Test {
protected:
    explicit DemoShopFixture(std::string stateFileName = "demo-store.sqlite3")
        : _stateFileName(std::move(stateFileName))
    {
    }

    void SetUp() override
    {
        NSBundle::resetForTesting();
        unsetenv("TULO_MOBILE_HOST");
        stateFile = (TestSupport::sandboxRoot() / _stateFileName).string();
        start();
    }
    void TearDown() override
    {
        HTTPTransferEngine::shared().resetForTesting();
        store.reset();
    }

    // Starts the store on the test's state file (again), as the app's run does.
    void start()
    {
        HTTPTransferEngine::shared().resetForTesting();
        store.reset();
        auto options = DemoStore::optionsFromSettings();
        options.signingKey.clear();
        options.stateFile = stateFile;
        store = std::make_unique<DemoStore>(options);
        store->route(
            "POST", "/mobile/test/login.jsp", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
                auto cookie = state.logIn(call.body().value("loginName", ""));
                auto value = cookie.substr(cookie.find('=') + 1);
                return DemoReply::json({ { "isSuccess", "Y" }, { "session", value.substr(0, value.find(';')) } });
            });
        ASSERT_TRUE(store->start());
        store->installInTransferEngine();
    }

    // Starts the store again on the test's state file as a run before the records' shape had versions left it: what
    // the test wrote in an older shape is then brought up to date, as a file of an earlier run is.
    void restartFromEarlierRun()
    {
        HTTPTransferEngine::shared().resetForTesting();
        store.reset();
        auto file = DemoStateFile::open(stateFile);
        ASSERT_TRUE(file && file->save({}, std::nullopt, 0));
        file.reset();
        start();
    }

    // A call of a store page at the address: a POST of its body as the app's form sends it, in the member's session
    // when there is one; the reply's object, or an empty one when the reply is none.
    static Json postForm(const std::string& url, const Json& body, const std::string& session)
    {
        HTTPTransfer transfer { .URL = url, .method = "POST" };
        if (!session.empty())
            transfer.headers.set("Cookie", "SCN=" + session);
        transfer.headers.set("Content-Type", "application/x-www-form-urlencoded");
        transfer.body = FormEncoding::urlEncoded({ { "body", body.dump() } });
        auto reply = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
        return reply.is_object() ? reply : Json::object();
    }

    // A multipart upload of these bytes as the form's "file" to that address, its text fields in the query, in the
    // member's session. Signed as the app's pipeline signs a form ("sn" and "key" over the text fields) when
    // `isSigned`.
    static Json uploadForm(
        const std::string& url, const Json& fields, const std::string& bytes, bool isSigned, const std::string& session)
    {
        std::string query;
        for (const auto& [name, value] : fields.items())
            query += (query.empty() ? "?" : "&") + name + "=" + FormEncoding::escape(value.get<std::string>());
        if (isSigned)
            query += std::string(query.empty() ? "?" : "&") + "sn=test&key="
                + TLBCommonCrypto::md5EncryptLower32(TuloJSON::JSONRepresentation(fields).value_or(""));
        const std::string boundary = "demo-boundary";
        HTTPTransfer transfer { .URL = url + query, .method = "POST" };
        transfer.headers.set("Cookie", "SCN=" + session);
        transfer.headers.set("Content-Type", "multipart/form-data; boundary=" + boundary);
        transfer.body = "--" + boundary
            + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.jpg\"\r\nContent-Type: "
              "image/jpeg\r\n\r\n"
            + bytes + "\r\n--" + boundary + "--\r\n";
        auto reply = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
        return reply.is_object() ? reply : Json::object();
    }

    // A call of the top-up service ("recharge/v3/app/..." or "gamecard/v1/app/..."): a GET, or a POST of the JSON
    // body; the caller adds its session.
    static HTTPTransfer topUpTransfer(const std::string& path, const Json& body)
    {
        HTTPTransfer transfer { .URL = "https://recharge.tulo.example/" + path,
            .method = body.is_null() ? "GET" : "POST" };
        if (!body.is_null()) {
            transfer.headers.set("Content-Type", "application/json");
            transfer.body = body.dump();
        }
        return transfer;
    }

    // The parameters of a cinema service call of that method for the member of that profile id, in the service's
    // envelope and signed as the app signs them (every parameter is text).
    static Json cinemaEnvelope(const std::string& method, Json params, const std::string& profileID)
    {
        params.update({ { "method", method }, { "siteID", "3" }, { "version", "1.0" }, { "platform", "APP" },
            { "format", "json" }, { "signType", "MD5" }, { "platformType", "IPHONE" },
            { "timeSpan", "2026-01-01 08:00:00" }, { "userID", profileID } });
        params["sign"] = TLBCommonCrypto::md5EncryptLower32(signedText(params, "TLFMovieReqParamTool.signingValue"));
        return params;
    }

    // The parameters of a call of the wallet's service, signed with its sign word as the app signs them (every
    // parameter is text).
    static Json walletSigned(Json params)
    {
        params["key"] = TLBCommonCrypto::md5Encrypt(signedText(params, "TLFWQDPublicUnit.signWord")).value_or("");
        return params;
    }

    // The text both services sign: the parameters and "key" (the setting's word) sorted by name, case aside, and
    // joined as "name=value&...".
    static std::string signedText(const Json& params, const char* keySetting)
    {
        auto key = NSBundle::mainBundle()->setting(keySetting);
        std::vector<std::pair<std::string, std::string>> pairs { { "key",
            key.is_string() ? key.get<std::string>() : "" } };
        for (auto& [name, value] : params.items())
            pairs.emplace_back(name, value.get<std::string>());
        auto lower = [](std::string text) {
            std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
            return text;
        };
        std::stable_sort(pairs.begin(), pairs.end(), [&](auto& a, auto& b) { return lower(a.first) < lower(b.first); });
        std::string text;
        for (const auto& [name, value] : pairs)
            text += (text.empty() ? "" : "&") + name + "=" + value;
        return text;
    }

    // The text at `field` of the last object anywhere in the reply whose `key` is `value` and that has `field` (a
    // goods line by its SKU, however deep its page nests it); "" when none has.
    static std::string fieldOfLine(const Json& reply, const char* key, const std::string& value, const char* field)
    {
        std::string found;
        std::function<void(const Json&)> walk = [&](const Json& node) {
            if (node.is_object() && node.value(key, "") == value && node.contains(field))
                found = node.value(field, "");
            if (node.is_structured())
                for (const auto& child : node)
                    walk(child);
        };
        walk(reply);
        return found;
    }

    std::string stateFile;
    std::unique_ptr<DemoStore> store;

private:
    std::string _stateFileName;
};

// The fixture of tests that call the mobile service's pages as one member: its session, the call in it, the test
// login, and a store page read as a person's browser reads it.
class DemoShopMemberFixture : public DemoShopFixture {
protected:
    using DemoShopFixture::DemoShopFixture;

    Json call(const std::string& path, const Json& body = Json::object())
    {
        return postForm(std::string("https://mobile.tulo.example/mobile") + path, body, session);
    }
    void logIn(const std::string& name = "tulo_demo")
    {
        session = call("/test/login.jsp", { { "loginName", name } }).value("session", "");
        ASSERT_FALSE(session.empty());
    }
    static bool succeeded(const Json& reply) { return reply.value("isSuccess", "") == "Y"; }
    static std::string page(const std::string& url)
    {
        HTTPTransfer transfer { .URL = url, .method = "GET" };
        return HTTPTransferEngine::shared().performSynchronously(transfer).body;
    }

    std::string session;
};
