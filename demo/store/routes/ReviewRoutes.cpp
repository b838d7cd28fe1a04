// The goods reviews: 45 reviews of the colour and size goods by grade filter, 12 of them with pictures (the
// buyers' show), page by page; three of the 65-inch television, two with pictures; every other goods of the lists
// has as many short reviews as its lists count. Every page that sums them up reads its figures from these lists.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoAppraise.h"
#include "demo/store/routes/DemoCatalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

namespace {

constexpr const char* reviewedGoods = "P1001";
constexpr const char* reviewPictureBase = "https://m.tulo.example/pictures/product/";

// The filter a review falls under: 1 good (4 or 5 stars), 2 medium (3), 3 bad (1 or 2).
int reviewFilter(int grade) { return grade >= 4 ? 1 : grade == 3 ? 2 : 3; }

Json reviewPictures(int count)
{
    Json pictures = Json::array();
    for (int index = 0; index < count; ++index)
        pictures.push_back(
            { { "pictureUrl", std::string(reviewPictureBase) + (index % 2 == 0 ? "review1.png" : "review2.png") } });
    return pictures;
}

// A review of the store's written `ageDays` days before today, at half past ten, on the app's clock.
std::string reviewTime(long long ageDays) { return DemoClock::day(-static_cast<double>(ageDays), "%Y-%m-%d 10:30"); }

// The goods' reviews, newest first. The first is long (eight lines on the review tab), the second has six
// pictures, and every third from the fourth to the 34th has some: 12 with pictures. Grades: 40 good, 3 medium, 2 bad.
// Each is kept with its age in days ("ageDays") and dated on the app's clock when shown.
const Json& reviewCatalogue()
{
    static const Json reviews = [] {
        static const char* texts[] = { "面料很舒服，版型也好看。", "尺码标准，穿着合身。", "颜色和图片一样，满意。",
            "洗了一次没有变形。", "物流很快，包装完好。" };
        const std::string longText = std::string("这件T恤我已经穿了两个星期，来说说真实感受。")
            + "首先是面料，纯棉的手感非常柔软，贴身穿也不会觉得扎，出汗以后吸湿效果不错，不会黏在身上。"
            + "其次是版型，我平时穿L码，这次买的也是L码，肩宽和衣长都刚刚好，袖子的长度也合适，不会显得拖沓。"
            + "洗过三次，机洗加上烘干，领口没有变形，颜色也没有明显褪色，只是稍微缩了一点点。"
            + "唯一的小遗憾是白色款稍微有点透，建议里面搭配浅色内衣。总的来说性价比很高，推荐购买。";
        Json list = Json::array();
        for (int index = 0; index < 45; ++index) {
            int grade = index == 10 || index == 20 || index == 30 ? 3
                : index == 15                                     ? 2
                : index == 25                                     ? 1
                : index % 4 == 0                                  ? 4
                                                                  : 5;
            int pictures = index == 1 ? 6 : index > 0 && index < 36 && index % 3 == 0 ? 1 + index % 4 : 0;
            list.push_back({ { "appraiseId", 5000 + index }, { "gradeName", index % 2 == 0 ? "金卡会员" : "普通会员" },
                { "gradeImage", std::string(reviewPictureBase) + "level.png" },
                { "memberIcon", std::string(reviewPictureBase) + "avatar.png" },
                { "appraiseName", "t***" + std::to_string(index + 1) }, { "title", "" }, { "appraiseAdvantage", "" },
                { "appraiseDisadvantage", "" }, { "summary", index == 0 ? longText : std::string(texts[index % 5]) },
                { "ageDays", 1 + index % 28 }, { "appraiseGrade", grade },
                { "goodsAttr", index % 2 == 0 ? "颜色：黑色 尺码：L" : "颜色：白色 尺码：M" },
                { "showPictureId", pictures > 0 ? std::to_string(9000 + index) : "" },
                { "showPicturesArray", reviewPictures(pictures) } });
        }
        return list;
    }();
    return reviews;
}

// The store's reviews of the goods that have reviews of their own written out (the television's buyers' photos), by
// goods number, each newest first.
const Json& reviewWrittenOutAll()
{
    static const Json reviews = [] {
        auto review = [](long long id, const char* name, const char* summary, int grade, long long ageDays,
                          std::vector<const char*> pictures) {
            Json shown = Json::array();
            for (const char* picture : pictures)
                shown.push_back({ { "pictureUrl", std::string(reviewPictureBase) + picture } });
            return Json { { "appraiseId", id }, { "gradeName", "白金会员" },
                { "gradeImage", std::string(reviewPictureBase) + "level.png" },
                { "memberIcon", std::string(reviewPictureBase) + "avatar.png" }, { "appraiseName", name },
                { "title", "" }, { "appraiseAdvantage", "" }, { "appraiseDisadvantage", "" }, { "summary", summary },
                { "ageDays", ageDays }, { "appraiseGrade", grade }, { "goodsAttr", "" },
                { "showPictureId", shown.empty() ? "" : std::to_string(9100 + id) }, { "showPicturesArray", shown } };
        };
        return Json { { "P1011",
            Json::array({ review(6001, "t***3", "画面清晰，安装师傅很专业。", 5, 2, {}),
                review(6002, "l***9", "很满意", 5, 5, { "review-tv1.png", "review-tv2.png" }),
                review(6003, "w***1", "物流很快", 4, 9, { "review-tv1.png" }) }) } };
    }();
    return reviews;
}

// Those of one goods; null for every other goods.
const Json* reviewWrittenOut(const std::string& goodsNo)
{
    const auto& reviews = reviewWrittenOutAll();
    auto found = reviews.find(goodsNo);
    return found == reviews.end() ? nullptr : &*found;
}

// How many reviews the store holds of a goods of the lists besides the colour and size goods: those written out,
// else the shelves' and the add-on goods' own count.
long long reviewStoreCount(const std::string& goodsNo)
{
    if (const auto* own = reviewWrittenOut(goodsNo))
        return static_cast<long long>(own->size());
    for (const auto& shelf : DemoCatalogue::shelfGoods()) {
        if (DemoJson::string(shelf.entry, shelf.isRecommended ? "pid" : "goodsNo") == goodsNo)
            return shelf.reviews;
    }
    for (const auto& goods : DemoCatalogue::couDanCatalogueGoods()) {
        if (DemoJson::string(goods, "goodsNo") == goodsNo)
            return DemoJson::number(goods, "reviews", 0);
    }
    return 0;
}

// The grade of the store's short review at that place of its list.
int reviewGeneratedGrade(long long index) { return index % 4 == 0 ? 4 : 5; }

// The store's short review of such a goods at that place of its list, newest first; all are good, and none shows
// pictures.
Json reviewGenerated(long long index)
{
    static const char* texts[] = { "质量不错，和描述一致。", "物流很快，包装完好。", "用了几天，很满意。",
        "性价比高，推荐购买。", "第二次购买了，放心。" };
    return { { "appraiseId", 7000 + index }, { "gradeName", index % 2 == 0 ? "金卡会员" : "普通会员" },
        { "gradeImage", std::string(reviewPictureBase) + "level.png" },
        { "memberIcon", std::string(reviewPictureBase) + "avatar.png" },
        { "appraiseName", "u***" + std::to_string(index + 1) }, { "title", "" }, { "appraiseAdvantage", "" },
        { "appraiseDisadvantage", "" }, { "summary", texts[index % 5] }, { "appraiseTime", reviewTime(1 + index % 28) },
        { "appraiseGrade", reviewGeneratedGrade(index) }, { "goodsAttr", "" }, { "showPictureId", "" },
        { "showPicturesArray", Json::array() } };
}

// The goods' reviews under a filter, as pointers into the written ones it holds and the catalogue, then the places of
// the generated ones chosen: those are made one at a time as they are read, since a goods can count hundreds and a
// whole list of them built at every call (three at once on the review page) was the store's largest peak. Only the
// page shown is copied into a reply.
struct Reviews {
    Json written;
    std::vector<const Json*> chosen;
    std::vector<long long> generated;

