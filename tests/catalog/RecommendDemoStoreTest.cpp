// The recommendation table against the demo store's guess-you-like service, as `make run` meets it.

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/catalog/recommend/TLFRecommendView.h"
#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/catalog/recommend/TLMBigDataRequestParam.h"
#include "src/catalog/recommend/TLRBigDataRecommend.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/demo/DemoStoreRun.h"

#include "platform/core/NSRunLoop.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using RecommendDemoStoreTest = DemoStoreRunTest;

}

// Loads the pages one after another and then inspects the line the store received. Page one comes
// from a reload, the later ones from the pull-up view, as when a user scrolls to the end.
TEST_F(RecommendDemoStoreTest, TheEmptySearchSlotPagesThroughThreePagesWithoutShowingTheIds)
{
    // With a district stored, the request has its area at hand and needs no lookup first.
    TLBTool::setNSUserDefaultsValue(
        Json { { "provinceDict", { { "divisionCode", "11" }, { "divisionName", "北京" } } },
            { "cityDict", { { "divisionCode", "1101" }, { "divisionName", "北京市" } } },
            { "districtDict", { { "divisionCode", "110105" }, { "divisionName", "朝阳区" } } } },
        "areaInfo");
    // The reset has to come before the login values, or it could wipe what the request should
    // send.
    TLFUserInfo::resetForTesting();
    TLFBaseUserInfo::shared()->isLogined = true;
    TLFUserInfo::shared()->profileID = "demo-user-9";
    TLFUserInfo::shared()->gradeName = "金牌会员";

    auto view = std::make_shared<TLFRecommendView>();
    view->initWithFrame(CGRect { 0, 0, 320, 504 });
    auto param = std::make_shared<TLMBigDataRequestParam>();
    param->boxid = "box214";
    param->uni = "box214";
    param->currentpage = "1";
    // Set before the first reload, which builds its request from it.
    view->modelRequestParam = param;

    std::vector<size_t> counts;
    for (int page = 1; page <= 3; ++page) {
        if (page == 1)
            view->reloadData();
        else
            view->didBeginLoadData(*view->tblViewvGuessUrLike->pullUpView);
        // Waits until the page count is known, no operation is running and the list is longer than
        // after the previous page; the last condition stops old rows from passing for the new
        // page.
        ASSERT_TRUE(TestSupport::runUntil([&] {
            return view->intTotalPage > 0 && view->reqGuessUrLikeBigData->operationCount() == 0
                && view->maryUrLikeList.size() > (counts.empty() ? 0 : counts.back());
        }));
        counts.push_back(view->maryUrLikeList.size());
    }
    // The counts are running totals: pages of 20, 20 and 10 entries.
    EXPECT_EQ(counts, (std::vector<size_t> { 20, 40, 50 }));
    EXPECT_EQ(view->intTotalPage, 3);
    EXPECT_FALSE(view->tblViewvGuessUrLike->pullUpView->hasMore());
    EXPECT_EQ(view->maryUrLikeList.front()->strGroupID(), "G1");

    auto lines = store->takeReceivedLines();
    auto rec = std::find_if(
        lines.begin(), lines.end(), [](auto& line) { return line.find("/tulo/rec") != std::string::npos; });
    ASSERT_NE(rec, lines.end());
    // User id, grade and device id must reach the store's log masked, and the raw profile id must
    // not appear anywhere in the line.
    EXPECT_NE(rec->find(R"("uid":"***")"), std::string::npos) << *rec;
    EXPECT_NE(rec->find(R"("mg":"***")"), std::string::npos) << *rec;
    EXPECT_NE(rec->find(R"("cid":"***")"), std::string::npos) << *rec;
    EXPECT_EQ(rec->find("demo-user-9"), std::string::npos) << *rec;
    TLFUserInfo::resetForTesting();
}
