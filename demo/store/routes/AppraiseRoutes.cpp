// The member's delivered goods that wait for a review: the goods of the completed orders (and completed groups of
// split orders) that either order list shows, all of them as the account's count counts them, each with the marketplace
// shop its order names, under the anti-fraud notice. The review pictures' uploader keeps each picture and serves it
// back; an accepted review leaves the list and joins the goods' reviews.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoAppraise.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoReturns.h"
#include "demo/store/routes/OrderListData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

constexpr const char* appraiseSection = "appraise";
constexpr const char* appraisePicturePath = "/pictures/review/upload.jpg";
constexpr const char* appraisePictureHost = "https://m.tulo.example";

// The goods of a completed order wait from the order's last tracked step, its delivery; a marketplace shop's order
// ("shopid") names its shop.
void addGoods(DemoState& state, const std::string& user, Json& list, const Json& products, const std::string& orderId,
    const std::string& shipId, const Json& reviewed, const std::string& finishTime, const Json& order)
{
    bool shop = !order.value("shopid", "").empty();
    for (const auto& product : products) {
        if (!product.is_object())
            return;
        auto skuID = product.value("skuid", "");
        // A gift was given, not bought: like a promotion's gift that is no goods of the store, it waits for no
        // review (the order shows it beside the goods it came with, not as a goods of its own).
        if (DemoJson::integer(product, "itemType", 1) == 2)
            continue;
        auto id = orderId + ":" + skuID;
        if (reviewed.is_array() && std::find(reviewed.begin(), reviewed.end(), id) != reviewed.end())
            continue;
        // Goods given back, or with the after-sales service, are not the member's to review.
        if (DemoReturns::isWithAfterSales(state, user, orderId, skuID))
            continue;
        list.push_back({ { "goodsNo", product.value("productid", "") }, { "skuID", skuID },
            { "skuName", product.value("prodName", "") }, { "productImgURL", product.value("imageurl", "") },
            { "orderID", orderId }, { "shippingID", shipId }, { "userReviewId", id }, { "isBbc", shop ? "Y" : "N" },
            { "index", std::to_string(list.size()) }, { "finishTime", finishTime },
            { "bbcShopInfo", shop ? Json { { "shopName", order.value("shopName", "") } } : Json::object() } });
    }
}

// A written review's id, one of the store's: the store's own reviews of every goods are numbered below 1000000 by
// their place in its list, so a written one is numbered from there on, one past the highest written so far in any
// goods, and no list (nor the shared post named by it) can hold two equal ids. Ids an earlier run kept stay.
constexpr long long appraiseWrittenIdBase = 1000000;

long long appraiseNextWrittenId(DemoState& state)
{
    long long next = appraiseWrittenIdBase;
    const auto& written = state.section(appraiseSection)["written"];
    if (written.is_object())
        for (const auto& [goodsNo, reviews] : written.items())
            if (reviews.is_array())
                for (const auto& review : reviews)
                    next = std::max(next, DemoJson::integer(review, "appraiseId", 0LL) + 1);
    return next;
}

// The goods of the user's completed orders and groups that wait for a review, in the order lists' order.
Json appraiseWaiting(const DemoCall& call, DemoState& state)
{
    auto reviewed = state.section(appraiseSection)[call.user]["reviewed"];
    Json list = Json::array();
    for (const auto* each : DemoOrderList::reviewableOrders(call, state)) {
        const auto& order = *each;
        auto orderId = order.value("orderId", "");
        auto finishTime = DemoOrderList::lastTrackedTime(order);
        if (order.value("state", "") == "completed")
            addGoods(state, call.user, list, order.value("orderProducts", Json::array()), orderId, orderId, reviewed,
                finishTime, order);
        for (const auto& ship : order.value("ships", Json::array())) {
            if (ship.value("state", "") == "completed")
                addGoods(state, call.user, list, ship.value("shipProducts", Json::array()), orderId,
                    ship.value("shipId", ""), reviewed, finishTime, ship);
        }
    }
    return list;
}

// A kept picture's bytes: each is kept with its uploader ("user", "picture").
std::optional<std::string> appraisePictureBytes(const Json& kept)
{
    auto picture = kept.is_object() ? kept.find("picture") : kept.end();
    return picture != kept.end() ? DemoJson::uploadBytes(*picture) : std::nullopt;
}

