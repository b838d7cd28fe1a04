/*
 * Covers the quick-filter bar above the goods list and the two lists its pull-downs use, one for
 * several choices and one for a single choice. The tests share one query model: choices are
 * written into it, and the bar's buttons and the lists take their selected state from it. The
 * multi-choice list works on its own copy of a condition and touches the query only on
 * confirmation, while the single-choice list applies a tap immediately. Both lists then take
 * themselves off the screen and report through a block.
 */
#include "tests/catalog/CatalogViewTest.h"

#include "src/catalog/goodslist/QuickFilterValueGrid.h"
#include "src/catalog/goodslist/TLFGLQuickFilterConListSingleView.h"
#include "src/catalog/goodslist/TLFGLQuickFilterConListView.h"
#include "src/catalog/goodslist/TLFGLQuickFilterHeaderView.h"
#include "src/catalog/goodslist/TLFGLQuickFilterPullDownBtn.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/ui/UIColor.h"
#include "platform/ui/UILabel.h"

#include <vector>

namespace {

using QuickFilterBarTest = CatalogViewTest;

struct BarListener : TLDGLQuickFilterHeaderView {
    std::vector<long> heard;
    void quickFilterHeaderView(TLFGLQuickFilterHeaderView&, UIView&, long index) override { heard.push_back(index); }
};

// The key decides which field of the query the button follows; the text is just its title.
Ref<TLMSpecialFilter> switchOf(const char* key, const char* text)
{
    auto filter = std::make_shared<TLMSpecialFilter>();
    filter->key = key;
    filter->text = text;
    filter->isOuter = 1;
    return filter;
}

// A floatWidth of 0 lets the bar divide its own width among four buttons; any other value used
// here is taken as the width of each button.
Ref<TLFGLQuickFilterHeaderView> makeQuickBar(const std::vector<Ref<NSObject>>& data, double floatWidth = 0)
{
    auto bar = std::make_shared<TLFGLQuickFilterHeaderView>();
    bar->initWithFrame(CGRectMake(0, 100, 320, 42));
    bar->setFloatWidth(floatWidth);
    bar->setAryFilterData(data);
    return bar;
}

// A condition of n values, the odd ones hot.
Ref<TLMFilterCon> conditionOf(int valueCount)
{
    auto condition = std::make_shared<TLMFilterCon>();
    condition->filterConId = "size";
    condition->filterConName = "尺码";
    // Emptied first, so that the condition ends up with exactly valueCount values whatever a new
    // one starts with.
    condition->filterValList.clear();
    for (int index = 0; index < valueCount; ++index) {
        auto value = std::make_shared<TLMFilterVal>();
        value->filterVal = "v" + std::to_string(index);
        value->filterValName = "值" + std::to_string(index);
        // Each value is marked hot, so all of them count towards the height of the grid.
        value->isHot = 1;
        condition->filterValList.push_back(value);
    }
    return condition;
}

}

TEST_F(QuickFilterBarTest, ButtonsAndTheirPlaces)
{
    auto filter = sampleBigFilter();
    std::vector<Ref<NSObject>> six { switchOf("deliveryType", "自营"), switchOf("stockState", "有货"),
        filter->filterConList[0], filter->filterConList[1], switchOf("promoType", "促销"),
        switchOf("market", "海外购") };
    auto bar = makeQuickBar(six);
    // Four buttons with five gaps of 10 points share the 320: (320 - 50) / 4 = 67.5, which places
    // them at 10, 87.5, 165 and 242.5.
    double t = (320.0 - 50) / 4;
    std::vector<double> xs;
    for (long index = 0; index < 6; ++index) {
        // Six entries are given but only four get a button; for the last two indexes the lookup
        // returns null and nothing is added to xs.
        if (auto button = bar->buttonAtIndex(index)) {
            xs.push_back(button->frame().origin.x);
            EXPECT_DOUBLE_EQ(button->frame().size.width, t);
        }
    }
    EXPECT_EQ(xs, (std::vector<double> { 10, t + 20, 2 * t + 30, 3 * t + 40 }));
    EXPECT_TRUE(dynamicCast<TLFGLQuickFilterPullDownBtn>(bar->buttonAtIndex(2)));
    EXPECT_EQ(bar->buttonAtIndex(0)->tag, TLFGLQuickFilterHeaderView::firstButtonTag);

    // Buttons 90 wide start at 10, 110 and 210. A fourth would run from 310 to 400, beyond the
    // bar's 320 points, so it is left out.
    auto narrow = makeQuickBar(six, 90);
    EXPECT_TRUE(narrow->buttonAtIndex(2));
    EXPECT_FALSE(narrow->buttonAtIndex(3));
    EXPECT_DOUBLE_EQ(narrow->buttonAtIndex(1)->frame().origin.x, 110);

    EXPECT_TRUE(makeQuickBar({})->subviews().empty()) << "no buttons and no separator";
}

