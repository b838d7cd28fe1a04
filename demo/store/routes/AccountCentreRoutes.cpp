// The demo store's account centre: the logged-in user's prepaid-card count and interest tags, the message centre's
// summary, the push host's promotion messages for the device, the store's notices and the shipping events of the
// user's orders (the first shipped order's first group, then the first order signed for).

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoAppraise.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoMessages.h"
#include "demo/store/routes/DemoPrepaid.h"
#include "demo/store/routes/DemoQuestions.h"
#include "demo/store/routes/OrderListData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace {

constexpr int centreDemoNoticeCount = 16;
constexpr int centreDemoPromotionPages = 2;
constexpr int centreDemoPromotionPageSize = 3;
constexpr const char* centreDemoNewestNotice = "N016";

Json centreDemoTags()
{
    Json tags = Json::array();
    const char* names[] = { "数码控", "吃货", "运动达人", "宝妈", "家居控", "旅行家" };
    for (int index = 0; index < 6; ++index)
        tags.push_back({ { "tagName", names[index] }, { "weight", std::to_string(90 - index * 10) },
            { "tagId", "T" + std::to_string(index + 1) } });
    return tags;
}

std::string centreDemoNoticeId(int number)
{
    auto text = std::to_string(number);
    return "N" + std::string(3 - std::min<size_t>(3, text.size()), '0') + text;
}

// The promotion message whose push opens the notice, newest notice for the first message; 0 for a notice no
// promotion opens.
int centreDemoPromotionOfNotice(int number)
{
    int promotion = centreDemoNoticeCount - number + 1;
    return promotion <= centreDemoPromotionPages * centreDemoPromotionPageSize ? promotion : 0;
}

// Newest first: notice 16 is the newest, of yesterday, and each before it a day older. A notice that a promotion's
// push opens is titled as that promotion, so the page the message opens says what the message said.
Json centreDemoNotice(int number)
{
    int promotion = centreDemoPromotionOfNotice(number);
    return { { "newsId", centreDemoNoticeId(number) },
        { "annSummary",
            promotion > 0 ? "限时优惠第" + std::to_string(promotion) + "期"
                          : "途洛商城公告第" + std::to_string(number) + "号" },
        { "annTime", DemoClock::day(number - centreDemoNoticeCount - 1, "%Y-%m-%d 09:00") } };
}

// The promotion messages this device has opened, by the device's push token.
Json centreDemoPromotionsRead(DemoState& state, const std::string& token)
{
    auto read = state.section("messageCentre").value("promotionRead", Json::object()).value(token, Json());
    return read.is_array() ? read : Json::array();
}

std::string centreDemoPromotionId(int number) { return "M" + std::to_string(number); }

std::string centreDemoPromotionBody()
{
    return std::string("精选好物限时特惠，途洛自营商品") + DemoCatalogue::storePromotion().desc + "，快来看看吧。";
}

Json centreDemoPromotion(DemoState& state, const std::string& token, int page, int index)
{
    int number = (page - 1) * centreDemoPromotionPageSize + index + 1;
    auto id = centreDemoPromotionId(number);
    // The payload of the push each message was: skip type 1 opens a store notice; opening it reports its id back,
    // which is what makes it read.
    Json content = { { "sT", "1" },
        { "sP", { { "id", centreDemoNoticeId(centreDemoNoticeCount - number + 1) }, { "t", "1" } } }, { "mId", id } };
    auto read = centreDemoPromotionsRead(state, token);
    bool isRead = std::find(read.begin(), read.end(), Json(id)) != read.end();
    return { { "id", id }, { "title", "限时优惠第" + std::to_string(number) + "期" },
        { "time", DemoClock::listTime(DemoClock::day(-number, "%Y-%m-%d 10:00")) },
        { "content", JsonDescription::jsonText(content) }, { "status", isRead ? 1 : 0 },
        { "body", centreDemoPromotionBody() } };
}

