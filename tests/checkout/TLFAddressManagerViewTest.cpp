/*
 * Tests the panel that puts a list of consignee addresses next to a region chooser. Login state
 * and rows decide whether the list page exists; without it the region page stands alone. Picks on
 * either page are saved to the stored area first and then reported through the block given for
 * that page. The blocks write to a shared log and read the stored area as they run, so the tests
 * can check both the order and the content.
 */
#include "tests/checkout/AreaBackEnd.h"
#include "tests/checkout/CascadeTree.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/checkout/area/TLFAddressManagerView.h"
#include "src/checkout/area/TLFAddressView.h"
#include "src/checkout/area/TLFAddressViewShouHuoDiZhiModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/foundation/TLBExtensionString.h"

#include "platform/core/NSRunLoop.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableViewCell.h"

namespace {

// Builds a row in 朝阳区 of Beijing. An empty town leaves both the town's id and its name untouched,
// which is the case of an address with three levels.
Ref<TLFAddressViewShouHuoDiZhiListModel> consigneeRow(
    const std::string& id, const std::string& town, const std::string& street)
{
    auto row = std::make_shared<TLFAddressViewShouHuoDiZhiListModel>();
    row->ID = id;
    row->provinceId = "11";
    row->provinceName = "北京";
    row->cityId = "1101";
    row->cityName = "北京市";
    row->districtId = "110105";
    row->districtName = "朝阳区";
    if (!town.empty()) {
        row->townId = "110105001";
        row->townName = town;
    }
    row->address = street;
    return row;
}

class TLFAddressManagerViewTest : public AreaBackEndTest {
protected:
    void SetUp() override
    {
        AreaBackEndTest::SetUp();
        backEnd.route("POST", "/mobile/productUrl/getCascadeDeliveryArea.jsp",
            [this](const RecordedRequest& request) { return tree.answer(request); });
        // The three rows cover an address without a town, one with a town, and a street of 60
        // letters that is long enough to wrap in the list.
        rows = { consigneeRow("7", "", "建国路 1 号"), consigneeRow("8", "建外街道", "光华路 2 号"),
            consigneeRow("9", "", std::string(60, 'x')) };
    }
    void TearDown() override
    {
        // The login flag lives in a shared object, so it has to be reset or it would leak into the
        // next test.
        TLFBaseUserInfo::resetForTesting();
        AreaBackEndTest::TearDown();
    }

    Ref<TLFAddressManagerView> panel(bool isLogined, const Json& codes = Json::array({ "11", "1101" }))
    {
        // The flag must be set before the panel is initialised, because the panel then decides
        // whether it builds the list page.
        TLFBaseUserInfo::shared()->isLogined = isLogined;
        auto view = std::make_shared<TLFAddressManagerView>();
        view->initWithManagerView(
            rows, codes, CGRect { 0, 0, 320, 340.8 }, 1, 0,
            [this] {
                log.push_back("list");
                storedWhenHeard = stored("areaInfo");
            },
            [this](const Json& levels) {
                log.push_back("region " + levels.dump());
                storedWhenHeard = stored("areaInfo");
            },
            [this] { log.push_back("back"); });
        // The region chooser sends its first request even when the list page is in front. Waiting
        // for it here keeps a late answer from arriving in the middle of a test.
        auto chooser = view->regionView->addressView;
        EXPECT_TRUE(TestSupport::runUntil([&] { return !chooser->runningRequest(); }));
        NSRunLoop::mainRunLoop().runOnce();
        return view;
    }

    static void tap(const Ref<UIButton>& button)
    {
        button->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    }

