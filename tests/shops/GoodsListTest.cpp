/*
 * Drives a shop's goods list against a scripted search service and checks the queries it sends,
 * the rows it shows and where paging ends; a separate test checks the price text and badges of a
 * grid cell without any server. The reply handler builds each page from totalGoods, failingPage
 * and furtherPage, so a test that needs other values sets them under _lock before it opens the
 * list. Tests then act on the list's own views, wait until the back end has counted the expected
 * number of searches, and compare the recorded bodies in the order they were sent.
 */
#include "tests/shops/ShopTestSupport.h"

#include "src/shops/TLDPGoodsGridCell.h"
#include "src/shops/TLDianPuGoodsListVC.h"
#include "src/shops/TLDianPuSortView.h"
#include "src/shops/TLNotResultView.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

namespace {

class GoodsListTest : public ShopScreenTest {
protected:
    void SetUp() override
    {
        ShopScreenTest::SetUp();
        backEnd.route("POST", "/p/wapSearch", [this](const RecordedRequest& request) {
            // Parsed without exceptions: a request with no body reads as {} and a malformed one as
            // a discarded value, and both fall back to page 1.
            auto body = Json::parse(request.field("body").value_or("{}"), nullptr, false);
            int page = body.is_object() ? body.value("currentPage", 1) : 1;
            std::lock_guard lock(_lock);
            if (page == failingPage) {
                // Cleared as it fires, so the failure happens once and the next request for the
                // same page succeeds.
                failingPage = 0;
                return FakeReply { .status = 500 };
            }
            Json goods = Json::array();
            // Page p holds the goods from (p - 1) * 10 up to p * 10 or the total, whichever is
            // less. With 25 goods, page 3 runs from G20 to G24, and a page past the end comes out
            // empty.
            for (int index = (page - 1) * 10; index < std::min(page * 10, totalGoods); ++index)
                goods.push_back({ { "goodsNo", "G" + std::to_string(index) }, { "skuID", "S" },
                    { "goodsName", "商品" + std::to_string(index) }, { "lowestSalePrice", "10" },
                    { "highestSalePrice", "10" } });
            if (page > 1 && furtherPage == "empty")
                goods = Json::array();
            // A list where the page's dictionary belongs: the pipeline hands it on as read (an empty one it takes
            // for a failure, whose page the next pull asks again).
            if (page > 1 && furtherPage == "not a dictionary")
                return FakeReply { .body = R"(["G10"])" };
            // The page count rounds up: 7 goods make 1 page and 25 make 3. It ignores furtherPage,
            // so an emptied page still claims that others follow.
            Json reply { { "isSuccess", "Y" }, { "goodsList", goods },
                { "pageBar", { { "totalPage", (totalGoods + 9) / 10 } } } };
            return FakeReply { .body = reply.dump() };
        });
    }

    Ref<TLDianPuGoodsListVC> open(
        const std::string& category, std::int32_t sort, const std::string& keyWord, std::int64_t promoType)
    {
        auto list = std::make_shared<TLDianPuGoodsListVC>();
        list->initWithMerchantId("80001", category, sort, keyWord, promoType);
        list->NavTitle = "全部商品";
        // Counted before the push, because the pushed list sends its first search by itself.
        // Waiting for one more than this also works when earlier searches are still on record.
        auto before = calls("/p/wapSearch").size();
        push(list);
        awaitCalls("/p/wapSearch", before + 1);
        return list;
    }
    // Scrolls the list past its end, as a person pulling up.
    void scrollPastEnd(TLDianPuGoodsListVC& list)
    {
        auto& table = *list.tableView;
        // Going back to the top first makes the next line a real movement even if the list already
        // rests past its end. The target lies 30 points beyond the last resting offset: content
        // 1000 high in a frame of 500 is scrolled to 530.
        table.setContentOffset(CGPoint { 0, 0 }, false);
        table.setContentOffset(CGPoint { 0, table.contentSize().height - table.frame().size.height + 30 }, false);
    }