// The user's shipping events, newest first: the first shipped group and the first order signed for. The centre's
// summary is the newest of them, so both read one order.
Json centreDemoShippingEvents(const DemoCall& call, DemoState& state)
{
    // An event is the order's latest tracked step, written "MM-dd HH:mm"; it is ordered by the whole time, which
    // keeps its year.
    auto eventTime = [](const Json& order) { return DemoOrderList::lastTrackedTime(order); };
    Json events = Json::array();
    bool hasShipped = false;
    bool hasSigned = false;
    for (const auto& order : DemoOrderList::orders(call, state)) {
        auto status = DemoOrderList::statusText(order);
        auto orderId = DemoJson::text(order, "orderId");
        // The message is of a parcel still on its way: a group the member received already is not.
        const Json* onItsWay = nullptr;
        auto ships = order.find("ships");
        if (!hasShipped && status == "已出库" && ships != order.end() && ships->is_array())
            for (const auto& group : *ships)
                if (!onItsWay && DemoOrderList::statusText(group) == "已出库")
                    onItsWay = &group;
        if (onItsWay) {
            const auto& group = *onItsWay;
            auto products = group.value("shipProducts", Json::array());
            events.push_back({ { "orderId", orderId }, { "shippingType", 1 },
                { "productName", products.empty() ? std::string() : DemoJson::text(products[0], "prodName") },
                { "time", eventTime(order) }, { "shippingGroupId", DemoJson::text(group, "shipId") } });
            hasShipped = true;
        } else if (!hasSigned && status == "已完成") {
            auto products = order.value("orderProducts", Json::array());
            events.push_back({ { "orderId", orderId }, { "shippingType", 2 },
                { "productName", products.empty() ? std::string() : DemoJson::text(products[0], "prodName") },
                { "time", eventTime(order) }, { "shippingGroupId", DemoJson::text(order, "orderShipid") } });
            hasSigned = true;
        }
    }
    std::stable_sort(events.begin(), events.end(),
        [](const Json& a, const Json& b) { return DemoJson::text(a, "time") > DemoJson::text(b, "time"); });
    for (auto& event : events)
        event["time"] = DemoClock::listTime(DemoJson::text(event, "time"));
    return events;
}

// A shipping event as a mark ("order group time"): a later step of the same shipment is a new event.
std::string centreDemoShippingMark(const Json& event)
{
    return DemoJson::text(event, "orderId") + " " + DemoJson::text(event, "shippingGroupId") + " "
        + DemoJson::text(event, "time");
}

// The marks of the shipping events the member read: those its shipping list held when it last read it. An earlier
// run's file kept only the newest one read, as a text.
Json centreDemoShippingRead(DemoState& state, const std::string& user)
{
    auto marks = state.section("messageCentre").value("shippingRead", Json::object()).value(user, Json());
    if (marks.is_string())
        return Json::array({ marks });
    return marks.is_array() ? marks : Json::array();
}

// The shipping events the member has not read yet.
long long centreDemoShippingUnread(const std::string& user, DemoState& state, const Json& events)
{
    auto read = centreDemoShippingRead(state, user);
    return std::count_if(events.begin(), events.end(), [&](const Json& event) {
        return std::find(read.begin(), read.end(), Json(centreDemoShippingMark(event))) == read.end();
    });
}

// The daily sign-in: 5 闪星 a day, and 50 more on each seventh day running.
constexpr long long centreDemoSignInPoints = 5;
constexpr long long centreDemoWeekBonus = 50;
constexpr int centreDemoWeek = 7;

std::string centreDemoPage(const std::string& title, const std::string& body)
{
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body>" + body
        + "</body></html>\n";
}

// The member's sign-in record ("lastDay" as the app's day, "streak" the days running up to it); an empty one when it
// never signed in.
Json& centreDemoSignIns(DemoState& state, const std::string& user)
{
    auto& record = state.section("signIn")["members"][user];
    if (!record.is_object())
        record = Json::object();
    return record;
}

// The days running the member has signed in up to today: broken by a day without one.
int centreDemoStreak(const Json& record)
{
    auto last = DemoJson::string(record, "lastDay");
    bool isRunning = last == DemoClock::day(0) || last == DemoClock::day(-1);
    return isRunning ? DemoJson::integer(record, "streak", 0) : 0;
}

