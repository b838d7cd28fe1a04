/*
 * Drives the filter panel of the goods list through taps, typing and row selections, and checks
 * what each choice does to the shared query and to the search requests that follow. The fixture
 * opens a goods list whose search reply carries filter data, openPanel slides the panel in over
 * it, and the two close helpers wait until a reload, if there is one, has ended. Tests then
 * compare query() with searchBodies(), whose first entry is the search made while the list was
 * opened. The FilterCells tests and the last test need no screen: they call static layout, sorting
 * and area functions directly.
 */
#include "tests/catalog/GoodListScreenFixture.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/catalog/filter/TLFFilterAddressVC.h"
#include "src/catalog/filter/TLFFilterSelect4AddressVC.h"
#include "src/catalog/filter/TLFGLCategoryVC.h"
#include "src/catalog/filter/TLFGLFilterBrandCell.h"
#include "src/catalog/filter/TLFGLFilterJiaGeCell.h"
#include "src/catalog/filter/TLFGLFilterOtherCell.h"
#include "src/catalog/filter/TLFGLShaiXuanVC.h"
#include "src/catalog/filter/TLFGLShaiXuanWindow.h"
#include "src/catalog/filter/TLMFilterCat.h"
#include "src/catalog/filter/TLMFilterSubCat.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIWindow.h"

namespace {

// A condition of `count` values, the first `hot` of them hot, with the given pinyins in turn.
Ref<TLMFilterCon> brandCondition(size_t count, size_t hot, std::vector<std::string> pinyins = { "A" })
{
    auto condition = std::make_shared<TLMFilterCon>();
    condition->filterConId = "brand";
    condition->filterConName = "品牌";
    condition->filterType = 1;
    condition->filterValList.clear();
    for (size_t index = 0; index < count; ++index) {
        auto value = std::make_shared<TLMFilterVal>();
        value->filterVal = "b" + std::to_string(index);
        value->filterValName = "品牌" + std::to_string(index);
        // The pinyins repeat when there are fewer of them than values, so the default gives every
        // value "A". The vector must not be empty, since its size is the divisor.
        value->pinyin = pinyins[index % pinyins.size()];
        value->isHot = index < hot ? 1 : 0;
        condition->filterValList.push_back(value);
    }
    return condition;
}

// Filter data that setSearch merges into each search reply. It holds one special condition, one
// category whose two subcategories add up to its count (8 + 4 = 12), and one ordinary condition of
// type 0. Tests find entries by these texts, so renaming one here breaks the taps on it.
Json panelReply()
{
    return Json { { "specialFilterConList",
                      Json::array({ { { "text", "自营" }, { "isOuter", 1 }, { "key", "deliveryType" } } }) },
        { "filterCatList",
            Json::array({ { { "catId", "c1" }, { "catName", "手机(新品)" }, { "count", 12 },
                { "catList",
                    Json::array({ { { "catId", "c11" }, { "catName", "智能手机" }, { "count", 8 } },
                        { { "catId", "c12" }, { "catName", "老人手机" }, { "count", 4 } } }) } } }) },
        { "filterConList",
            Json::array({ { { "filterConId", "color" }, { "filterConName", "颜色" }, { "filterType", 0 },
                { "filterValList", Json::array({ { { "filterVal", "red" }, { "filterValName", "红色" } } }) } } }) } };
}

class FilterPanelTest : public GoodListScreenTest {
protected:
    void SetUp() override
    {
        // The order matters: the base class starts the back end and its routes, the search data
        // must be set before the list opens, and openList sends the first search at once.
        GoodListScreenTest::SetUp();
        setSearch({ .extras = panelReply() });
        list = openList(std::nullopt, std::string("手机"));
    }

    void TearDown() override
    {
        // A panel left open slides away, so that its window is gone before the next test.
        if (list && list->shaiXuanWindow) {
            list->shaiXuanWindow->close();
            Clock::advance(0.3);
            drain();
        }
        // The list goes before the base class takes down the navigation controller and the back
        // end.
        list.reset();
        GoodListScreenTest::TearDown();
    }

    // Opens the panel from the list and returns it as the root of the navigation controller in the
    // panel's own window. The 0.3 lets the slide finish, and the layout pass gives the table its
    // cells, which later taps and cellForRowAtIndexPath rely on.
    Ref<TLFGLShaiXuanVC> openPanel()
    {
        list->pushToShaiXuanVC();
        Clock::advance(0.3);
        drain();
        auto host = list->shaiXuanWindow;
        auto panelNavigation = std::dynamic_pointer_cast<UINavigationController>(host->window->rootViewController());
        host->window->layoutIfNeeded();
        return std::dynamic_pointer_cast<TLFGLShaiXuanVC>(panelNavigation->viewControllers().front());
    }

