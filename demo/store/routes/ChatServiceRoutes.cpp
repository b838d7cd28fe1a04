// The demo customer service's web side: which services are online (a mobile-API call), and on the customer-service
// host the call centre's skill groups, the common questions and the satisfaction options (each list sent only to a
// client that does not hold its verify code "v1"), leaving a message and submitting an evaluation (both signed, the
// evaluation with the cookie of a session the chat service opened), and the explanation page with two answers.
// Messages and evaluations are kept for the run.
// The shop's service is offline outside its agents' hours on the app's clock (DemoChatHours), and at any hour when the
// environment variable TULO_DEMO_CHAT_SHOP_OFFLINE is "1". A goods page
// asks by its goods: a marketplace goods names its shop by the shop's supplier number, a self-run goods (the store's
// own brand in its match text) is answered by the call centre, any other goods by its supplier, who is offline.

#include "demo/store/DemoChatPeer.h"
#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"


#include "platform/core/NSBundle.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* chatServiceVerifyCode = "v1";
constexpr const char* chatServiceShop = "80001";
constexpr const char* chatServiceShopSupplier = "S80001";
constexpr const char* chatServiceOwnBrand = "BR01";

// The brand of a goods match text: its fourth part ("C1_C12_C123_BR01_110000").
std::string chatServiceBrandOf(const std::string& pinJie)
{
    std::vector<std::string> parts { "" };
    for (char c : pinJie) {
        if (c == '_')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts.size() > 3 ? parts[3] : "";
}

bool chatServiceShopIsOffline()
{
    const char* value = std::getenv("TULO_DEMO_CHAT_SHOP_OFFLINE");
    return (value && std::string(value) == "1") || !DemoChatHours::areShopAgentsAtWorkNow();
}

std::string chatServiceLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The chat's signature: the pairs and the signing word under "key", in case-insensitive key order, MD5 lower case.
bool chatServiceSignIsRight(const Json& body)
{
    if (!body.is_object() || !body.contains("sign"))
        return false;
    auto word = NSBundle::mainBundle()->setting("TLFZXKFEMRegistUtil.signWord");
    std::vector<std::pair<std::string, std::string>> pairs;
    for (auto it = body.begin(); it != body.end(); ++it) {
        if (it.key() != "sign")
            pairs.emplace_back(it.key(), DemoJson::text(body, it.key().c_str()));
    }
    pairs.emplace_back("key", word.is_string() ? word.get<std::string>() : "");
    std::stable_sort(pairs.begin(), pairs.end(),
        [](const auto& a, const auto& b) { return chatServiceLower(a.first) < chatServiceLower(b.first); });
    std::string joined;
    for (const auto& [key, value] : pairs)
        joined += (joined.empty() ? "" : "&") + key + "=" + value;
    return DemoJson::string(body, "sign") == DemoCrypto::md5Lower(joined);
}

// A reply that carries the list only for a client without the current verify code.
DemoReply chatServiceList(const DemoCall& call, const char* key, const Json& list, Json extra = Json::object())
{
    extra["isSuccess"] = "Y";
    extra["onlyVerifyCode"] = chatServiceVerifyCode;
    if (DemoJson::string(call.body(), "onlyVerifyCode") != chatServiceVerifyCode)
        extra[key] = list;
    return DemoReply::json(extra);
}

Json chatServiceStates(const Json& companies)
{
    Json states = Json::array();
    for (const auto& company : JsonShape::arrayOrEmpty(companies)) {
        auto type = DemoJson::text(company, "companyType");
        bool isOwnGoods = type == "2" && chatServiceBrandOf(DemoJson::text(company, "companyId")) == chatServiceOwnBrand;
        if (type == "1" || isOwnGoods) {
            states.push_back({ { "ocsStateID", "zoridireza3" }, { "ocsState", "1" }, { "companyName", "途洛客服" },
                { "companyType", "1" } });
        } else if (type == "2") {
            states.push_back({ { "ocsStateID", "5521k" }, { "ocsState", "2" }, { "companyName", "途洛供应商" },
                { "companyId", "5521" }, { "companyType", "2" } });
        } else if (type == "3") {
            auto shop = DemoJson::text(company, "companyId");
            if (shop == chatServiceShopSupplier)
                shop = chatServiceShop;
            bool isOurShop = shop == chatServiceShop;
            states.push_back({ { "ocsStateID", shop + "k" },
                { "ocsState",
                    !isOurShop                       ? "3"
                        : chatServiceShopIsOffline() ? "2"
                                                     : "1" },
                { "companyName", isOurShop && DemoCatalogue::shopOf(shop) ? DemoCatalogue::shopOf(shop)->name : "" },
                { "companyId", shop }, { "companyType", "3" } });
        }
    }
    return states;
}

DemoReply chatServicePage(const std::string& title, const std::string& body)
{
    return DemoReply { .contentType = "text/html; charset=utf-8",
        .body
        = "<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body>" + body + "</body></html>" };
}

Json& chatServiceRecords(DemoState& state, const char* name)
{
    auto& records = state.section("chatService")[name];
    if (!records.is_array())
        records = Json::array();
    return records;
}

}

