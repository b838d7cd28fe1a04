/*
 * Covers the review list and the buyers' show from request to screen model. The first test fixes
 * the bodies the two requests send, the second how their replies map, and the third how the models
 * convert into one another. The converters are static functions of TLMPTGDOrderShow: one turns a
 * whole show into a review list, while the others turn a single review or picture entry into the
 * model the picture browser reads. The converters carry pictures along as raw JSON, and
 * TLMPTGDPicture reads the address from an element later.
 */
#include "tests/product/ProductBackEnd.h"

#include "src/product/TLMPTGDAppraise.h"
#include "src/product/TLMPTGDGoodsAppraise.h"
#include "src/product/TLMPTGDOrderShow.h"
#include "src/product/TLRPTGDGoodsAppraise.h"
#include "src/product/TLRPTGDOrderShow.h"

#include "platform/core/ClassRegistry.h"
#include "platform/testing/ReplyRoundTrip.h"

namespace {

// Shared by the mapping and conversion tests. The second picture has no pictureUrl, which the
// conversion test needs for its case of a picture without an address, so keep that entry when
// changing the sample.
const Json sampleReview = Json::parse(R"({
    "appraiseId": 7, "gradeName": "金牌会员", "gradeImage": "https://m.tulo.example/level.png",
    "memberIcon": "https://m.tulo.example/avatar.png", "appraiseName": "t***1", "title": "好", "appraiseAdvantage": "软",
    "appraiseDisadvantage": "薄", "summary": "面料很舒服", "appraiseTime": "2026-11-28 10:30", "appraiseGrade": "4",
    "goodsAttr": "颜色：黑色", "showPictureId": "9001",
    "showPicturesArray": [{"pictureUrl": "https://m.tulo.example/1.png"}, {"size": 2}]
})");

using ReviewDataTest = ProductBackEndTest;

}

TEST_F(ReviewDataTest, TheReviewRequestLeavesOutEmptyNumbersAndAlwaysSendsItsFilter)
{
    // The reply is registered under the request's own path constant, while the path check below
    // spells the address out, so a change to the constant shows up as a failure.
    reply(TLRPTGDGoodsAppraise::path, R"({"isSuccess": "Y"})");
    auto request = std::make_shared<TLRPTGDGoodsAppraise>();
    request->currentPage = 1;
    request->pageSize = 20;
    ASSERT_TRUE(send(*request));
    EXPECT_EQ(lastPath(), "/mobile/product/goodsAppraise.jsp");
    // Neither goodsNo nor skuID was set, and both keys are missing. The filter was not set either,
    // yet it goes out as 0.
    EXPECT_EQ(lastBody(), Json({ { "appraiseType", 0 }, { "currentPage", 1 }, { "pageSize", 20 } }));

    request = std::make_shared<TLRPTGDGoodsAppraise>();
    request->goodsNo = "P1001";
    request->skuID = "1001001";
    request->appraiseType = 2;
    request->currentPage = 3;
    request->pageSize = 10;
    ASSERT_TRUE(send(*request));
    EXPECT_EQ(lastBody(),
        Json({ { "appraiseType", 2 }, { "goodsNo", "P1001" }, { "skuID", "1001001" }, { "currentPage", 3 },
            { "pageSize", 10 } }));

    reply(TLRPTGDOrderShow::path, R"({"isSuccess": "Y"})");
    auto show = std::make_shared<TLRPTGDOrderShow>();
    show->goodsNo = "P1001";
    show->appraiseType = 4;
    show->currentPage = 1;
    show->pageSize = 20;
    ASSERT_TRUE(send(*show));
    EXPECT_EQ(lastPath(), "/mobile/product/orderShow.jsp");
    EXPECT_EQ(
        lastBody(), Json({ { "appraiseType", 4 }, { "goodsNo", "P1001" }, { "currentPage", 1 }, { "pageSize", 20 } }));
}

TEST_F(ReviewDataTest, RepliesMapWithoutLeavingPrototypes)
{
    // Holds each key the review list is expected to map, including one element for both nested
    // lists, so that the element models are exercised too. A key newly added to the model should
    // be added here as well.
    Json full { { "isSuccess", "Y" }, { "appraiseSocg", "96" }, { "parentCategoryID", "c300" },
        { "parentCategoryName", "服装" }, { "goodsName", "T恤" }, { "totalPage", 3 }, { "totalCount", 45 },
        { "currentPage", 1 },
        { "appraiseGradeArray", Json::array({ { { "appGDesc", "全部(45)" }, { "appGtype", "0" } } }) },
        { "appraiseArray", Json::array({ sampleReview }) } };
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMPTGDGoodsAppraise", full));
    // The class is given as text, so renaming it means changing this string too; the compiler will
    // not point it out.
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMPTGDBigOrderShow",
        { { "count", 12 }, { "countPage", 1 },
            { "appraiseArray",
                Json::array({ { { "appraiseId", "123" }, { "appraiseName", "a" }, { "appraiseGrade", "5" },
                    { "summary", "s" }, { "memberIcon", "m" }, { "gradeId", "1" }, { "gradeName", "g" },
                    { "gradeImage", "i" }, { "appraiseTime", "t" }, { "goodsAttr", "x" },
                    { "showPicturesArray", Json::array({ { { "pictureUrl", "p" } } }) } } }) } }));

    // One list is null and the other, appraiseGradeArray, is missing altogether. Both must end up
    // empty, because a leftover prototype would show as a blank review or filter.
    reply(TLRPTGDGoodsAppraise::path, R"({"isSuccess": "Y", "appraiseArray": null, "totalPage": 0})");
    auto request = std::make_shared<TLRPTGDGoodsAppraise>();
    ASSERT_TRUE(send(*request));
    ASSERT_TRUE(request->modelGoodsAppraise);
    EXPECT_TRUE(request->modelGoodsAppraise->appraiseArray.empty()) << "never the prototype";
    EXPECT_TRUE(request->modelGoodsAppraise->appraiseGradeArray.empty());
    EXPECT_EQ(request->modelGoodsAppraise->appraiseSocg, "");

    reply(TLRPTGDOrderShow::path, R"({"isSuccess": "Y"})");
    auto show = std::make_shared<TLRPTGDOrderShow>();
    ASSERT_TRUE(send(*show));
    ASSERT_TRUE(show->modelBigOrderShow);
    EXPECT_TRUE(show->modelBigOrderShow->appraiseArray.empty());
}