    // Taps a closing control and waits until the list has stopped loading, so a request count read
    // afterwards is final. A failed tap ends only this helper; the calling test goes on.
    void closeWith(const Ref<UIView>& control)
    {
        ASSERT_TRUE(tapped(control));
        Clock::advance(0.3);
        settle(list);
    }

    // A tap on the dimmed strip left of the panel.
    void closeByTheStrip()
    {
        // The point must stay left of the panel's edge: a tap further right would land in the
        // panel and not close it.
        tapAt(CGPointMake(25, 300));
        Clock::advance(0.3);
        settle(list);
    }

    Ref<TLGoodListVC> list;
};

// Hears the category picker.
class CategoryChangeListener : public NSObject, public TLFGLCategoryVCDelegate {
    TULO_OBJECT(CategoryChangeListener, NSObject)
public:
    void didChangeFilterCateGory() override { ++changes; }
    // A plain count, so that a repeated report shows up as well as a missing one.
    int changes { 0 };
};

}

TEST_F(FilterPanelTest, ClosingWithoutAChangeLoadsNothingAndTheDimmedStripAppliesLikeConfirm)
{
    auto panel = openPanel();
    closeWith(panel->btnQueDing);
    // The single search is the one from SetUp, so confirming an untouched panel has added none.
    EXPECT_EQ(searchBodies().size(), 1u);
    EXPECT_EQ(list->shaiXuanWindow, nullptr);

    panel = openPanel();
    ASSERT_TRUE(UIDriver::tapText(panel->view(), "自营"));
    closeByTheStrip();
    ASSERT_EQ(searchBodies().size(), 2u);
    // The entry's key, "deliveryType", names the request field that the tap switches to 1.
    EXPECT_EQ(searchBodies().back().value("deliveryType", 0), 1);
}

TEST_F(FilterPanelTest, ResetAsksForTheListsAloneAndThePanelStaysOpen)
{
    auto panel = openPanel();
    // Written straight into the shared query, so the reset has something to clear; the missing
    // "price" below shows that it did.
    query()->strLowestPrice = "10";
    ASSERT_TRUE(tapped(panel->btnChongZhi));
    ASSERT_TRUE(TestSupport::runUntil([&] { return searchBodies().size() == 2; }));
    // The count reaches 2 as soon as the back end has the request; draining gives the main loop a
    // chance to handle the reply.
    drain();
    auto listsOnly = searchBodies().back();
    EXPECT_EQ(listsOnly.value("searchType", 0), 3);
    EXPECT_FALSE(listsOnly.contains("price"));
    // Type 3 belongs to the one request only: the shared query is at 0 again, or the next search
    // would ask for the lists alone too.
    EXPECT_EQ(query()->searchType, 0);
    EXPECT_NE(list->shaiXuanWindow, nullptr);

    // A quick close afterwards reloads the goods as an ordinary search.
    closeByTheStrip();
    // The fallback is -1 because 0 is the expected value: a body without the key must fail here.
    EXPECT_EQ(searchBodies().back().value("searchType", -1), 0);
}

TEST_F(FilterPanelTest, FoldAndShowAllBrandsFlags)
{
    auto panel = openPanel();
    // Replaces the conditions of the reply with two rows of section 4: row 0 is the brand
    // condition with 40 values, and row 1 becomes an ordinary one once its type is set to 0.
    query()->modelBigFilter->filterConList = { brandCondition(40, 8), brandCondition(3, 0) };
    query()->modelBigFilter->filterConList[1]->filterType = 0;
    panel->filterBrandCellDidClickedAllBrandBtn();
    EXPECT_TRUE(panel->isShowAllBrands);
    panel->filterCellDidClickedFoldBtn(NSIndexPath(4, 1));
    EXPECT_TRUE(panel->isRowOpen(1));
    EXPECT_TRUE(panel->isShowAllBrands) << "folding another row keeps the full brand list";
    // Folding or unfolding the brand row itself drops the full brand list, so the row starts again
    // from its short form.
    panel->filterCellDidClickedFoldBtn(NSIndexPath(4, 0));
    EXPECT_TRUE(panel->isRowOpen(0));
    EXPECT_FALSE(panel->isShowAllBrands);
}