    CascadeTree tree;
    std::vector<Ref<TLFAddressViewShouHuoDiZhiListModel>> rows;
    std::vector<std::string> log;
    Json storedWhenHeard;
};

TEST_F(TLFAddressManagerViewTest, ALoggedInShopperWithAddressesGetsBothPages)
{
    // Id 8 belongs to row 1, which is why that row is expected in red further down and row 0 is
    // not.
    TLBTool::setNSUserDefaultsValue(Json { { "addressId", "8" } }, "areaInfo");
    auto view = panel(true);
    ASSERT_TRUE(view->listView);
    // Two pages of 320 make 640. Scrolling by hand is off, so the page changes through the
    // buttons.
    EXPECT_EQ(view->contentSize().width, 640);
    EXPECT_FALSE(view->scrollEnabled);
    EXPECT_EQ(view->regionView->frame().origin.x, 320);
    EXPECT_TRUE(view->regionView->backButton->isHidden());

    auto list = view->listView;
    auto table = list->tableView;
    // The table begins 40 below the top and is 85 shorter than the panel, which leaves 45 free
    // beneath it.
    EXPECT_EQ(table->frame(), (CGRect { 0, 40, 320, 340.8 - 85 }));
    // Asks the list for a cell directly, without a layout pass, and returns the cell along with
    // its label. Holding the cell keeps the label's owner alive during the checks.
    auto texts = [&](long row) {
        auto cell = list->tableViewCellForRowAtIndexPath(*table, NSIndexPath::indexPathForRow(row, 0));
        auto label = dynamicCast<UILabel>(UIDriver::findByClass(cell, "UILabel"));
        return std::make_pair(cell, label);
    };
    auto [plainCell, plainLabel] = texts(0);
    EXPECT_EQ(plainLabel->text(), "北京北京市朝阳区建国路 1 号") << "no town, no separators";
    auto [currentCell, currentLabel] = texts(1);
    EXPECT_EQ(currentLabel->text(), "北京北京市朝阳区建外街道光华路 2 号");
    auto red = UIColor::colorWithRed(239.0 / 255, 48.0 / 255, 48.0 / 255, 1);
    EXPECT_TRUE(*currentLabel->textColor() == *red);
    EXPECT_FALSE(*plainLabel->textColor() == *red);

    EXPECT_EQ(list->heightOfRow(0), 44);
    // A single line of 13 is centred in the row of 44: (44 - 13) / 2 = 15.5.
    EXPECT_EQ(plainLabel->frame(), (CGRect { 33, 15.5, 255, 13 }));
    auto longText = "北京北京市朝阳区" + std::string(60, 'x');
    double textHeight = TLBExtension::tlHeightWithFont(longText, UIFont::systemFontOfSize(13), 255);
    EXPECT_GT(textHeight, 30) << "wraps";
    // A wrapped text gets 12 above and 12 below, hence the 24 and the label's top at 12.
    EXPECT_EQ(list->heightOfRow(2), textHeight + 24);
    EXPECT_EQ(texts(2).second->frame(), (CGRect { 33, 12, 255, textHeight }));

    tap(list->otherAddressButton);
    EXPECT_EQ(list->otherAddressButton->titleForState(UIControlState::Normal), "选择其他地址");
    EXPECT_FALSE(view->regionView->backButton->isHidden());
    EXPECT_EQ(view->contentOffset().x, 320);
    tap(view->regionView->backButton);
    EXPECT_EQ(view->contentOffset().x, 0);
    // Moving between the pages is not a choice, so none of the three blocks may have run.
    EXPECT_TRUE(log.empty());
}

TEST_F(TLFAddressManagerViewTest, PickingAConsigneeSavesItsLevelsBeforeTheListBlock)
{
    auto view = panel(true);
    auto table = view->listView->tableView;
    table->handleTapOnRow(NSIndexPath::indexPathForRow(1, 0));
    EXPECT_EQ(log, (std::vector<std::string> { "list" }));
    EXPECT_EQ(storedWhenHeard, Json::parse(R"({
        "provinceDict": {"divisionCode": "11", "divisionName": "北京"},
        "cityDict": {"divisionCode": "1101", "divisionName": "北京市"},
        "districtDict": {"divisionCode": "110105", "divisionName": "朝阳区"},
        "townDict": {"divisionCode": "110105001", "divisionName": "建外街道"},
        "addressId": "8", "address": "光华路 2 号"})"));
    EXPECT_EQ(noticeCount, 1);

    // Row 0 has no town. The town saved by the pick before must be gone, so a save replaces the
    // stored area and does not merge into it.
    table->handleTapOnRow(NSIndexPath::indexPathForRow(0, 0));
    EXPECT_FALSE(storedWhenHeard.contains("townDict"));
    EXPECT_EQ(storedWhenHeard["addressId"], "7");
}

TEST_F(TLFAddressManagerViewTest, WithoutLoginTheRegionPageStandsAloneAndSavesBeforeItsBlock)
{
    auto view = panel(false, Json::array({ "11", "1102" }));
    EXPECT_FALSE(view->listView);
    EXPECT_EQ(view->contentSize().width, 320);
    EXPECT_EQ(view->regionView->frame().origin.x, 0);
    EXPECT_TRUE(view->regionView->backButton->isHidden());
    auto chooser = view->regionView->addressView;
    // Without the list the chooser still starts at 40 and takes the rest of the panel: 340.8 - 40
    // = 300.8.
    EXPECT_EQ(chooser->frame(), (CGRect { 0, 40, 320, 300.8 }));
    ASSERT_EQ(chooser->levels().size(), 3u);

    chooser->tables()[2]->handleTapOnRow(NSIndexPath::indexPathForRow(0, 0));
    ASSERT_TRUE(TestSupport::runUntil([&] { return !log.empty(); }));
    auto levels = Json::parse(R"([{"name":"北京","code":"11"},{"name":"北京郊县","code":"1102"},
        {"name":"密云区","code":"110228"}])");
    // The region block receives the chosen levels as name and code pairs in order, while the
    // stored area keeps them under named keys.
    EXPECT_EQ(log, (std::vector<std::string> { "region " + levels.dump() }));
    EXPECT_EQ(storedWhenHeard["districtDict"]["divisionCode"], "110228");
    EXPECT_EQ(noticeCount, 1);

    auto close = dynamicCast<UIButton>(UIDriver::findByAccessibilityLabel(view->regionView, "关闭"));
    ASSERT_TRUE(close);
    tap(close);
    EXPECT_EQ(log.back(), "back");

    auto noRows = std::make_shared<TLFAddressManagerView>();
    TLFBaseUserInfo::shared()->isLogined = true;
    // Null codes and empty blocks are accepted here. Being logged in is not enough for a list
    // page; there must also be rows.
    noRows->initWithManagerView({}, Json(), CGRect { 0, 0, 320, 340 }, 1, 0, {}, {}, {});
    EXPECT_FALSE(noRows->listView) << "logged in without addresses";
}

}
