#include "tests/catalog/CatalogViewTest.h"

#include "src/catalog/search/TLFSearchView.h"
#include "src/catalog/search/TLMatchView.h"
#include "src/catalog/search/TLSearchHotRequest.h"
#include "src/catalog/search/TLSearchMatchRequest.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <optional>

namespace {

class SearchWordListsTest : public CatalogViewTest, public TLFSearchViewDelegate, public TLMatchViewDelegate {
protected:
    void TearDown() override
    {
        TLBAppInfo::shared()->isFromHotSearch = false;
        CatalogViewTest::TearDown();
    }

    void searchViewDidSelectKeyword(const std::string& keyword) override { heard.push_back(keyword); }
    void matchView(TLMatchView&, const std::string& keyword, const std::optional<std::string>& catId) override
    {
        heard.push_back(keyword + "|" + catId.value_or("none"));
    }

    Ref<TLFSearchView> searchView(long type, const Json& items)
    {
        auto view = std::make_shared<TLFSearchView>();
        view->initWithFrame(CGRectMake(0, 0, 320, 0));
        view->setType(type);
        view->setAryItem(items);
        view->delegate = std::shared_ptr<TLFSearchViewDelegate>(shared, this);
        return show(view);
    }

    static std::vector<Ref<UIView>> tags(const TLFSearchView& view) { return view.viewContent->subviews(); }

    std::shared_ptr<int> shared = std::make_shared<int>(0);
    std::vector<std::string> heard;
};

}

TEST_F(SearchWordListsTest, HotWordsStopAtEightAndHistoryShowsEveryWordGiven)
{
    Json hot = Json::array();
    Json history = Json::array();
    for (int index = 0; index < 12; ++index) {
        hot.push_back({ { "keyword", "w" + std::to_string(index) } });
        history.push_back("h" + std::to_string(index));
    }
    auto hotView = searchView(0, hot);
    EXPECT_EQ(tags(*hotView).size(), 8u);
    EXPECT_EQ(UIDriver::textOf(hotView->lblTitle), "热门搜索");
    auto historyView = searchView(1, history);
    EXPECT_EQ(tags(*historyView).size(), 12u);
    EXPECT_EQ(UIDriver::textOf(historyView->lblTitle), "搜索历史");
}

TEST_F(SearchWordListsTest, TagsWrapAtTheScreenEdgeAndTheViewGrowsWithTheRows)
{
    auto oneRow = searchView(1, Json { "ab" });
    EXPECT_EQ(oneRow->frame().size.height, 82);

    // Long words cannot share a row of a 320-point screen.
    auto wrapped = searchView(1, Json { "一二三四五六七八九十一二三四五六", "一二三四五六七八九十一二三四五六" });
    auto buttons = tags(*wrapped);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->frame().origin, CGPointMake(15, 4));
    EXPECT_EQ(buttons[1]->frame().origin, CGPointMake(15, 42));
    EXPECT_EQ(wrapped->frame().size.height, 40 + 42 + 28 + 10);

    auto previousHeight = wrapped->frame().size.height;
    wrapped->setAryItem(Json::array());
    EXPECT_TRUE(tags(*wrapped).empty());
    EXPECT_EQ(wrapped->frame().size.height, previousHeight);
}

TEST_F(SearchWordListsTest, ATagTapTellsTheWordAndWhetherItWasHot)
{
    auto hotView = searchView(0, Json::array({ { { "keyword", "手机" } } }));
    auto historyView = searchView(1, Json { "茶叶" });
    historyView->setFrame(CGRectMake(0, 200, 320, historyView->frame().size.height));

    ASSERT_TRUE(UIDriver::tap(tags(*hotView)[0]));
    EXPECT_TRUE(TLBAppInfo::shared()->isFromHotSearch);
    ASSERT_TRUE(UIDriver::tap(tags(*historyView)[0]));
    EXPECT_FALSE(TLBAppInfo::shared()->isFromHotSearch);
    EXPECT_EQ(heard, (std::vector<std::string> { "手机", "茶叶" }));
}