// Signs the member in for today, once a day, and gives its 闪星: what it got, 0 when it had signed in today already.
long long centreDemoSignIn(DemoState& state, const std::string& user)
{
    auto& record = centreDemoSignIns(state, user);
    if (DemoJson::string(record, "lastDay") == DemoClock::day(0))
        return 0;
    int streak = centreDemoStreak(record) + 1;
    record["lastDay"] = DemoClock::day(0);
    record["streak"] = streak;
    auto points = centreDemoSignInPoints + (streak % centreDemoWeek == 0 ? centreDemoWeekBonus : 0);
    return DemoMember::moveShanxing(state, user, "每日签到", points, DemoClock::now());
}

// The member's own 闪星 and how an order spends them, by the rule the fill orders apply (DemoMember::pointsOffer).
DemoReply centreDemoPointsPage(const DemoCall& call, DemoState& state, const std::string& title)
{
    std::string body = "<h1>" + title + "</h1>";
    if (call.user.empty()) {
        body += "<p>请先登录后查看您的闪星</p>";
    } else {
        auto offer = DemoMember::pointsOffer(state, call.user);
        body += "<p>您当前共有" + std::to_string(offer.held) + "闪星";
        body += offer.usable > 0 ? "，下单时最多可用" + std::to_string(offer.usable) + "闪星抵¥"
                + DemoCatalogue::moneyText(offer.value) + "。</p>"
                                 : "。</p>";
        auto records = DemoMember::shanxingRecords(state, call.user);
        if (!records.empty()) {
            body += "<h2>闪星明细</h2><ul>";
            for (const auto& record : records)
                body += "<li>" + DemoJson::string(record, "date") + " " + DemoJson::string(record, "source") + " "
                    + DemoJson::string(record, "points") + "</li>";
            body += "</ul>";
        }
    }
    body += "<p>100闪星抵1元，在填写订单页使用，每单最多使用500闪星；订单取消后，所用闪星退回。</p>"
            "<p>获得闪星：每日签到；订单确认收货后每满10元赠1闪星；每件商品评价成功奖励"
        + std::to_string(DemoAppraise::reviewPoints)
        + "闪星。</p><p>退货退款后，扣回退回商品所得的闪星（每满10元1闪星）；闪星已使用的，扣至0为止，不再另行追扣。</p><p>";
    if (title != "闪星商城")
        body += "<a href=\"/beans/mall.html\">闪星商城</a> ";
    body += "<a href=\"/act/signin.html\">签到领闪星</a></p>";
    return DemoReply { .contentType = "text/html; charset=utf-8",
        .body = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body>" + body
            + "</body></html>\n" };
}

DemoReply centreDemoSignInPage(const DemoCall& call, DemoState& state)
{
    std::string body = "<h1>每日签到</h1>";
    if (call.user.empty()) {
        body += "<p>请先登录后签到</p>";
    } else {
        long long got = call.field("sign") == "1" ? centreDemoSignIn(state, call.user) : 0;
        const auto& record = centreDemoSignIns(state, call.user);
        bool isSigned = DemoJson::string(record, "lastDay") == DemoClock::day(0);
        if (got > 0)
            body += "<p>签到成功，获得" + std::to_string(got) + "闪星</p>";
        body += "<p>已连续签到" + std::to_string(centreDemoStreak(record)) + "天，您当前共有"
            + std::to_string(DemoMember::shanxing(state, call.user)) + "闪星</p>";
        body += isSigned ? "<p>今日已签到，明天再来</p>" : "<p><a href=\"/act/signin.html?sign=1\">立即签到</a></p>";
    }
    body += "<p>每天签到领" + std::to_string(centreDemoSignInPoints) + "闪星，连续签到" + std::to_string(centreDemoWeek)
        + "天额外再送" + std::to_string(centreDemoWeekBonus)
        + "闪星；中断一天后重新计算。</p>"
          "<p>签到所得闪星可在下单时抵扣现金，100闪星抵1元。</p><p><a href=\"/act/shanxing.html\">我的闪星</a></p>";
    return DemoReply { .contentType = "text/html; charset=utf-8", .body = centreDemoPage("每日签到", body) };
}

}

