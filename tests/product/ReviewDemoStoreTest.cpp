// The demo store's reviews, through the review tab's requests, have what the review walk shows.
#include "src/product/TLFPTGDPingJiaRows.h"
#include "src/product/TLMPTGDGoodsAppraise.h"
#include "src/product/TLMPTGDOrderShow.h"
#include "src/product/TLRPTGDGoodsAppraise.h"
#include "src/product/TLRPTGDOrderShow.h"
#include "tests/demo/DemoStoreRun.h"

#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

namespace {

// Gives the tests one way to fetch a review page from the demo store, with the page size fixed at
// 20 so that their page counts agree.
class ReviewDemoStoreTest : public DemoStoreRunTest {
protected:
    static Ref<TLMPTGDGoodsAppraise> reviewPage(const std::string& goodsNo, long long filter, long long page)
    {
        auto request = std::make_shared<TLRPTGDGoodsAppraise>();
        request->goodsNo = goodsNo;
        request->appraiseType = filter;
        request->currentPage = page;
        request->pageSize = 20;
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void. After a failed send the helper still returns the model, which may be
        // null.
        EXPECT_TRUE(send(*request));
        return request->modelGoodsAppraise;
    }
};

}

TEST_F(ReviewDemoStoreTest, TheTShirtHasFortyFiveReviewsByFilterAndPage)
{
    // Filter 0 asks for all reviews. The share of good ones is 40 / 45 = 88.9 percent, which the
    // store gives rounded, as text.
    auto first = reviewPage("P1001", 0, 1);
    ASSERT_TRUE(first);
    // 40 of the 45 are good.
    EXPECT_EQ(first->appraiseSocg, "89");
    // Good, middling and poor add up to the total, 40 + 3 + 2 = 45; the 12 with pictures overlap
    // them.
    std::vector<std::string> captions;
    for (const auto& filter : first->appraiseGradeArray)
        captions.push_back(filter->appGDesc);
    EXPECT_EQ(captions, (std::vector<std::string> { "全部(45)", "好评(40)", "中评(3)", "差评(2)", "有图(12)" }));
    // At 20 a page, 45 reviews fill two pages and leave 5 for the third.
    EXPECT_EQ(first->totalPage, 3);
    EXPECT_EQ(first->appraiseArray.size(), 20u);
    EXPECT_EQ(reviewPage("P1001", 0, 3)->appraiseArray.size(), 5u);
    EXPECT_EQ(reviewPage("P1001", 2, 1)->appraiseArray.size(), 3u);
    EXPECT_EQ(reviewPage("P1001", 4, 1)->appraiseArray.size(), 12u);

    const auto& longest = *first->appraiseArray[0];
    EXPECT_TRUE(TLFPTGDPingJiaContentTextCell::isOverFiveLinesWithStr(longest.summary));
    // The line height depends on the font, so the expected height is computed from it instead of
    // being written as a number.
    double line = TLFPTGDPingJiaContentTextCell::getOneRowHeightWithFont(
        UIFont::systemFontOfSize(12), NSLineBreakMode::ByWordWrapping);
    EXPECT_EQ(TLFPTGDPingJiaContentTextCell::getLabHeightWithStr(longest.summary, true, 1), std::ceil(8 * line))
        << "eight lines";
    EXPECT_EQ(first->appraiseArray[1]->showPicturesArray.size(), 6u);
    std::set<long long> grades;
    // Grades are gathered over all three pages, as one page need not contain each grade. They are
    // text in the model, hence the conversion before they enter the set.
    for (long long page = 1; page <= 3; ++page) {
        auto reviews = reviewPage("P1001", 0, page);
        for (const auto& review : reviews->appraiseArray)
            grades.insert(JsonDescription::intValue(Json(review->appraiseGrade)));
    }
    EXPECT_EQ(grades, (std::set<long long> { 1, 2, 3, 4, 5 }));

    // The buyers' show must agree with the review list: filter 4 gave 12 reviews there and has to
    // give 12 here.
    auto show = std::make_shared<TLRPTGDOrderShow>();
    show->goodsNo = "P1001";
    show->appraiseType = 4;
    show->currentPage = 1;
    show->pageSize = 20;
    ASSERT_TRUE(send(*show));
    EXPECT_EQ(show->modelBigOrderShow->count, 12);
    EXPECT_EQ(show->modelBigOrderShow->appraiseArray.size(), 12u);
}

TEST_F(ReviewDemoStoreTest, OtherGoodsHaveNoReviews)
{
    // Goods without reviews still get a model, and their score is empty text, not "0".
    auto page = reviewPage("P1002", 0, 1);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->appraiseArray.empty());
    EXPECT_EQ(page->appraiseSocg, "");
}