    size_t size() const { return chosen.size() + generated.size(); }
    Json at(size_t index) const
    {
        return index < chosen.size() ? *chosen[index] : reviewGenerated(generated[index - chosen.size()]);
    }
    template <typename Visit> void forEach(Visit visit) const
    {
        for (const auto* review : chosen)
            visit(*review);
        for (auto index : generated)
            visit(reviewGenerated(index));
    }
};

Reviews reviewsOf(DemoState& state, const std::string& goodsNo, long long filter)
{
    Reviews reviews;
    auto isChosenOf = [&](int grade, bool hasPictures) {
        return filter == 0 || (filter == 4 && hasPictures)
            || (filter >= 1 && filter <= 3 && reviewFilter(grade) == filter);
    };
    auto isChosen = [&](const Json& review) {
        return isChosenOf(DemoJson::integer(review, "appraiseGrade", 0), !review["showPicturesArray"].empty());
    };
    auto choose = [&](const Json& list) {
        for (const auto& review : list) {
            if (isChosen(review))
                reviews.chosen.push_back(&review);
        }
    };
    // The reviews written in this run come first.
    reviews.written = DemoAppraise::writtenReviews(state, goodsNo);
    choose(reviews.written);
    if (goodsNo == reviewedGoods) {
        choose(reviewCatalogue());
    } else if (const auto* own = reviewWrittenOut(goodsNo)) {
        choose(*own);
    } else {
        for (long long index = 0, count = reviewStoreCount(goodsNo); index < count; ++index) {
            // Its grade and its lack of pictures choose it, without the whole review made for each.
            if (isChosenOf(reviewGeneratedGrade(index), false))
                reviews.generated.push_back(index);
        }
    }
    return reviews;
}

// The SKU among the goods page's that a review names by its attributes ("颜色：白色 尺码：M"): the one whose every
// attribute the text holds, else the goods' first; "" for a goods of no SKUs.
std::string reviewedSku(const Json& skus, const std::string& goodsAttr)
{
    for (const auto& sku : skus) {
        const auto& attributes = sku.value("attributes", Json::array());
        bool isNamed = !attributes.empty() && std::all_of(attributes.begin(), attributes.end(), [&](const Json& each) {
            return goodsAttr.find(DemoJson::string(each, "name") + "：" + DemoJson::string(each, "value"))
                != std::string::npos;
        });
        if (isNamed)
            return DemoJson::string(sku, "skuID");
    }
    return skus.empty() ? std::string() : DemoJson::string(skus[0], "skuID");
}

// A review of the store's as shown: dated on the app's clock.
Json reviewShown(Json review)
{
    if (review.contains("ageDays")) {
        review["appraiseTime"] = reviewTime(DemoJson::integer(review, "ageDays", 1LL));
        review.erase("ageDays");
    }
    return review;
}

// The page asked for: "currentPage" from 1 and "pageSize".
Json reviewPage(const Reviews& all, const Json& body, long long& pages)
{
    auto page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
    auto pageSize = std::max(1LL, DemoJson::number(body, "pageSize", 10));
    auto count = static_cast<long long>(all.size());
    pages = (count + pageSize - 1) / pageSize;
    Json shown = Json::array();
    for (auto index = (page - 1) * pageSize; index < std::min(count, page * pageSize); ++index)
        shown.push_back(reviewShown(all.at(static_cast<size_t>(index))));
    return shown;
}

}