    std::mutex _lock;
    int totalGoods { 7 }; // Guarded by _lock.
    int failingPage { 0 }; // Guarded by _lock.
    std::string furtherPage; // "empty" or "not a dictionary" for pages after the first; guarded by _lock.
};

TEST_F(GoodsListTest, SendsTheQueryItWasOpenedWith)
{
    struct Row {
        std::string category;
        std::string keyWord;
        std::int64_t promoType;
        Json expected;
    };
    // Whole bodies are compared, so an extra key fails as well as a missing one. A promoType of 0
    // is left out of the query, while an empty keyWord is still sent.
    const Row rows[] = {
        { "c1", "", 0,
            { { "currentPage", 1 }, { "pageSize", 10 }, { "merchantId", "80001" }, { "catId", "c1" }, { "keyWord", "" },
                { "sortBy", 3 } } },
        { "0", "耳机", 6,
            { { "currentPage", 1 }, { "pageSize", 10 }, { "merchantId", "80001" }, { "catId", "0" },
                { "keyWord", "耳机" }, { "sortBy", 3 }, { "promoType", 6 } } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected.dump());
        // Forgets the previous row's requests, so that index 0 below is this row's search.
        backEnd.clearRequests();
        open(row.category, 3, row.keyWord, row.promoType);
        ASSERT_EQ(calls("/p/wapSearch").size(), 1u);
        EXPECT_EQ(calls("/p/wapSearch")[0], row.expected);
        EXPECT_EQ(backEnd.requests()[0].queryField("from"), "searchEngineService");
    }
}

TEST_F(GoodsListTest, SortButtonsSendTheirCodes)
{
    auto list = open("0", 3, "", 0);
    size_t sent = 1;
    // Buttons by tag: sales, price, newest, reviews.
    for (long tag : { 1, 1, 1, 2, 1, 3, 0, 0 }) {
        list->sortView->btnClicked(*list->sortView->btnArray[static_cast<size_t>(tag)]);
        // Each search is awaited before the next tap, which keeps the recorded codes in tapping
        // order.
        awaitCalls("/p/wapSearch", ++sent);
    }
    std::vector<int> codes;
    for (const auto& body : calls("/p/wapSearch"))
        codes.push_back(body.value("sortBy", 0));
    EXPECT_EQ(codes, (std::vector<int> { 3, 1, 2, 1, 5, 1, 4, 3, 3 }));
}

TEST_F(GoodsListTest, OpenedFallingShowsThePriceButtonSelected)
{
    // Sort 2 belongs to the price button, the second of four, so the red box starts one quarter
    // across: at 80 on a screen 320 wide.
    auto list = open("0", 2, "", 0);
    EXPECT_TRUE(list->sortView->priceBtn->isSelected());
    EXPECT_EQ(list->sortView->priceBtn->imageForState(UIControlState::Normal)->name(), "02");
    EXPECT_EQ(list->sortView->redBox->frame().origin.x, UIScreen::mainScreen()->bounds().size.width / 4);
}

TEST_F(GoodsListTest, GridGroupsGoodsInTwosAndBack)
{
    auto list = open("0", 3, "", 0);
    EXPECT_EQ(list->tableView->numberOfRowsInSection(0), 7);
    // Grid mode regroups goodsArray itself into pairs: 7 goods become 4 rows, the last holding a
    // single good. Going back to the list has to flatten the pairs in their old order, which is
    // why G6 is looked for at index 6.
    list->changeListModelClick(*list->gridBtn);
    drain();
    EXPECT_EQ(list->tableView->numberOfRowsInSection(0), 4);
    EXPECT_EQ(list->goodsArray.back().size(), 1u);
    list->changeListModelClick(*list->listBtn);
    EXPECT_EQ(list->tableView->numberOfRowsInSection(0), 7);
    EXPECT_EQ(list->goodsArray[6].value("goodsNo", ""), "G6");
}

TEST_F(GoodsListTest, AFailedFurtherPageIsAskedForAgainAndPagingStopsAtTheLast)
{
    {
        std::lock_guard lock(_lock);
        totalGoods = 25;
        failingPage = 2;
    }
    auto list = open("0", 3, "", 0);
    scrollPastEnd(*list);
    awaitCalls("/p/wapSearch", 2);
    EXPECT_EQ(list->tableView->numberOfRowsInSection(0), 10) << "the goods shown stay";
    EXPECT_TRUE(list->notResultView->isHidden());
    // The second pull asks for page 2 again after its failure, and the third goes on to page 3.
    for (size_t count : { 3u, 4u }) {
        scrollPastEnd(*list);
        awaitCalls("/p/wapSearch", count);
    }
    // Page 3 of 3 is already shown, so this pull must add nothing to the four recorded searches.
    scrollPastEnd(*list);
    drain();
    std::vector<int> pages;
    for (const auto& body : calls("/p/wapSearch"))
        pages.push_back(body.value("currentPage", 0));
    EXPECT_EQ(pages, (std::vector<int> { 1, 2, 2, 3 }));
    EXPECT_EQ(list->tableView->numberOfRowsInSection(0), 25);
}

TEST_F(GoodsListTest, AnEmptyOrUnreadableFurtherPageKeepsTheRowsAndEndsPaging)
{
    for (const char* further : { "empty", "not a dictionary" }) {
        SCOPED_TRACE(further);
        {
            std::lock_guard lock(_lock);
            // 35 goods report 4 pages, so it is the odd second page, not the page count, that has
            // to end the paging.
            totalGoods = 35;
            furtherPage = further;
        }
        backEnd.clearRequests();
        auto list = open("0", 3, "", 0);
        scrollPastEnd(*list);
        awaitCalls("/p/wapSearch", 2);
        NSRunLoop::mainRunLoop().runUntil([&] { return !list->isLoading; }, 5);
        EXPECT_EQ(list->tableView->numberOfRowsInSection(0), 10) << "the goods shown stay";
        EXPECT_TRUE(list->notResultView->isHidden());
        // If a load were still under way, the next pull might be ignored for that reason alone,
        // and the count of 2 would say nothing about the end of the list.
        ASSERT_FALSE(list->isLoading) << "the further page has been handled";
        scrollPastEnd(*list);
        drain();
        EXPECT_EQ(calls("/p/wapSearch").size(), 2u) << "no page is asked for after the end";
    }
}

TEST(TLDPGoodsGridCell, PricesAndBadges)
{
    struct Row {
        Json good;
        std::string price;
    };
    // Prices are compared by decimal value but shown as they were sent: "12.50" and "12.5" are one
    // price and read ￥12.50. Where one side is missing or empty, the other stands alone instead of
    // forming a range.
    const Row rows[] = {
        { { { "lowestSalePrice", "12.50" }, { "highestSalePrice", "12.5" } }, "￥12.50" },
        { { { "lowestSalePrice", 10 }, { "highestSalePrice", "10.00" } }, "￥10" },
        { { { "lowestSalePrice", "59.9" }, { "highestSalePrice", "159.9" } }, "￥59.9-159.9" },
        // The same number as floating point, two prices as decimals.
        { { { "lowestSalePrice", "0.1" }, { "highestSalePrice", "0.1000000000000000001" } },
            "￥0.1-0.1000000000000000001" },
        { { { "highestSalePrice", "99" } }, "￥99" },
        { { { "lowestSalePrice", 59 }, { "highestSalePrice", "" } }, "￥59" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.good.dump());
        EXPECT_EQ(TLDPGoodsGridCell::priceText(row.good), row.price);
    }

    auto cell = std::make_shared<TLDPGoodsGridCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "DianPuListCell2");
    Json good { { "goodsName", "耳机" }, { "lowestSalePrice", "1" }, { "highestSalePrice", "1" },
        { "evaluatecount", "12" },
        { "promList",
            Json::array(
                { { { "promType", 1 } }, { { "promType", "4" } }, { { "promType", 7 } }, { { "promType", 99 } } }) } };
    // A grid row takes one or two goods; with one, the right half is hidden.
    cell->setItems(Json::array({ good }));
    EXPECT_TRUE(cell->controlRight->isHidden());
    std::vector<std::string> badges;
    // Tags 10 to 13 stand for the four promotions in order. Type 1 and type "4", given as text,
    // get an image; type 7 has a view without an image ("-"); the fourth promotion has no view at
    // all ("none").
    for (long tag = 10; tag < 14; ++tag) {
        auto badge = std::dynamic_pointer_cast<UIImageView>(cell->controlLeft->viewWithTag(tag));
        badges.push_back(!badge ? "none" : badge->image() ? badge->image()->name() : "-");
    }
    EXPECT_EQ(badges, (std::vector<std::string> { "cuxiao1", "cuxiao3", "-", "none" }));
    EXPECT_TRUE(UIDriver::findByText(cell, "12人评价"));
}

}