// The expected heights are 44 plus 38 for each line: 82 is one line, 120 two, 158 three and 196
// four. Seven ordinary values take one line when folded and three when open, and two values still
// take a full line.
TEST(FilterCells, RowHeightsFollowValuesHotBrandsAndFolding)
{
    auto eightHot = brandCondition(40, 8);
    EXPECT_EQ(TLFGLFilterBrandCell::cellHeightWithData(eightHot, false, false), 120);
    EXPECT_EQ(TLFGLFilterBrandCell::cellHeightWithData(eightHot, false, true), 196);
    EXPECT_EQ(TLFGLFilterBrandCell::cellHeightWithData(brandCondition(12, 2), false, true), 44 + 38)
        << "no \"全部品牌\" for twelve brands";
    // Thirteen hot brands are cut to twelve.
    EXPECT_EQ(TLFGLFilterBrandCell::hotFilterVarListWithModel(*brandCondition(20, 13)).size(), 12u);

    auto sevenValues = brandCondition(7, 0);
    EXPECT_EQ(TLFGLFilterOtherCell::cellHeightWithData(sevenValues, false), 82);
    EXPECT_EQ(TLFGLFilterOtherCell::cellHeightWithData(sevenValues, true), 158);
    EXPECT_EQ(TLFGLFilterOtherCell::cellHeightWithData(brandCondition(2, 0), false), 82);
}

TEST(FilterCells, BrandsWithoutALetterFileUnderHashAfterZ)
{
    // The values b0 to b5 receive these pinyins in turn. Only "B" and "T" count as letters; the
    // empty text, the lower-case "a" and the digit go to the last group, and each group keeps the
    // order of the list.
    auto condition = brandCondition(6, 0, { "T", "", "a", "B", "3", "T" });
    auto groups = TLFGLFilterBrandCell::sortByFilterValListWithModel(*condition);
    std::vector<std::vector<std::string>> names;
    for (auto& group : groups) {
        names.emplace_back();
        for (auto& value : group)
            names.back().push_back(value->filterVal);
    }
    EXPECT_EQ(names, (std::vector<std::vector<std::string>> { { "b3" }, { "b0", "b5" }, { "b1", "b2", "b4" } }));
    // Sorting also writes to the condition it was given: b2 came in with "a" and now carries "#".
    EXPECT_EQ(condition->filterValList[2]->pinyin, "#");
}

TEST_F(FilterPanelTest, PriceFieldsTakeEightDigitsAndDropLeadingZeros)
{
    auto panel = openPanel();
    // The price fields sit in the only row used of section 2. The cell exists because openPanel
    // has laid the table out.
    auto cell
        = std::dynamic_pointer_cast<TLFGLFilterJiaGeCell>(panel->sbTableView->cellForRowAtIndexPath(NSIndexPath(2, 0)));
    ASSERT_NE(cell, nullptr);
    auto lowest = cell->txfLowestPrice;
    auto highest = cell->txfHighestPrice;

    ASSERT_TRUE(UIDriver::showKeyboard(lowest));
    UIDriver::typeText(lowest, "007");
    // Moving the keyboard to the other field ends the editing of the first, and by then "007" must
    // have reached the query as "7".
    ASSERT_TRUE(UIDriver::showKeyboard(highest));
    EXPECT_EQ(query()->strLowestPrice, "7");

    UIDriver::typeText(highest, "123456789");
    // The ninth digit is refused and the first eight stay.
    EXPECT_EQ(highest->text(), "12345678");
    // Lowered by hand, so that only the refused paste can raise it again.
    query()->isHandled = false;
    UIDriver::paste(highest, "1a");
    EXPECT_EQ(highest->text(), "12345678");
    EXPECT_TRUE(query()->isHandled) << "a refused change still counts as handled";
    UIDriver::deleteBackward(highest, 8);
    // The field is empty now, so length cannot be the reason for the refusal. The paste is turned
    // down as a whole: the 9 is not kept either.
    UIDriver::paste(highest, "9x");
    EXPECT_EQ(highest->text(), "") << "pasted letters are refused";
    // A lone zero is a price of its own and must not be stripped to an empty text.
    UIDriver::typeText(highest, "0");
    ASSERT_TRUE(UIDriver::showKeyboard(lowest));
    EXPECT_EQ(query()->strHighestPrice, "0");
}

