// The shared-orders feed of the discovery tab: the members' reviews with pictures, the store's and those written in
// the run, newest first, ten to a page, each under the name its goods page shows, with its goods and its own photos.
// The feed holds what each goods page counts under 有图. Praises are kept per user and counted; replies are kept
// pending, as the review would, and never listed; the store's reviews carry the replies other buyers wrote.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoAppraise.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

constexpr int shareDemoPageSize = 10;
constexpr int shareDemoReplyCount = 12;
constexpr const char* shareDemoSection = "shareOrder";

// A post's id: its review's within its goods.
std::string shareDemoId(const Json& review)
{
    return "S" + DemoJson::string(review, "goodsNo") + "-" + std::to_string(DemoJson::integer(review, "appraiseId", 0LL));
}

// The review a post shows, by the post's id; null for none of the feed's.
Json shareDemoReview(DemoState& state, const std::string& shareId)
{
    for (auto& review : DemoAppraise::sharedReviews(state))
        if (shareDemoId(review) == shareId)
            return review;
    return nullptr;
}

// Other buyers replied to every other review of the store's; nobody yet to the run's.
int shareDemoReplies(const Json& review)
{
    if (!review.is_object() || review.value("isWritten", false))
        return 0;
    return DemoJson::integer(review, "appraiseId", 0LL) % 2 == 1 ? shareDemoReplyCount : 0;
}

// Praises other users gave a review of the store's: none on every third.
int shareDemoBasePraises(const Json& review)
{
    if (review.value("isWritten", false))
        return 0;
    auto id = DemoJson::integer(review, "appraiseId", 0LL);
    return id % 3 == 1 ? 0 : static_cast<int>(id % 10 + 1) * 3;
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

Json shareDemoPost(const Json& review, const std::string& user, DemoState& state)
{
    auto id = shareDemoId(review);
    auto& praisers = shareDemoPraisers(state, id);
    bool praised = !user.empty() && std::find(praisers.begin(), praisers.end(), Json(user)) != praisers.end();
    // The review's own photos; the store keeps one size of them.
    Json pictures = Json::array();
    for (const auto& picture : review.value("showPicturesArray", Json::array()))
        pictures.push_back(DemoJson::string(picture, "pictureUrl"));
    // Shown as the month and day of its writing.
    auto time = DemoJson::string(review, "appraiseTime");
    return { { "userPic", DemoJson::string(review, "memberIcon") },
        { "userName", DemoJson::string(review, "appraiseName") }, { "shareId", id },
        { "postTime", time.size() >= 10 ? time.substr(5, 5) : time }, { "content", DemoJson::string(review, "summary") },
        { "mobileApproveNum", std::to_string(shareDemoBasePraises(review) + static_cast<int>(praisers.size())) },
        { "replyNum", std::to_string(shareDemoReplies(review)) }, { "isPraised", praised ? "Y" : "N" },
        { "productId", DemoJson::string(review, "goodsNo") }, { "skuId", DemoJson::string(review, "skuID") },
        { "pictures", pictures }, { "bigPictures", pictures } };
}

}

DEMO_STORE_ROUTES(shareOrder)
{
    using Access = DemoStore::Access;
    store.route("POST", "/mobile/activities/jxpd/jxpdShareOrderList.jsp", Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            auto reviews = DemoAppraise::sharedReviews(state);
            auto count = static_cast<int>(reviews.size());
            int pages = (count + shareDemoPageSize - 1) / shareDemoPageSize;
            auto page = static_cast<int>(std::clamp<long long>(DemoJson::number(call.body(), "pageNo", 1), 1, 1000));
            Json posts = Json::array();
            for (int index = (page - 1) * shareDemoPageSize; index < std::min(page * shareDemoPageSize, count); ++index)
                posts.push_back(shareDemoPost(reviews[static_cast<size_t>(index)], call.user, state));
            return DemoReply::json(
                { { "isSuccess", "Y" }, { "data", { { "totalPage", pages }, { "shareList", posts } } } });
        });
    store.route("POST", "/mobile/activities/jxpd/jxpdShareOrderReplyList.jsp", Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            auto review = shareDemoReview(state, DemoJson::text(body, "shareId"));
            int count = shareDemoReplies(review);
            // The other buyers replied the morning after the review (the store's reviews with photos are older).
            auto repliedFrom = count > 0
                ? DemoClock::dayStartOf(DemoJson::string(review, "appraiseTime")) + DemoClock::daySeconds + 9 * 3600.0
                : 0.0;
            int pages = (count + shareDemoPageSize - 1) / shareDemoPageSize;
            auto page = static_cast<int>(std::clamp<long long>(DemoJson::number(body, "pageNo", 1), 1, 1000));
            Json replies = Json::array();
            for (int number = (page - 1) * shareDemoPageSize + 1; number <= std::min(page * shareDemoPageSize, count);
                 ++number)
                replies.push_back({ { "userName", "回复者" + std::to_string(number) },
                    { "content", "第" + std::to_string(number) + "条回复：看起来不错。" },
                    { "replyTime", DemoClock::textAt(repliedFrom + (10 + number) * 60.0, "%m-%d %H:%M") } });
            return DemoReply::json(
                { { "isSuccess", "Y" }, { "data", { { "totalPage", pages }, { "replyList", replies } } } });
        });
    store.route("POST", "/mobile/activities/jxpd/jxpdShareOrderPraise.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            auto id = DemoJson::text(body, "shareId");
            if (shareDemoReview(state, id).is_null())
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
            if (shareDemoReview(state, id).is_null() || content.empty())
                return DemoReply::failure("评论失败");
            auto& pending = state.section(shareDemoSection)["pendingReplies"];
            if (!pending.is_array())
                pending = Json::array();
            pending.push_back({ { "shareId", id }, { "user", call.user }, { "content", content } });
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
}