namespace DemoAppraise {

long long reviewCount(DemoState& state, const std::string& goodsNo)
{
    auto written = static_cast<long long>(writtenReviews(state, goodsNo).size());
    return written
        + (goodsNo == reviewedGoods ? static_cast<long long>(reviewCatalogue().size()) : reviewStoreCount(goodsNo));
}

void showReviewCount(DemoState& state, Json& entry, const char* field, const std::string& goodsNo)
{
    auto count = reviewCount(state, goodsNo);
    entry[field] = entry.value(field, Json()).is_string() ? Json(std::to_string(count)) : Json(count);
}

Digest digest(DemoState& state, const std::string& goodsNo)
{
    Digest digest;
    long long byFilter[4] = { 0, 0, 0, 0 };
    reviewsOf(state, goodsNo, 0).forEach([&](const Json& each) {
        const auto* review = &each;
        ++digest.count;
        auto grade = DemoJson::integer(*review, "appraiseGrade", 0);
        ++byFilter[reviewFilter(grade)];
        if (digest.newestGood.is_null() && reviewFilter(grade) == 1)
            digest.newestGood = { { "userName", review->value("appraiseName", "") },
                { "appraiseSummary", review->value("summary", "") }, { "appraiseGrade", grade },
                { "gradeName", review->value("gradeName", "") }, { "goodsAttr", review->value("goodsAttr", "") },
                { "memberIcon", review->value("memberIcon", "") }, { "gradeImage", review->value("gradeImage", "") } };
        const auto& pictures = (*review)["showPicturesArray"];
        if (pictures.empty())
            return;
        ++digest.withPictures;
        Json urls = Json::array();
        for (const auto& picture : pictures)
            urls.push_back(picture.value("pictureUrl", ""));
        digest.pictureReviews.push_back(
            { { "userName", review->value("appraiseName", "") }, { "appraiseSummary", review->value("summary", "") },
                { "appraiseGrade", std::to_string(grade) }, { "goodsAttr", review->value("goodsAttr", "") },
                { "imageUrl", urls }, { "imageCount", static_cast<long long>(urls.size()) } });
    });
    if (digest.count > 0) {
        auto share = [&](long long part) { return static_cast<int>((part * 200 + digest.count) / (digest.count * 2)); };
        digest.goodShare = share(byFilter[1]);
        digest.mediumShare = byFilter[3] == 0 ? 100 - digest.goodShare : share(byFilter[2]);
        digest.badShare = 100 - digest.goodShare - digest.mediumShare;
    }
    return digest;
}

Json sharedReviews(DemoState& state)
{
    std::vector<std::string> goods { reviewedGoods };
    for (const auto& [goodsNo, reviews] : reviewWrittenOutAll().items())
        goods.push_back(goodsNo);
    for (auto& goodsNo : goodsWithWrittenReviews(state))
        if (std::find(goods.begin(), goods.end(), goodsNo) == goods.end())
            goods.push_back(std::move(goodsNo));
    Json shared = Json::array();
    for (const auto& goodsNo : goods) {
        // The goods' own 有图 filter, so that the feed holds what each goods page counts.
        auto withPictures = reviewsOf(state, goodsNo, 4);
        // The run's reviews come first in the goods' list.
        auto written = std::count_if(withPictures.written.begin(), withPictures.written.end(),
            [](const Json& review) { return !review["showPicturesArray"].empty(); });
        auto skus = DemoCatalogue::goodsPageSkus(goodsNo);
        for (size_t index = 0; index < withPictures.size(); ++index) {
            auto post = reviewShown(withPictures.at(index));
            post["goodsNo"] = goodsNo;
            post["isWritten"] = static_cast<long long>(index) < written;
            if (post.value("skuID", "").empty())
                post["skuID"] = reviewedSku(skus, DemoJson::string(post, "goodsAttr"));
            shared.push_back(std::move(post));
        }
    }
    std::stable_sort(shared.begin(), shared.end(), [](const Json& left, const Json& right) {
        return left.value("appraiseTime", "") > right.value("appraiseTime", "");
    });
    return shared;
}

void showChannelReviews(DemoState& state, Json& reply)
{
    if (!reply.is_object() || !reply.value("skuList", Json()).is_array())
        return;
    for (auto& entry : reply["skuList"]) {
        auto summed = digest(state, DemoJson::string(entry, "goodsNo"));
        entry["appraiseCount"] = entry.value("appraiseCount", Json()).is_string() ? Json(std::to_string(summed.count))
                                                                                  : Json(summed.count);
        entry["highPraise"] = entry.value("highPraise", Json()).is_string()
            ? Json(std::to_string(summed.goodShare) + "%")
            : Json(summed.goodShare);
    }
    if (!reply.contains("newestGoodAppraise") || reply["skuList"].empty())
        return;
    auto newest = digest(state, DemoJson::string(reply["skuList"][0], "goodsNo")).newestGood;
    if (newest.is_null())
        reply.erase("newestGoodAppraise");
    else
        reply["newestGoodAppraise"] = newest;
}
}