TEST_F(QuickFilterBarTest, SwitchesFollowTheQueryState)
{
    // The market must match "21" exactly: "210" begins with it and still does not select. A key
    // the bar has no query field for, such as brandOnly, stays unselected even when another field
    // is set.
    const struct {
        const char* key;
        std::function<void(TLGLParameterModel&)> set;
        bool selected;
    } cases[] = {
        { "market", [](TLGLParameterModel& q) { q.market = "21"; }, true },
        { "market", [](TLGLParameterModel& q) { q.market = "20"; }, false },
        { "market", [](TLGLParameterModel& q) { q.market = "210"; }, false },
        { "deliveryType", [](TLGLParameterModel& q) { q.deliveryType = 1; }, true },
        { "stockState", [](TLGLParameterModel& q) { q.stockState = 2; }, true },
        { "promoType", [](TLGLParameterModel&) {}, false },
        { "brandOnly", [](TLGLParameterModel& q) { q.deliveryType = 1; }, false },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.key);
        // Drops the shared query, so a field set by the previous case cannot select this one's
        // button. The state has to be set before the bar is made, as the button is read right
        // after its data arrives.
        TLGLParameterModel::destory();
        testCase.set(*query());
        auto bar = makeQuickBar({ switchOf(testCase.key, "开关") });
        EXPECT_EQ(dynamicCast<UIControl>(bar->buttonAtIndex(0))->isSelected(), testCase.selected);
    }
}

TEST_F(QuickFilterBarTest, PullDownShowsTheChosenHotNames)
{
    auto filter = sampleBigFilter();
    auto& brand = *filter->filterConList[0];
    query()->handleModelWithFilterModel(brand, valueOf(brand, "b1"), true);
    // b4 is not hot. It is part of the query but must be missing from the title, which joins the
    // names of b1 and b2 with a comma.
    query()->handleModelWithFilterModel(brand, valueOf(brand, "b4"), true);
    query()->handleModelWithFilterModel(brand, valueOf(brand, "b2"), true);
    auto pullDown
        = dynamicCast<TLFGLQuickFilterPullDownBtn>(makeQuickBar({ filter->filterConList[0] })->buttonAtIndex(0));
    EXPECT_EQ(pullDown->btn->titleForState(UIControlState::Normal), "云桥,途洛");
    EXPECT_TRUE(pullDown->btn->titleColorForState(UIControlState::Normal)->isEqual(*ControlStyle::red()));

    auto favourites = std::make_shared<TLFGLQuickFilterHeaderView>();
    favourites->initWithFrame(CGRectMake(0, 0, 320, 42));
    // With this flag set before the data, the title shows a single name, here that of b2, the
    // value chosen last.
    favourites->setIsFromShouCang(true);
    favourites->setAryFilterData({ filter->filterConList[0], filter->filterConList[1] });
    pullDown = dynamicCast<TLFGLQuickFilterPullDownBtn>(favourites->buttonAtIndex(0));
    EXPECT_EQ(pullDown->btn->titleForState(UIControlState::Normal), "途洛");
    // Nothing is chosen for this condition, so its button falls back to the condition's own name
    // and the plain arrow.
    auto plain = dynamicCast<TLFGLQuickFilterPullDownBtn>(favourites->buttonAtIndex(1));
    EXPECT_EQ(plain->btn->titleForState(UIControlState::Normal), "颜色");
    EXPECT_EQ(imageName(plain->btn->imageForState(UIControlState::Normal)), "icon_Arrow2");
}

