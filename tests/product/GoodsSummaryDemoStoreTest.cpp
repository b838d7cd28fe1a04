// The demo store's goods details, as the details under the goods table show them.

#include "src/product/TLPtGoodsXinXiView.h"
#include "tests/demo/DemoStoreRun.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UIControl.h"

#include <nlohmann/json.hpp>

namespace {

using GoodsSummaryDemoStoreTest = DemoStoreRunTest;

// The text of each tab once the view has loaded the goods.
std::vector<std::string> tabTexts(const std::string& goodsNo)
{
    auto view = std::make_shared<TLPtGoodsXinXiView>();
    view->initWithFrame(CGRectMake(0, 451, 320, 451), goodsNo, goodsNo.substr(1) + "001");
    view->postReqst();
    std::vector<std::string> texts;
    for (long long tag = 100; tag <= 103; ++tag) {
        if (tag > 100) {
            auto tab = std::dynamic_pointer_cast<UIControl>(UIDriver::findByTag(view, tag));
            EXPECT_TRUE(tab);
            if (tab)
                view->typeBtnClicked(*tab);
        }
        EXPECT_TRUE(TestSupport::runUntil([&] {
            return view->curWebView() && !view->curWebView()->isLoading() && !view->curWebView()->pageHTML().empty();
        }));
        texts.push_back(view->curWebView() ? view->curWebView()->pageHTML() : "");
    }
    return texts;
}

TEST_F(GoodsSummaryDemoStoreTest, EachCaseOfTheDetailsShows)
{
    auto shirt = tabTexts("P1001");
    EXPECT_NE(shirt[0].find("<head><meta name=\"viewport\""), std::string::npos);
    EXPECT_NE(shirt[0].find("品牌故事：Tulo优选"), std::string::npos);
    // The page opens no link of its text: the introduction offers none.
    EXPECT_EQ(shirt[0].find("<a "), std::string::npos);
    EXPECT_NE(shirt[1].find("P1001"), std::string::npos);
    EXPECT_NE(shirt[2].find("纯棉休闲T恤 ×1"), std::string::npos) << "the box holds the shirt itself";

    auto earphones = tabTexts("P1002");
    EXPECT_EQ(earphones[0].find("viewport"), std::string::npos) << "no head: shown as it came";
    EXPECT_NE(earphones[0].find("品牌故事：Tulo优选"), std::string::npos);

    auto cooker = tabTexts("P1003");
    EXPECT_EQ(cooker[2], "<font style='font-size:15px;'>暂无商品介绍</font></br>");
    EXPECT_NE(cooker[3].find("7天无理由"), std::string::npos);
}

}
