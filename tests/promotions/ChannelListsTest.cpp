// The rush-buy channel's lists: a time slot's goods list dropping a superseded load, and the brand goods list
// opening the goods its rows show.

#include "src/home/content/TLMCommonTabTagItem.h"
#include "src/promotions/channel/TLFQGBrandsGoodsListVC.h"
#include "src/promotions/channel/TLFQGSYList.h"
#include "src/promotions/channel/TLFQGSYViewModel.h"
#include "tests/promotions/ChannelTestSupport.h"

#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/ui/controls/TLBTableView.h"

#include <gtest/gtest.h>

namespace {

Json listGoods(const std::string& id)
{
    return { { "goodsId", id },
        { "goodsBean",
            { { "skuID", "S" + id }, { "skuName", "名" + id },
                { "priceBean", { { "rushBuyItemId", id }, { "rushBuyState", 1 } } } } } };
}

Json listFloor(const std::string& id, Json goods)
{
    return { { "templetCode", "productTemplet" }, { "templetId", id }, { "templetVerson", "1.0" },
        { "goodsTemplet", { { "prodRowNum", 1 }, { "goodsList", std::move(goods) } } } };
}

std::string keyOf(const RecordedRequest& request)
{
    auto body = Json::parse(request.field("body").value_or("null"), nullptr, false);
    return body.is_object() ? body.value("keyProms", std::string()) : std::string();
}

}

class ChannelListsTest : public ChannelScreenTest {
protected:
    void TearDown() override
    {
        TLFQGSYViewModel::resetForTesting();
        ChannelScreenTest::TearDown();
    }
};

TEST_F(ChannelListsTest, ARebindingDropsTheEarlierSlotsLateReply)
{
    backEnd.route("POST", cmsPagePath, [](const RecordedRequest& request) {
        auto key = keyOf(request);
        Json page { { "isSuccess", "Y" },
            { "templetList", Json::array({ listFloor(key, Json::array({ listGoods(key + "1") })) }) } };
        return FakeReply { .body = page.dump(), .delayMilliseconds = key == "slow" ? 400 : 0 };
    });
    auto list = std::make_shared<TLFQGSYList>();
    list->initWithFrame(CGRectMake(0, 0, 320, 460));
    root->view()->addSubview(list);
    auto slot = [](const std::string& key) {
        auto item = std::make_shared<TLMCommonTabTagItem>();
        item->keyProms = key;
        item->timeState = "进行中";
        return item;
    };
    list->refreshQGPageDataWithIndex(0, slot("slow"));
    list->refreshQGPageDataWithIndex(1, slot("fast"));
    ASSERT_TRUE(settle([&] { return !list->arrayTempletList.empty(); }));
    // Long enough for the slow reply to have come, had it not been dropped.
    settle([&] { return false; });
    ASSERT_EQ(list->arrayTempletList.size(), 1u);
    EXPECT_EQ(list->arrayTempletList[0]->templetId, "fast");
    list->removeFromSuperview();
}

TEST_F(ChannelListsTest, BrandGoodsRowsOpenTheGoodsTheyShow)
{
    Json page { { "isSuccess", "Y" },
        { "templetList",
            Json::array({ listFloor("X", Json::array({ listGoods("X1") })),
                listFloor("Y", Json::array({ listGoods("Y1"), listGoods("Y2") })) }) } };
    reply(cmsPagePath, page);
    auto list = std::make_shared<TLFQGBrandsGoodsListVC>();
    list->strKey = "brandKey";
    list->brandsType = 1;
    list->rootVC = root;
    navigation->pushViewController(list, false);
    UIViewController::finishTransitionsInFlight();
    ASSERT_TRUE(settle([&] { return list->sbTableView != nullptr; }));
    auto& table = *list->sbTableView;
    ASSERT_EQ(list->numberOfSectionsInTableView(table), 2);
    EXPECT_EQ(list->tableViewNumberOfRowsInSection(table, 0), 1);
    EXPECT_EQ(list->tableViewNumberOfRowsInSection(table, 1), 2);
    std::vector<std::string> opened;
    for (auto path : { NSIndexPath::indexPathForRow(0, 0), NSIndexPath::indexPathForRow(1, 1) }) {
        list->tableViewDidSelectRowAtIndexPath(table, path);
        UIViewController::finishTransitionsInFlight();
        for (auto& line : ScreenStandIns::log())
            if (line.rfind("TLFQGDetailVC.strRushBuyId=", 0) == 0)
                opened.push_back(line.substr(line.find('=') + 1));
        ScreenStandIns::reset();
    }
    EXPECT_EQ(opened, (std::vector<std::string> { "Y1", "Y2" }));
}