DEMO_STORE_ROUTES(chatService)
{
    store.route(
        "POST", "/mobile/profile/ocs/csState.jsp", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
            return DemoReply::json({ { "isSuccess", "Y" }, { "ocsSwitch", "Y" },
                { "ocsStateList", chatServiceStates(call.body().value("companyList", Json::array())) } });
        });
    store.route("POST", "/live800/appSkillGroups", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
        return chatServiceList(call, "skillInfos",
            Json::array({ { { "skillId", "11" }, { "skillName", "售前咨询" }, { "skillDesc", "商品、价格与活动" } },
                { { "skillId", "12" }, { "skillName", "售后服务" }, { "skillDesc", "退换货与维修" } },
                { { "skillId", "13" }, { "skillName", "配送查询" }, { "skillDesc", "物流与签收" } } }));
    });
    store.route("POST", "/live800/appFAQInfo", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
        return chatServiceList(call, "userFaqInfos",
            Json::array({ { { "question_content", "如何申请退货？" } },
                { { "question_content", "订单多久可以送达？" } }, { { "question_content", "发票怎么开？" } } }));
    });
    store.route(
        "POST", "/live800/queryAppSatisfaction", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
            Json options = Json::array();
            const char* descriptions[] = { "非常不满意", "不满意", "一般", "满意", "非常满意" };
            for (int score = 1; score <= 5; ++score)
                options.push_back({ { "score", std::to_string(score) }, { "description", descriptions[score - 1] } });
            return chatServiceList(call, "surveyinfos", options, { { "templateID", "T1" } });
        });
    store.route("GET", "/live800/appFAQInfo.html", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
        return chatServicePage("客服说明",
            "<h1>客服说明</h1><p>在线客服每天9:00-22:00为您服务。</p>"
            "<p><a href=\"/live800/faq/returns.html\">如何申请退货？</a></p>"
            "<p><a href=\"/live800/faq/delivery.html\">订单多久可以送达？</a></p>");
    });
    store.route("GET", "/live800/faq/returns.html", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
        return chatServicePage("退货",
            "<h1>如何申请退货？</h1><p>在订单详情中点击“申请退货”，7天内可无理由退货。</p>"
            "<p><a href=\"/live800/faq/delivery.html\">订单多久可以送达？</a></p>");
    });
    store.route("GET", "/live800/faq/delivery.html", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
        return chatServicePage("配送", "<h1>订单多久可以送达？</h1><p>自营商品一般1-3天送达。</p>");
    });
    store.route("POST", "/live800/appMessage", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
        auto body = call.body();
        if (!chatServiceSignIsRight(body))
            return DemoReply::failure("签名错误");
        chatServiceRecords(state, "messages")
            .push_back({ { "mobile", DemoJson::text(body, "mobile") }, { "orderno", DemoJson::text(body, "orderno") },
                { "content", DemoJson::text(body, "content") } });
        return DemoReply::json({ { "isSuccess", "Y" } });
    });
    store.route("POST", "/live800/submitAppSatisfaction", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            if (!chatServiceSignIsRight(body))
                return DemoReply::failure("签名错误");
            std::string cookie;
            for (const auto& [name, value] : call.cookies) {
                if (name == "JSESSIONID")
                    cookie = value;
            }
            auto sessions = state.section("chat").value("sessions", Json::array());
            bool isKnown = !cookie.empty() && cookie == DemoJson::text(body, "sessionID")
                && std::find(sessions.begin(), sessions.end(), Json(cookie)) != sessions.end();
            if (!isKnown)
                return DemoReply::failure("会话已失效");
            chatServiceRecords(state, "evaluations")
                .push_back({ { "sessionID", cookie }, { "companyID", DemoJson::text(body, "companyID") },
                    { "operatorID", DemoJson::text(body, "operatorID") }, { "score", DemoJson::text(body, "score") },
                    { "templateID", DemoJson::text(body, "templateID") } });
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
}