TEST_F(FilterPanelTest, CategoryPickerReportsOnlyAChangedChoice)
{
    auto listener = std::make_shared<CategoryChangeListener>();
    // Each call pushes a new picker over the list, because a choice takes the picker off the
    // stack. Draining lays out its rows so that tapText can find them.
    auto open = [&] {
        auto picker = std::make_shared<TLFGLCategoryVC>();
        picker->setDelegate(listener);
        navigation->pushViewController(picker, false);
        drain();
        return picker;
    };
    auto picker = open();
    // Nothing chosen yet: "全部类目" is the choice, and choosing it again changes nothing.
    ASSERT_TRUE(UIDriver::tapText(picker->tableView, "全部类目"));
    // The pop must be complete before the top controller is compared with the list.
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(listener->changes, 0);
    EXPECT_EQ(navigation->topViewController(), list);

    picker = open();
    ASSERT_TRUE(UIDriver::tapText(picker->tableView, "老人手机"));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(listener->changes, 1);
    EXPECT_EQ(query()->catId, "c12");
    EXPECT_EQ(query()->receiveCatName, "老人手机");

    picker = open();
    ASSERT_TRUE(UIDriver::tapText(picker->tableView, "全部类目"));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(listener->changes, 2);
    // Going back to all categories clears the id altogether, while the name keeps the label for
    // display.
    EXPECT_EQ(query()->catId, std::nullopt);
    EXPECT_EQ(query()->receiveCatName, "全部类目");
    EXPECT_EQ(TLFGLCategoryCell::getCellHeightWithFilterCat(nullptr), 37);
}