TEST_F(QuickFilterBarTest, OnePullDownOpenAtATime)
{
    auto filter = sampleBigFilter();
    auto listener = std::make_shared<BarListener>();
    auto bar
        = show(makeQuickBar({ switchOf("stockState", "有货"), filter->filterConList[0], filter->filterConList[1] }));
    bar->setDelegate(listener);
    auto first = dynamicCast<TLFGLQuickFilterPullDownBtn>(bar->buttonAtIndex(1));
    auto second = dynamicCast<TLFGLQuickFilterPullDownBtn>(bar->buttonAtIndex(2));
    // The tap goes to the inner button; the pull-down around it carries the selected flag and the
    // background image that is present only while it is open.
    ASSERT_TRUE(UIDriver::tap(first->btn));
    EXPECT_TRUE(first->selected);
    EXPECT_EQ(imageName(first->image()), "btn_shaixuan_select");
    ASSERT_TRUE(UIDriver::tap(second->btn));
    EXPECT_FALSE(first->selected);
    EXPECT_FALSE(first->image());
    EXPECT_TRUE(second->selected);
    ASSERT_TRUE(UIDriver::tap(bar->buttonAtIndex(0)));
    EXPECT_TRUE(dynamicCast<UIControl>(bar->buttonAtIndex(0))->isSelected());
    // Closes the open pull-down from outside. The delegate hears nothing of it, so the list below
    // ends with the 0 of the switch.
    bar->deSelectCurrentSelectBtn();
    EXPECT_FALSE(second->selected);
    EXPECT_EQ(listener->heard, (std::vector<long> { 1, 2, 0 }));
}

TEST_F(QuickFilterBarTest, MultiChoiceResetThenConfirmDropsNonHotValues)
{
    auto filter = sampleBigFilter();
    auto& brand = *filter->filterConList[0];
    // Chosen before b1, which is why its name comes first when the query is read back further
    // down.
    query()->handleModelWithFilterModel(brand, valueOf(brand, "b4"), true); // Not hot.
    query()->handleModelWithFilterModel(brand, valueOf(brand, "b1"), true);
    auto list = std::make_shared<TLFGLQuickFilterConListView>();
    list->initWithFrame(CGRectMake(0, 151, 320, 417));
    std::vector<std::string> log;
    list->filterMakeSureBlock = [&] { log.push_back("confirmed"); };
    // A copy is handed over because the list drops the values that are not hot and sets marks on
    // the rest; the sample's own condition must stay whole.
    list->setFilterModel(brand.copy());
    EXPECT_EQ(list->filterModel->filterValList.size(), 3u) << "hot values only";
    EXPECT_TRUE(list->filterModel->filterValList[0]->isSelected);
    // The full set of four is kept beside the three shown, so that confirming can also deal with
    // b4, which has no cell.
    EXPECT_EQ(list->tempFilterValList.size(), 4u);
    show(list);
    ASSERT_TRUE(UIDriver::tapText(list, "重置"));
    EXPECT_EQ(query()->readNameWithFilterConId("brand"), "北辰,云桥") << "nothing applied yet";
    ASSERT_TRUE(UIDriver::tapText(list, "确定"));
    // With no mark left, confirming removes the whole condition from the query, including b4,
    // which the user could not see in the grid.
    EXPECT_FALSE(query()->getFilterConModelWithConId("brand"));
    EXPECT_EQ(log, std::vector<std::string> { "confirmed" });
    EXPECT_FALSE(list->superview());
}

TEST_F(QuickFilterBarTest, MultiChoiceMarksApplyOnlyOnConfirm)
{
    auto filter = sampleBigFilter();
    auto& brand = *filter->filterConList[0];
    // The dismissing pass comes first and must leave the query empty; the confirming pass then
    // starts from that same empty query.
    for (bool confirm : { false, true }) {
        SCOPED_TRACE(confirm);
        std::vector<std::string> log;
        auto list = std::make_shared<TLFGLQuickFilterConListView>();
        list->initWithFrame(CGRectMake(0, 151, 320, 417));
        list->filterMakeSureBlock = [&] { log.push_back("confirmed"); };
        list->filterDismissBlock = [&] { log.push_back("dismissed"); };
        list->setFilterModel(brand.copy());
        show(list);
        // Cells exist only after a layout pass, and without one the lookup on the next line would
        // have nothing to return.
        window()->layoutIfNeeded();
        auto cell = list->clcViewOfFilter->cellForItemAtIndexPath(NSIndexPath::indexPathForRow(1, 0));
        ASSERT_TRUE(cell);
        ASSERT_TRUE(UIDriver::tap(cell));
        // The mark is set on the list's own model at the tap, in both passes, long before the
        // query may change.
        EXPECT_TRUE(list->filterModel->filterValList[1]->isSelected);
        if (confirm) {
            ASSERT_TRUE(UIDriver::tapText(list, "确定"));
            EXPECT_EQ(query()->readNameWithFilterConId("brand"), "途洛");
            EXPECT_EQ(log, std::vector<std::string> { "confirmed" });
        } else {
            // The last subview is the dimmed area around the grid. Tapping it closes the list
            // through the dismiss block, and the confirm block stays silent.
            ASSERT_TRUE(UIDriver::tap(list->subviews().back()));
            EXPECT_TRUE(query()->marySelectFilterConList.empty()) << "the dimmed area applies nothing";
            EXPECT_EQ(log, std::vector<std::string> { "dismissed" });
        }
        EXPECT_FALSE(list->superview());
    }
}