long long DemoMessages::unreadCount(const DemoCall& call, DemoState& state)
{
    return centreDemoShippingUnread(call.user, state, centreDemoShippingEvents(call, state));
}

void DemoMessages::markPromotionRead(DemoState& state, const std::string& token, const std::string& messageId)
{
    if (token.empty())
        return;
    for (int number = 1; number <= centreDemoPromotionPages * centreDemoPromotionPageSize; ++number) {
        if (centreDemoPromotionId(number) != messageId)
            continue;
        auto read = centreDemoPromotionsRead(state, token);
        if (std::find(read.begin(), read.end(), Json(messageId)) == read.end())
            read.push_back(messageId);
        state.section("messageCentre")["promotionRead"][token] = std::move(read);
    }
}

DEMO_STORE_ROUTES(accountCentre)
{
    using Access = DemoStore::Access;
    // The member's share page, on the share host by the member's number or, on a first start, on the web host. The
    // store pays nothing for shares, so the page promises nothing: it says how to share a goods.
    auto shareEarnings = [](const DemoCall&, DemoState&) {
        return DemoReply { .contentType = "text/html; charset=utf-8",
            .body = centreDemoPage("分享收益",
                "<h1>分享收益</h1><p>在商品页点“分享”，可把喜欢的商品发给微信好友、朋友圈或微博。</p>"
                "<p>您当前没有分享收益，途洛暂未开展分享返闪星活动。</p>"
                "<p><a href=\"/act/signin.html\">签到领闪星</a></p>") };
    };
    store.route("GET", "/ucenter/shareCharges", Access::Anyone, shareEarnings);
    store.route("GET", "/act/signin.html", Access::Anyone, centreDemoSignInPage);
    store.route("GET", "/act/shanxing.html", Access::Anyone,
        [](const DemoCall& call, DemoState& state) { return centreDemoPointsPage(call, state, "我的闪星"); });
    // The store exchanges nothing for points beyond what a fill order takes off, so its points mall is that offer.
    store.route("GET", "/beans/mall.html", Access::Anyone,
        [](const DemoCall& call, DemoState& state) { return centreDemoPointsPage(call, state, "闪星商城"); });
    // Every member's page, one registered in the run too (its profile id is made then).
    store.routeBelow("GET", "/wap/index/", Access::Anyone, shareEarnings);
    store.route("POST", "/mobile/profile/memberNewRequire/getPrepaidCardNum.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            return DemoReply::json({ { "isSuccess", "Y" },
                { "prepaidCardUseNumber", std::to_string(DemoPrepaid::usableCount(call.user, state)) },
                { "prepaidCardNoUseNumber", std::to_string(DemoPrepaid::spentCount(call.user, state)) } });
        });
    // The tags are read from what a member bought: an account registered in the run has bought nothing yet.
    store.route(
        "POST", "/mobile/profile/userTagRealtime.jsp", Access::LoggedIn, [](const DemoCall& call, DemoState& state) {
            return DemoReply::json({ { "isSuccess", "Y" },
                { "tagList", DemoMember::startsEmpty(state, call.user) ? Json::array() : centreDemoTags() } });
        });
    // The summary's times are those of the newest shipping event, notice and reply, written as its promotion row's.
    store.route(
        "POST", "/mobile/profile/userMsgCenter.jsp", Access::LoggedIn, [](const DemoCall& call, DemoState& state) {
            auto events = centreDemoShippingEvents(call, state);
            auto noticeTime = DemoJson::text(centreDemoNotice(centreDemoNoticeCount), "annTime");
            // The consultation row is the member's answered questions, as its list gives them; the earlier replies
            // have been read.
            std::string replyTime;
            for (const auto& question : DemoQuestions::askedBy(state, call.user))
                if (question.value("returnStatus", "") == "Y")
                    replyTime = std::max(replyTime, DemoJson::text(question, "replyTime"));
            return DemoReply::json({ { "isSuccess", "Y" },
                { "hasShippingMes", events.empty() ? 0 : DemoJson::integer(events[0], "shippingType", 1) },
                { "shippingMesTime", events.empty() ? std::string() : DemoJson::text(events[0], "time") },
                { "shippingMesReadState", centreDemoShippingUnread(call.user, state, events) == 0 ? "1" : "0" },
                { "hasConsult", replyTime.empty() ? 0 : 1 },
                { "consultTime", DemoClock::listTime(replyTime) },
                { "consultReadState", "1" }, { "hasCoupon", 0 }, { "newestNoticeId", centreDemoNewestNotice },
                { "newestNoticeTime", DemoClock::listTime(noticeTime) } });
        });
    store.route("GET", "/Messagepush/messagelist.ashx", Access::Anyone, [](const DemoCall& call, DemoState& state) {
        auto body = call.body();
        auto token = DemoJson::text(body, "token");
        if (token.empty())
            return DemoReply::json({ { "isSuccess", "N" }, { "errorMsg", "设备Token不能为空!" } });
        int page = static_cast<int>(std::clamp<long long>(DemoJson::number(body, "pageindex", 1), 1, 1000));
        Json items = Json::array();
        for (int index = 0; page <= centreDemoPromotionPages && index < centreDemoPromotionPageSize; ++index)
            items.push_back(centreDemoPromotion(state, token, page, index));
        return DemoReply::json({ { "isSuccess", "Y" },
            { "reply",
                { { "pageCount", std::to_string(centreDemoPromotionPages) }, { "pageIndex", std::to_string(page) },
                    { "data", items } } } });
    });
    store.route("POST", "/mobile/supplement/listNotice.jsp", Access::Anyone, [](const DemoCall& call, DemoState&) {
        auto body = call.body();
        long long page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
        long long size = std::clamp(DemoJson::number(body, "pageSize", 15), 1LL, 100LL);
        Json notices = Json::array();
        for (long long index = (page - 1) * size; index < std::min<long long>(page * size, centreDemoNoticeCount);
             ++index)
            notices.push_back(centreDemoNotice(centreDemoNoticeCount - static_cast<int>(index)));
        return DemoReply::json({ { "isSuccess", "Y" }, { "replies", notices } });
    });
    store.route("POST", "/mobile/supplement/noticeDetail.jsp", Access::Anyone, [](const DemoCall& call, DemoState&) {
        auto newsId = DemoJson::text(call.body(), "newsId");
        for (int number = 1; number <= centreDemoNoticeCount; ++number) {
            if (centreDemoNoticeId(number) != newsId)
                continue;
            auto notice = centreDemoNotice(number);
            notice["isSuccess"] = "Y";
            // The notice a promotion's push opens tells that promotion, as the message promised.
            notice["annContent"] = centreDemoPromotionOfNotice(number) > 0
                ? "<html><body><p>" + centreDemoPromotionBody() + "</p>"
                    + "<p><a href=\"https://m.tulo.example/cart-promotion.html\">查看活动</a></p></body></html>"
                : "<html><body><p>尊敬的用户：途洛商城将于本周末进行系统升级，届时部分服务暂停。</p>"
                  "<p><a href=\"https://m.tulo.example/help.html\">查看帮助</a></p></body></html>";
            return DemoReply::json(notice);
        }
        return DemoReply::failure("公告不存在");
    });
    store.route(
        "POST", "/mobile/profile/shippinglist.jsp", Access::LoggedIn, [](const DemoCall& call, DemoState& state) {
            auto events = centreDemoShippingEvents(call, state);
            // Reading the list reads every event it holds.
            Json marks = Json::array();
            for (const auto& event : events)
                marks.push_back(centreDemoShippingMark(event));
            if (!events.empty())
                state.section("messageCentre")["shippingRead"][call.user] = std::move(marks);
            return DemoReply::json({ { "isSuccess", "Y" }, { "newShippingList", events } });
        });
}