TEST_F(FilterPanelTest, AreaPickersStoreTheChoiceWithoutTheAppWideNotice)
{
    // Counts the app-wide notice; it must still be 0 after an area has been chosen in the panel.
    int notices = 0;
    auto token = NSNotificationCenter::defaultCenter().addObserverForName(
        "UserSaveAddress", nullptr, nullptr, [&](const NSNotification&) { ++notices; });
    // The area lists are refused on purpose: the test looks at the request the picker sends, not
    // at its rows.
    backEnd.route(
        "POST", "/mobile/productUrl/getCascadeDeliveryArea.jsp", FakeReply { .body = R"({"isSuccess":"N"})" });
    backEnd.route("POST", "/mobile/profile/addressList.jsp",
        FakeReply {
            .body = Json { { "isSuccess", "Y" },
                { "addressList",
                    Json::array({ { { "id", "A1" }, { "provinceId", "31" }, { "provinceName", "上海" },
                                      { "cityId", "3101" }, { "cityName", "上海市" }, { "districtId", "310115" },
                                      { "districtName", "浦东新区" }, { "address", "世纪大道1号" } },
                        { { "id", "A2" }, { "provinceId", "44" }, { "provinceName", "广东" }, { "cityId", "4401" },
                            { "cityName", "广州市" }, { "districtId", "440106" }, { "districtName", "天河区" },
                            { "address", "体育西路2号" } } }) } }
                        .dump() });

    // Logged out: the region picker, opened at the stored area's levels.
    auto panel = openPanel();
    auto panelNavigation = panel->navigationController();
    ASSERT_TRUE(UIDriver::selectRow(panel->sbTableView, NSIndexPath(1, 0)));
    UIViewController::finishTransitionsInFlight();
    ASSERT_NE(std::dynamic_pointer_cast<TLFFilterSelect4AddressVC>(panelNavigation->topViewController()), nullptr);
    ASSERT_TRUE(
        TestSupport::runUntil([&] { return !requestsTo("/mobile/productUrl/getCascadeDeliveryArea.jsp").empty(); }));
    auto areaBody
        = Json::parse(requestsTo("/mobile/productUrl/getCascadeDeliveryArea.jsp").back().field("body").value_or("{}"));
    // The fixture's stored area has a province, a city and a district, so three levels are sent,
    // and the third is the district 110105.
    EXPECT_EQ(areaBody["areas"].size(), 3u);
    EXPECT_EQ(areaBody["areas"][2]["code"], "110105");
    // Back changes nothing.
    query()->isHandled = false;
    panelNavigation->popViewControllerAnimated(false);
    EXPECT_FALSE(query()->isHandled);
    Clock::advance(0.5);
    drain();
    closeWith(panel->btnQueDing);

    // Logged in with addresses: the consignee picker; a choice becomes the preferred area.
    TLFBaseUserInfo::shared()->isLogined = true;
    panel = openPanel();
    ASSERT_TRUE(TestSupport::runUntil([&] { return panel->aryShouHuoDiZhi.size() == 2; }));
    Clock::advance(0.5);
    drain();
    panelNavigation = panel->navigationController();
    ASSERT_TRUE(UIDriver::selectRow(panel->sbTableView, NSIndexPath(1, 0)));
    UIViewController::finishTransitionsInFlight();
    auto picker = std::dynamic_pointer_cast<TLFFilterAddressVC>(panelNavigation->topViewController());
    ASSERT_NE(picker, nullptr);
    picker->view()->window()->layoutIfNeeded();
    // Row 1 is the second address of the reply, A2. Choosing it stores the area and returns to the
    // panel by itself.
    ASSERT_TRUE(UIDriver::selectRow(picker->tableView, NSIndexPath(0, 1)));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(panelNavigation->topViewController(), panel);
    auto area = TLBTool::getNSUserDefaultsValueForKey("areaInfo");
    EXPECT_EQ(area.value("addressId", ""), "A2");
    EXPECT_EQ(area["districtDict"]["divisionCode"], "440106");
    // The address names no town, so the key is left out rather than stored empty.
    EXPECT_FALSE(area.contains("townDict"));
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("isUserChangeAreaInfo"), "Y");
    EXPECT_TRUE(query()->isHandled);
    EXPECT_EQ(notices, 0);
    // The area row shows the new area with its street, and the query searches in its district.
    panel->view()->window()->layoutIfNeeded();
    // The row's text is province, city, district and street joined without separators.
    EXPECT_NE(UIDriver::findByText(panel->view(), "广东广州市天河区体育西路2号"), nullptr);
    closeWith(panel->btnQueDing);
    // The search takes the district's code, the deepest level this address has.
    EXPECT_EQ(searchBodies().back().value("regionID", ""), "440106");

    // Next time the picker marks the address the area came from.
    panel = openPanel();
    ASSERT_TRUE(TestSupport::runUntil([&] { return panel->aryShouHuoDiZhi.size() == 2; }));
    Clock::advance(0.5);
    drain();
    ASSERT_TRUE(UIDriver::selectRow(panel->sbTableView, NSIndexPath(1, 0)));
    UIViewController::finishTransitionsInFlight();
    picker = std::dynamic_pointer_cast<TLFFilterAddressVC>(panel->navigationController()->topViewController());
    ASSERT_NE(picker, nullptr);
    picker->view()->window()->layoutIfNeeded();
    auto chosen
        = std::dynamic_pointer_cast<UILabel>(UIDriver::findByText(picker->view(), "广东广州市天河区体育西路2号"));
    auto other
        = std::dynamic_pointer_cast<UILabel>(UIDriver::findByText(picker->view(), "上海上海市浦东新区世纪大道1号"));
    ASSERT_NE(chosen, nullptr);
    ASSERT_NE(other, nullptr);
    // Only the address whose id was stored with the area is red; the other one is checked too, so
    // that colouring every row would fail.
    EXPECT_TRUE(chosen->textColor()->isEqual(*ControlStyle::red()));
    EXPECT_FALSE(other->textColor()->isEqual(*ControlStyle::red()));
    // The block refers to the local counter, so it must not stay registered once this function has
    // returned.
    NSNotificationCenter::defaultCenter().removeObserver(token.get());
}

TEST(TLFFilterSelect4AddressVC, AreaOfTheChosenLevelsKeepsAtMostFour)
{
    // Five levels go in and the fifth is dropped. Levels count from 1, so level 4 is the code
    // 11010501. No address id is set, as the area comes from chosen regions and not from a saved
    // address.
    auto area = TLFFilterSelect4AddressVC::handle4Address(Json::parse(R"([{"name":"北京","code":"11"},
        {"name":"北京市","code":"1101"},{"name":"朝阳区","code":"110105"},{"name":"三里屯","code":"11010501"},
        {"name":"多余","code":"x"}])"));
    EXPECT_EQ(area->levelCode(4), "11010501");
    EXPECT_EQ(area->strAddressId, std::nullopt);
    // An empty entry keeps its place: level 2 reads as an empty text and the district stays level
    // 3 instead of moving up.
    auto three = TLFFilterSelect4AddressVC::handle4Address(Json::parse(R"([{"name":"北京","code":"11"},{},
        {"name":"朝阳区","code":"110105"}])"));
    EXPECT_EQ(three->levelCode(2), "");
    EXPECT_EQ(three->levelCode(3), "110105");
}