TEST_F(ReviewDataTest, TheBuyersShowConvertsToReviewsAndReviewsToTheBrowsersModel)
{
    auto show = std::make_shared<TLMPTGDBigOrderShow>();
    // The first entry is complete and the second holds nothing but an id that is not numeric. Ids
    // are text in the show but integers in reviews, so "123" becomes 123 and "abc" becomes 0, and
    // the bad entry is kept rather than dropped.
    show->toSelf({ { "count", 2 }, { "countPage", 1 },
        { "appraiseArray",
            Json::array(
                { { { "appraiseId", "123" }, { "appraiseName", "a***1" }, { "appraiseGrade", "5" },
                      { "summary", "好看" }, { "memberIcon", "m.png" }, { "gradeId", "9" }, { "gradeName", "金牌会员" },
                      { "gradeImage", "g.png" }, { "appraiseTime", "2026-11-01" }, { "goodsAttr", "黑色" },
                      { "showPicturesArray", Json::array({ { { "pictureUrl", "p.png" } } }) } },
                    { { "appraiseId", "abc" } } }) } });
    // The totals change names on the way: count becomes totalCount and countPage becomes
    // totalPage.
    auto converted = TLMPTGDOrderShow::convertModelWithTLMPTGDOrderShow(*show);
    EXPECT_EQ(converted->totalCount, 2);
    EXPECT_EQ(converted->totalPage, 1);
    ASSERT_EQ(converted->appraiseArray.size(), 2u);
    const auto& first = *converted->appraiseArray[0];
    EXPECT_EQ(first.appraiseId, 123);
    EXPECT_EQ(converted->appraiseArray[1]->appraiseId, 0) << "an id that is no number";
    // Both vectors name the fields in the same order, so two texts swapped by the converter fail
    // here even though each value is present.
    EXPECT_EQ(std::vector<std::string>({ first.appraiseName, first.appraiseGrade, first.summary, first.memberIcon,
                  first.gradeName, first.gradeImage, first.appraiseTime, first.goodsAttr }),
        std::vector<std::string>({ "a***1", "5", "好看", "m.png", "金牌会员", "g.png", "2026-11-01", "黑色" }));
    EXPECT_EQ(first.showPicturesArray, Json::array({ { { "pictureUrl", "p.png" } } }));

    auto review = std::make_shared<TLMPTGDGoodsSingleAppraise>();
    review->toSelf(sampleReview);
    // The opposite direction copies less. The sample has the name "t***1", but the result's
    // appraiseName stays empty, so code that needs the name must take it from the review itself.
    auto forBrowser = TLMPTGDOrderShow::convertModelWithTLMPTGDGoodsSingleAppraise(*review);
    EXPECT_EQ(forBrowser->appraiseGrade, "4");
    EXPECT_EQ(forBrowser->summary, "面料很舒服");
    EXPECT_EQ(forBrowser->goodsAttr, "颜色：黑色");
    EXPECT_EQ(forBrowser->showPicturesArray, sampleReview["showPicturesArray"]);
    EXPECT_EQ(forBrowser->appraiseName, "") << "only what the browser shows";
    EXPECT_EQ(TLMPTGDPicture::pictureUrl(forBrowser->showPicturesArray[0]), "https://m.tulo.example/1.png");
    EXPECT_EQ(TLMPTGDPicture::pictureUrl(forBrowser->showPicturesArray[1]), "") << "a picture without an address";

    // The goods page reaches the third converter by name.
    auto picture = std::make_shared<TLMPTGDShowPicture>();
    // Here imageUrl is a list of plain texts. The converter passes it on as it is, so
    // showPicturesArray may hold either strings or objects with a pictureUrl, depending on where
    // the model came from. appraiseSummary becomes summary.
    picture->toSelf({ { "appraiseSummary", "很满意" }, { "imageUrl", Json::array({ "a.png", "b.png" }) },
        { "goodsAttr", "55英寸" }, { "appraiseGrade", "5" } });
    // Class and method are looked up by text, including the trailing colon, and the argument
    // travels wrapped in a Value. A renamed converter would still compile, so this call is what
    // notices it.
    auto byName
        = ClassRegistry::shared().perform("TLMPTGDOrderShow", "convertModelWithTLMPTGDAppraise:", { Value(picture) });
    auto fromPicture = byName.objectAs<TLMPTGDOrderShow>();
    ASSERT_TRUE(fromPicture);
    EXPECT_EQ(fromPicture->summary, "很满意");
    EXPECT_EQ(fromPicture->showPicturesArray, Json::array({ "a.png", "b.png" }));
    EXPECT_EQ(fromPicture->goodsAttr, "55英寸");
    EXPECT_EQ(fromPicture->appraiseGrade, "5");
}