// Whether an address is one the review picture uploader gave this user: this store's upload path with the number of
// a picture the user uploaded. A picture an earlier run kept without its uploader still shows where a review names
// it, but no new review takes it, since nobody can tell whose it is.
bool appraiseIsKeptPicture(DemoState& state, const std::string& url, const std::string& user)
{
    auto prefix = std::string(appraisePictureHost) + appraisePicturePath + "?id=";
    if (!url.starts_with(prefix) || url.size() == prefix.size() || url.size() > prefix.size() + 9)
        return false;
    auto number = url.substr(prefix.size());
    if (!std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const auto& pictures = state.section(appraiseSection)["pictures"];
    auto id = std::atoll(number.c_str());
    if (!pictures.is_array() || id < 1 || id > static_cast<long long>(pictures.size()))
        return false;
    const auto& kept = pictures[static_cast<size_t>(id - 1)];
    return kept.is_object() && kept.contains("picture") && DemoJson::string(kept, "user") == user;
}

DemoReply appraisePictureUpload(const DemoCall& call, DemoState& state)
{
    if (!DemoAppraise::formIsSigned(call))
        return DemoReply::failure("签名错误");
    for (const auto& [name, data] : call.files) {
        bool isJPEG = data.size() > 3 && static_cast<unsigned char>(data[0]) == 0xFF
            && static_cast<unsigned char>(data[1]) == 0xD8;
        if (name != "file" || !isJPEG)
            continue;
        auto& pictures = state.section(appraiseSection)["pictures"];
        if (!pictures.is_array())
            pictures = Json::array();
        pictures.push_back(Json { { "user", call.user }, { "picture", DemoJson::keptUpload(data) } });
        auto url = std::string(appraisePictureHost) + appraisePicturePath + "?id=" + std::to_string(pictures.size());
        return DemoReply::json({ { "isSuccess", "Y" }, { "picUrls", Json::array({ url }) }, { "goodsNo", "" } });
    }
    return DemoReply::failure("没有图片");
}

DemoReply appraiseSubmit(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto id = DemoJson::text(body, "userReviewId");
    auto goodsNo = DemoJson::text(body, "goodsNo");
    auto summary = DemoJson::text(body, "summary");
    if (id.empty() || goodsNo.empty() || summary.empty())
        return DemoReply::failure("评价内容不完整");
    // Only a goods of the member's own completed orders that waits for its review, once: any other would add to the
    // grades every buyer sees.
    auto waiting = appraiseWaiting(call, state);
    auto reviewing = std::find_if(waiting.begin(), waiting.end(), [&](const Json& goods) {
        return goods.value("userReviewId", "") == id && goods.value("goodsNo", "") == goodsNo;
    });
    if (reviewing == waiting.end())
        return DemoReply::failure("该商品不在您的待评价商品中");
    // Every member's feed and goods page fetch a review's pictures, so a review shows only pictures this store's
    // uploader kept of the member's own; any other address is refused before anything is recorded.
    Json pictures = Json::array();
    auto paths = DemoJson::text(body, "sharePicturePath");
    for (std::size_t start = 0; !paths.empty() && start <= paths.size();) {
        auto end = paths.find('|', start);
        auto url = paths.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!appraiseIsKeptPicture(state, url, call.user))
            return DemoReply::failure("图片地址无效，请重新上传图片");
        pictures.push_back({ { "pictureUrl", url } });
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    auto& mine = state.section(appraiseSection)[call.user];
    if (!mine["reviewed"].is_array())
        mine["reviewed"] = Json::array();
    mine["reviewed"].push_back(id);
    auto grade = std::clamp(DemoJson::number(body, "score", 5), 1LL, 5LL);
    auto appraiseId = appraiseNextWrittenId(state);
    auto& written = state.section(appraiseSection)["written"][goodsNo];
    if (!written.is_array())
        written = Json::array();
    written.insert(written.begin(),
        Json { { "appraiseId", appraiseId }, { "gradeName", DemoMember::gradeName(call, state) },
            { "gradeImage", std::string(appraisePictureHost) + "/pictures/product/level.png" },
            { "memberIcon", std::string(appraisePictureHost) + "/pictures/product/avatar.png" },
            { "appraiseName", DemoAppraise::shownName(call.user) }, { "title", "" }, { "appraiseAdvantage", "" },
            { "appraiseDisadvantage", "" }, { "summary", summary },
            { "appraiseTime", DemoClock::text("%Y-%m-%d %H:%M") }, { "appraiseGrade", grade }, { "goodsAttr", "" },
            { "showPictureId", pictures.empty() ? "" : "8" + std::to_string(appraiseId) },
            { "showPicturesArray", pictures }, { "skuID", reviewing->value("skuID", "") } });
    auto given = DemoMember::moveShanxing(
        state, call.user, "评价奖励", DemoAppraise::reviewPoints, DemoClock::now(), reviewing->value("orderID", ""));
    return DemoReply::json({ { "isSuccess", "Y" }, { "isComment", "Y" }, { "shanxingGiven", given },
        { "message", "评价成功，获得" + std::to_string(given) + "闪星" } });
}

}