DEMO_STORE_ROUTES(review)
{
    store.route("POST", "/mobile/product/goodsAppraise.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            auto goodsNo = DemoJson::text(body, "goodsNo");
            auto filter = DemoJson::number(body, "appraiseType", 0);
            long long counts[5] = { 0, 0, 0, 0, 0 };
            reviewsOf(state, goodsNo, 0).forEach([&](const Json& review) {
                ++counts[0];
                ++counts[reviewFilter(DemoJson::integer(review, "appraiseGrade", 0))];
                if (!review["showPicturesArray"].empty())
                    ++counts[4];
            });
            long long pages = 0;
            auto chosen = reviewsOf(state, goodsNo, filter);
            auto shown = reviewPage(chosen, body, pages);
            const char* names[] = { "全部", "好评", "中评", "差评", "有图" };
            Json filters = Json::array();
            for (int index = 0; index < 5; ++index)
                filters.push_back(
                    { { "appGDesc", std::string(names[index]) + "(" + std::to_string(counts[index]) + ")" },
                        { "appGtype", std::to_string(index) } });
            bool reviewed = counts[0] > 0;
            auto summed = DemoAppraise::digest(state, goodsNo);
            return DemoReply::json({ { "isSuccess", "Y" },
                { "appraiseSocg", reviewed ? std::to_string(summed.goodShare) : "" }, { "parentCategoryID", "c300" },
                { "parentCategoryName", "服装" }, { "goodsName", goodsNo },
                { "appraiseGradeArray", std::move(filters) }, { "appraiseArray", std::move(shown) },
                { "currentPage", DemoJson::number(body, "currentPage", 1) }, { "totalPage", pages },
                { "totalCount", static_cast<long long>(chosen.size()) },
                { "appraiseNumArray", Json::array({ counts[0], counts[1], counts[2], counts[3] }) },
                { "appraiseNumPCTArray", Json::array({ summed.goodShare, summed.mediumShare, summed.badShare }) } });
        });
    store.route(
        "POST", "/mobile/product/orderShow.jsp", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            auto all = reviewsOf(state, DemoJson::text(body, "goodsNo"), 4);
            long long pages = 0;
            auto shown = reviewPage(all, body, pages);
            // The buyers' show writes its ids and grades as text.
            for (auto& item : shown) {
                item["appraiseId"] = std::to_string(DemoJson::integer(item, "appraiseId", 0LL));
                item["appraiseGrade"] = std::to_string(DemoJson::integer(item, "appraiseGrade", 0));
                item["gradeId"] = "1";
            }
            return DemoReply::json({ { "isSuccess", "Y" }, { "count", static_cast<long long>(all.size()) },
                { "countPage", pages }, { "appraiseArray", std::move(shown) } });
        });
}