TEST_F(SearchWordListsTest, SuggestionRowsShowCountsOrTheCategoryToSearchIn)
{
    auto view = std::make_shared<TLMatchView>();
    view->initWithFrame(CGRectMake(0, 0, 320, 400));
    view->delegate = std::shared_ptr<TLMatchViewDelegate>(shared, this);
    int scrolls = 0;
    view->setKeyBlock([&] { ++scrolls; });
    show(view);
    view->setKeywords(Json::parse(R"([
        {"keyword": "手机", "count": 1200},
        {"keyword": "手机", "count": "50", "catList": {"catName": "数码", "catID": "c9"}},
        {"count": "3"}])"));
    view->setKeywords(nullptr);
    ASSERT_EQ(view->tableView->numberOfRowsInSection(0), 3);

    auto cellAt
        = [&](long row) { return view->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0)); };
    auto labelOf = [](const Ref<UITableViewCell>& cell) {
        return std::dynamic_pointer_cast<TLBLabel>(UIDriver::findByClass(cell->contentView(), "TLBLabel"));
    };
    auto plain = cellAt(0);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->reuseIdentifier(), "MatchCell00");
    EXPECT_EQ(labelOf(plain)->text(), "手机");
    EXPECT_EQ(plain->detailTextLabel()->text(), "约1200条记录");

    auto category = cellAt(1);
    EXPECT_EQ(labelOf(category)->text(), "在 数码 分类中搜索");
    EXPECT_EQ(category->detailTextLabel()->text(), "");
    auto isRedAt = [&](size_t index) {
        auto text = labelOf(category)->attributedText();
        auto colour
            = text ? text->attributeAtIndex(NSForegroundColorAttributeName, index).objectAs<UIColor>() : nullptr;
        return colour && *colour == *ControlStyle::red();
    };
    // "在 数码 分类中搜索": the space and the name (units 1 to 3) are red.
    EXPECT_EQ((std::vector<bool> { isRedAt(0), isRedAt(1), isRedAt(2), isRedAt(3), isRedAt(4) }),
        (std::vector<bool> { false, true, true, true, false }));

    EXPECT_EQ(labelOf(cellAt(2))->text(), "");

    for (long row : { 0, 1 })
        ASSERT_TRUE(UIDriver::selectRow(view->tableView, NSIndexPath::indexPathForRow(row, 0)));
    EXPECT_EQ(heard, (std::vector<std::string> { "手机|none", "手机|c9" }));
    view->tableView->setContentOffset(CGPointMake(0, 20));
    EXPECT_GT(scrolls, 0);
}

namespace {

class SearchRequestsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        backEnd.route("POST", "/mobile/product/hotKeywords.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
        backEnd.route("POST", "/mobile/product/keywordsPrompt.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    }
    void TearDown() override
    {
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
    }

    Json send(const Ref<TLBaseDataRequest>& request)
    {
        std::optional<bool> succeeded;
        request->reqWithView(
            nullptr, [&](TLBaseDataRequest&) { succeeded = true; }, [&](TLBaseDataRequest&) { succeeded = false; });
        EXPECT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
        EXPECT_EQ(succeeded, true);
        if (backEnd.requests().empty())
            return nullptr;
        return Json::parse(backEnd.requests().back().field("body").value_or("null"));
    }

    FakeBackEnd backEnd;
};

}

TEST_F(SearchRequestsTest, HotWordsAndSuggestionsSendTheirFields)
{
    auto hot = std::make_shared<TLSearchHotRequest>();
    hot->goodsType = 1;
    EXPECT_EQ(send(hot), Json::parse(R"({"currentPage": 0, "pageSize": 0, "goodsType": 1})"));
    EXPECT_EQ(backEnd.requests().back().path, "/mobile/product/hotKeywords.jsp");

    auto match = std::make_shared<TLSearchMatchRequest>();
    EXPECT_EQ(send(match), Json::parse(R"({"goodsTypeId": "0", "keyword": ""})"));
    match = std::make_shared<TLSearchMatchRequest>();
    match->keyword = "手";
    EXPECT_EQ(send(match), Json::parse(R"({"goodsTypeId": "0", "keyword": "手"})"));
    EXPECT_EQ(backEnd.requests().back().path, "/mobile/product/keywordsPrompt.jsp");
}
