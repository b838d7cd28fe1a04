#pragma once

#include "demo/store/DemoStore.h"

#include "platform/core/Json.h"

#include <set>
#include <string>
#include <vector>

// The reviews the run's members wrote, for the goods' review list, and the picture uploaders' form check.
namespace DemoAppraise {

// The 闪星 a review gives its writer, once for each goods line of its orders: what the review form promises and the
// points page states.
constexpr long long reviewPoints = 10;

// An upload form's check as the picture uploaders make it: "sn" in the query and "key", the MD5 of the other text
// fields.
bool formIsSigned(const DemoCall& call);

// How many goods of the user's completed orders wait for a review, all of which the list of them shows.
long long waitingCount(const DemoCall& call, DemoState& state);
// The numbers of the orders, and of the groups of split orders, that have goods waiting for the user's review: where
// the order list offers 评价得闪星.
std::set<std::string> ordersWaitingForReview(const DemoCall& call, DemoState& state);

// How the goods pages show a member who wrote on them, in its reviews and its questions alike: the first and last
// letters of its name around "***".
std::string shownName(const std::string& user);

// The goods' reviews of this run, newest first, in the review list's shape.
Json writtenReviews(DemoState& state, const std::string& goodsNo);
// The goods that the run's members reviewed.
std::vector<std::string> goodsWithWrittenReviews(DemoState& state);

// Every goods' reviews with pictures, the store's and the run's, newest first: each as its goods' review list shows it
// under the 有图 filter ("appraiseId", "appraiseName", "memberIcon", "summary", "appraiseTime", "showPicturesArray"...)
// with its "goodsNo", the "skuID" reviewed (the goods' first where the review kept none) and "isWritten" (true for
// one of the run's). What the shared-orders feed shows, a post a review.
Json sharedReviews(DemoState& state);

// How many reviews the goods' review list holds (the store's and this run's): the one count that the goods lists,
// the goods page and the channels show.
long long reviewCount(DemoState& state, const std::string& goodsNo);
// Writes that count into a list entry's field, keeping the field's kind (some lists send it as text).
void showReviewCount(DemoState& state, Json& entry, const char* field, const std::string& goodsNo);

// What the pages that sum up a goods' reviews show of its review list, so that the goods page, the review page and
// the channels' goods pages give the grades the list holds.
struct Digest {
    long long count { 0 };
    // Whole per cent of good (4 or 5 stars), medium (3) and bad (1 or 2) reviews, adding up to 100 when there are any.
    int goodShare { 0 };
    int mediumShare { 0 };
    int badShare { 0 };
    long long withPictures { 0 };
    // The newest good review as the goods pages show it ("userName", "appraiseSummary", "appraiseGrade", "gradeName",
    // "goodsAttr", "memberIcon", "gradeImage"); null when there is none.
    Json newestGood;
    // The newest reviews with pictures as the goods page's buyers' photos show them ("userName", "appraiseSummary",
    // "appraiseGrade" as text, "goodsAttr", "imageUrl", "imageCount").
    Json pictureReviews = Json::array();
};
Digest digest(DemoState& state, const std::string& goodsNo);
// Writes the review figures of a channel's goods reply: each "skuList" entry's count ("appraiseCount") and good share
// ("highPraise", as "89%" where the reply writes it as text), and, where the reply shows one, the newest good review
// of its first goods ("newestGoodAppraise", left out when that goods has none).
void showChannelReviews(DemoState& state, Json& reply);
}