TEST_F(QuickFilterBarTest, GridHeights)
{
    // The heights fit two columns at 35 points a row plus 27.5: one value gives 62.5, four give
    // two rows and 97.5, nine give five rows and 202.5. Thirty values stop at those five rows, and
    // a view only 200 points high cuts the grid to 162.
    const struct {
        int values;
        double viewHeight;
        double gridHeight;
    } cases[] = { { 1, 417, 62.5 }, { 4, 417, 97.5 }, { 9, 417, 202.5 }, { 30, 417, 202.5 }, { 9, 200, 162 } };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.values);
        auto list = std::make_shared<TLFGLQuickFilterConListView>();
        list->initWithFrame(CGRectMake(0, 151, 320, testCase.viewHeight));
        list->setFilterModel(conditionOf(testCase.values));
        ASSERT_TRUE(list->clcViewOfFilter);
        EXPECT_DOUBLE_EQ(list->clcViewOfFilter->frame().size.height, testCase.gridHeight);
    }
    // Without a hot value there is nothing to show, so the list builds no grid and no other
    // subview.
    auto cold = conditionOf(2);
    for (const auto& value : cold->filterValList)
        value->isHot = 0;
    auto empty = std::make_shared<TLFGLQuickFilterConListView>();
    empty->initWithFrame(CGRectMake(0, 151, 320, 417));
    empty->setFilterModel(cold);
    EXPECT_TRUE(empty->subviews().empty());
    EXPECT_FALSE(empty->clcViewOfFilter);
}

TEST_F(QuickFilterBarTest, SingleChoiceReplacesOrUndoes)
{
    auto filter = sampleBigFilter();
    auto& brand = *filter->filterConList[0];
    auto& color = *filter->filterConList[1];
    // A choice in another condition, there to show that a single choice clears the colour too and
    // not just the earlier brand.
    query()->handleModelWithFilterModel(color, valueOf(color, "red"), true);
    query()->handleModelWithFilterModel(brand, valueOf(brand, "b1"), true);
    std::vector<std::string> results;
    // Each tap uses a new list, as opening the pull-down again would, so the second tap learns
    // only from the query that the value is already chosen.
    auto tapValue = [&](long row) {
        auto list = std::make_shared<TLFGLQuickFilterConListSingleView>();
        list->initWithFrame(CGRectMake(0, 151, 320, 417));
        list->filterMakeSureSingleBlock = [&](const std::string& text) { results.push_back(text); };
        list->setFilterModel(brand.copy());
        EXPECT_DOUBLE_EQ(list->clcViewOfFilter->frame().size.height, 192);
        show(list);
        window()->layoutIfNeeded();
        ASSERT_TRUE(UIDriver::tap(list->clcViewOfFilter->cellForItemAtIndexPath(NSIndexPath::indexPathForRow(row, 0))));
        EXPECT_FALSE(list->superview());
    };
    tapValue(1);
    EXPECT_EQ(query()->marySelectFilterConList.size(), 1u);
    EXPECT_EQ(query()->readNameWithFilterConId("brand"), "途洛");
    // The same row again undoes the choice: the query ends empty and the block receives an empty
    // text.
    tapValue(1);
    EXPECT_TRUE(query()->marySelectFilterConList.empty());
    EXPECT_EQ(results, (std::vector<std::string> { "T", "" }));
}