namespace DemoAppraise {

long long waitingCount(const DemoCall& call, DemoState& state)
{
    return static_cast<long long>(appraiseWaiting(call, state).size());
}

std::set<std::string> ordersWaitingForReview(const DemoCall& call, DemoState& state)
{
    std::set<std::string> numbers;
    for (const auto& goods : appraiseWaiting(call, state)) {
        numbers.insert(goods.value("orderID", ""));
        numbers.insert(goods.value("shippingID", ""));
    }
    return numbers;
}

bool formIsSigned(const DemoCall& call)
{
    Json fields = Json::object();
    std::string key;
    bool signedQuery = false;
    for (const auto& [name, value] : call.fields) {
        if (name == "sn")
            signedQuery = !value.empty();
        else if (name == "key")
            key = value;
        else
            fields[name] = value;
    }
    auto text = JsonDescription::jsonText(fields);
    return signedQuery && !key.empty() && key == DemoCrypto::md5Lower(text);
}

std::string shownName(const std::string& user)
{
    return user.size() < 2 ? user + "***" : user.substr(0, 1) + "***" + user.substr(user.size() - 1);
}

std::vector<std::string> goodsWithWrittenReviews(DemoState& state)
{
    std::vector<std::string> goods;
    auto& written = state.section(appraiseSection)["written"];
    if (written.is_object())
        for (const auto& [goodsNo, reviews] : written.items())
            if (reviews.is_array() && !reviews.empty())
                goods.push_back(goodsNo);
    return goods;
}

Json writtenReviews(DemoState& state, const std::string& goodsNo)
{
    auto& written = state.section(appraiseSection)["written"];
    auto found = written.find(goodsNo);
    return found != written.end() && found->is_array() ? *found : Json::array();
}

}

// An earlier run kept the review pictures as the bare uploads, without their uploader: each is kept as a picture of
// nobody's.
DEMO_STATE_MIGRATION(appraisePictures, 1)
{
    auto* found = state.keptObject(appraiseSection);
    if (!found || !found->contains("pictures") || !(*found)["pictures"].is_array())
        return;
    for (auto& kept : (*found)["pictures"])
        if (!kept.is_object() || !kept.contains("picture"))
            kept = Json { { "picture", kept } };
}

DEMO_STORE_ROUTES(appraise)
{
    store.route("POST", "/mobile/profile/unEvaluationPartsList.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            // Not paged: the list comes whole.
            auto list = appraiseWaiting(call, state);
            return DemoReply::json({ { "isSuccess", "Y" }, { "goodsList", list },
                { "fraudPreventionTip",
                    "请谨防网络及客服诈骗！途洛在线不会以订单异常、系统维护等情况为由，要求您进行退款操作" },
                { "fraudPreventionLink", "https://" + call.host + "/mobile/notice/fraudPrevention.html" } });
        });
    store.route(
        "POST", "/mobile/profile/appraise/appraisePicUploader.jsp", DemoStore::Access::LoggedIn, appraisePictureUpload);
    store.route("POST", "/mobile/product/userOrderGoodsComment.jsp", DemoStore::Access::LoggedIn, appraiseSubmit);
    store.route("GET", appraisePicturePath, DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
        auto& pictures = state.section(appraiseSection)["pictures"];
        auto id = std::atoll(call.field("id").value_or("0").c_str());
        auto bytes = pictures.is_array() && id >= 1 && id <= static_cast<long long>(pictures.size())
            ? appraisePictureBytes(pictures[static_cast<size_t>(id - 1)])
            : std::nullopt;
        if (!bytes)
            return DemoReply { .status = 404, .contentType = "text/plain", .body = "no picture" };
        return DemoReply { .status = 200, .contentType = "image/jpeg", .body = std::move(*bytes) };
    });
    store.route(
        "GET", "/mobile/notice/fraudPrevention.html", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
            DemoReply reply;
            reply.contentType = "text/html; charset=utf-8";
            reply.body = "<html><head><title>公告</title></head><body><h3>谨防诈骗</h3>"
                         "<p>途洛在线不会以订单异常、系统维护等情况为由，要求您进行退款操作。</p></body></html>";
            return reply;
        });
}
