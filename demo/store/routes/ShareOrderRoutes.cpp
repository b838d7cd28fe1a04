// The shared-orders feed of the discovery tab: 24 posts, ten to a page ("totalPage" 3), with 1, 0, 2, 4 and 9
// pictures in turn (small and large addresses of pictures the store serves), a six-line text on the second post,
// and reply counts of 12 and 0 in turn (12 replies on two pages). Praises are kept per user and counted; replies
// are kept pending, as the review would, and never listed.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

constexpr int shareDemoPostCount = 24;
constexpr int shareDemoPageSize = 10;
constexpr int shareDemoReplyCount = 12;
constexpr const char* shareDemoSection = "shareOrder";

std::string shareDemoId(int number) { return "S" + std::to_string(number); }

// The post's number from its id; 0 for none of the feed's.
int shareDemoNumber(const std::string& shareId)
{
    if (shareId.size() < 2 || shareId[0] != 'S' || shareId.size() > 4)
        return 0;
    int number = 0;
    for (size_t index = 1; index < shareId.size(); ++index) {
        if (shareId[index] < '0' || shareId[index] > '9')
            return 0;
        number = number * 10 + (shareId[index] - '0');
    }
    return number >= 1 && number <= shareDemoPostCount ? number : 0;
}

int shareDemoReplies(int number) { return number % 2 == 1 ? shareDemoReplyCount : 0; }

// Praises other users gave: none on every third post.
int shareDemoBasePraises(int number) { return number % 3 == 1 ? 0 : number * 3; }

const Json& shareDemoGoods()
{
    static const Json goods = [] {
        for (const auto& shelf : DemoCatalogue::shelfGoods()) {
            if (!shelf.isRecommended && !shelf.isChannel && !shelf.isCategoryOnly)
                return shelf.entry;
        }
        return Json::object();
    }();
    return goods;
}

Json& shareDemoPraisers(DemoState& state, const std::string& shareId)
{
    auto& praises = state.section(shareDemoSection)["praises"];
    if (!praises.is_object())
        praises = Json::object();
    auto& users = praises[shareId];
    if (!users.is_array())
        users = Json::array();
    return users;
}

Json shareDemoPost(int number, const std::string& user, DemoState& state)
{
    auto id = shareDemoId(number);
    auto& praisers = shareDemoPraisers(state, id);
    bool praised = !user.empty() && std::find(praisers.begin(), praisers.end(), Json(user)) != praisers.end();
    static const int pictureCounts[] = { 1, 0, 2, 4, 9 };
    int pictures = pictureCounts[(number - 1) % 5];
    // The buyer's photos are of the goods it shares: its own picture, small and large.
    auto& goods = shareDemoGoods();
    auto picture = DemoJson::string(goods, "productImgURL");
    Json small = Json::array();
    Json big = Json::array();
    for (int index = 0; index < pictures; ++index) {
        small.push_back(picture);
        big.push_back(picture);
    }
    std::string content = number == 2
        ? "收到了，包装很仔细。\n第二天就送到了。\n屏幕比想象的好。\n拍照也很清楚。\n续航能撑一整天。\n推荐给大家！"
        : "晒一下新买的宝贝，很满意。";
    return { { "userPic", "" }, { "userName", "晒客" + std::to_string(number) }, { "shareId", id },
        { "postTime", DemoClock::day(-1 - (number - 1) / 8, "%m-%d") }, { "content", content },
        { "mobileApproveNum", std::to_string(shareDemoBasePraises(number) + static_cast<int>(praisers.size())) },
        { "replyNum", std::to_string(shareDemoReplies(number)) }, { "isPraised", praised ? "Y" : "N" },
        { "productId", goods.value("goodsNo", "") }, { "skuId", goods.value("skuID", "") }, { "pictures", small },
        { "bigPictures", big } };
}

}

DEMO_STORE_ROUTES(shareOrder)
{
    using Access = DemoStore::Access;
    store.route("POST", "/mobile/activities/jxpd/jxpdShareOrderList.jsp", Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            int pages = (shareDemoPostCount + shareDemoPageSize - 1) / shareDemoPageSize;
            auto page = static_cast<int>(std::clamp<long long>(DemoJson::number(call.body(), "pageNo", 1), 1, 1000));
            Json posts = Json::array();
            for (int number = (page - 1) * shareDemoPageSize + 1;
                 number <= std::min(page * shareDemoPageSize, shareDemoPostCount); ++number)
                posts.push_back(shareDemoPost(number, call.user, state));
            return DemoReply::json(
                { { "isSuccess", "Y" }, { "data", { { "totalPage", pages }, { "shareList", posts } } } });
        });
    store.route("POST", "/mobile/activities/jxpd/jxpdShareOrderReplyList.jsp", Access::Anyone,
        [](const DemoCall& call, DemoState&) {
            auto body = call.body();
            int count = shareDemoReplies(shareDemoNumber(DemoJson::text(body, "shareId")));
            int pages = (count + shareDemoPageSize - 1) / shareDemoPageSize;
            auto page = static_cast<int>(std::clamp<long long>(DemoJson::number(body, "pageNo", 1), 1, 1000));
            Json replies = Json::array();
            for (int number = (page - 1) * shareDemoPageSize + 1; number <= std::min(page * shareDemoPageSize, count);
                 ++number)
                replies.push_back({ { "userName", "回复者" + std::to_string(number) },
                    { "content", "第" + std::to_string(number) + "条回复：看起来不错。" },
                    { "replyTime", DemoClock::day(-1, "%m-%d 09:") + std::to_string(10 + number) } });
            return DemoReply::json(
                { { "isSuccess", "Y" }, { "data", { { "totalPage", pages }, { "replyList", replies } } } });
        });
    store.route("POST", "/mobile/activities/jxpd/jxpdShareOrderPraise.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            auto id = DemoJson::text(body, "shareId");
            if (!shareDemoNumber(id))
                return DemoReply::failure("晒单不存在");
            bool isPraise = body.is_object() && body.value("isPraise", false);
            auto& praisers = shareDemoPraisers(state, id);
            auto found = std::find(praisers.begin(), praisers.end(), Json(call.user));
            if (isPraise && found == praisers.end())
                praisers.push_back(call.user);
            else if (!isPraise && found != praisers.end())
                praisers.erase(found);
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
    store.route("POST", "/mobile/activities/jxpd/jxpdShareOrderReply.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            auto id = DemoJson::text(body, "shareId");
            auto content = DemoJson::text(body, "content");
            if (!shareDemoNumber(id) || content.empty())
                return DemoReply::failure("评论失败");
            auto& pending = state.section(shareDemoSection)["pendingReplies"];
            if (!pending.is_array())
                pending = Json::array();
            pending.push_back({ { "shareId", id }, { "user", call.user }, { "content", content } });
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
}
