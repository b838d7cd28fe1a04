// The finance module's building blocks: the number keypad and its field, the reply models that other finance
// screens fill, the product activity views, the booking picker row, the drop-down list and the environment table.

#include "src/finance/bookings/TLMJRBookInf.h"
#include "src/finance/centre/TLCJRActiveListCell.h"
#include "src/finance/centre/TLCJRActiveMessageView.h"
#include "src/finance/centre/TLCJRMoreList.h"
#include "src/finance/centre/TLCJRPickVCell.h"
#include "src/finance/centre/TLComJinRongURL.h"
#include "src/finance/centre/TLJRNumInputView.h"
#include "src/finance/centre/TLJRNumTextField.h"
#include "src/finance/centre/TLMOrderFXCouponInf.h"
#include "src/finance/coupons/TLMFXCouponUsedInf.h"
#include "src/finance/crowdfunding/TLHPShowMsgModel.h"
#include "src/finance/draws/TLCOneWItemColCell.h"
#include "src/finance/draws/TLMJROneSnatchTraceInfoModel.h"
#include "src/finance/draws/TLMJROneSnatchTraceModel.h"
#include "src/finance/draws/TLMOneWCategoryInf.h"
#include "src/finance/fixedincome/TLMGuShouGaiShuActiveTitleModel.h"
#include "src/finance/p2p/TLMP2PGaiShuActiveTitleModel.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Clock.h"
#include "platform/core/Registration.h"
#include "platform/testing/ReplyRoundTrip.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A form that records what the field asks and answers as told.
class RecordingForm : public UITextFieldDelegate {
public:
    // The request is written down before the answer goes back, so a refused edit appears in asked
    // as well. Typing 5 at the cursor in "1234" after the 2 is stored as {2,0} "5"; a deletion is
    // stored with an empty string.
    std::optional<bool> textField(UITextField&, NSRange range, const std::string& string) override
    {
        asked.push_back(
            "{" + std::to_string(range.location) + "," + std::to_string(range.length) + "} \"" + string + "\"");
        return allow;
    }
    // Answers true so that editing may end, and shares one log with the did-end callback so that a
    // test can check their order as well as their number.
    std::optional<bool> textFieldShouldEndEditing(UITextField&) override
    {
        log.push_back("should end");
        return true;
    }
    void textFieldDidEndEditing(UITextField&) override { log.push_back("did end"); }

    bool allow { true };
    std::vector<std::string> asked;
    std::vector<std::string> log;
};

// The field gets the form as its delegate while the test keeps its own reference, so the recorded
// calls can still be read after the field is gone.
Ref<TLJRNumTextField> makeField(const Ref<RecordingForm>& form)
{
    auto field = std::make_shared<TLJRNumTextField>();
    field->initWithFrame(CGRect { 0, 0, 200, 30 }, form, "次数");
    return field;
}

// Sends the key's touch-up event, so the press takes the control's own action path instead of
// calling the field directly. A failed ASSERT_TRUE leaves only this helper: the failure is
// recorded, but the calling test runs on to its next line.
void pressKey(const TLJRNumTextField& field, long long tag)
{
    auto key = std::dynamic_pointer_cast<UIControl>(UIDriver::findByTag(field.inputView, tag));
    ASSERT_TRUE(key) << "no key " << tag;
    key->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
}

}

TEST(TLJRNumInputView, TwelveKeysInThreeColumnsWithOverlappingBorders)
{
    auto form = std::make_shared<RecordingForm>();
    auto field = makeField(form);
    auto keypad = std::dynamic_pointer_cast<TLJRNumInputView>(field->inputView);
    ASSERT_TRUE(keypad);
    EXPECT_EQ(keypad->frame(), (CGRect { 0, 0, 320, 240 }));
    // The grid is one point larger than the keypad each way: (320 + 1) / 3 = 107 and (240 + 1) / 4
    // = 60.25. Starting at -0.5, the keys end at 320.5 and 240.5, which puts the outer borders
    // half a point outside the edges.
    EXPECT_DOUBLE_EQ(keypad->fltBtnWidth, 107);
    EXPECT_DOUBLE_EQ(keypad->fltBtnHeight, 60.25);
    std::vector<std::string> titles;
    // Tags run row by row from 1000, so digits 1 to 9 have the tag 999 + digit, 1009 deletes, 1010
    // is zero and 1011 is done. The other keypad tests press keys by these numbers.
    for (long long tag = 1000; tag <= 1011; ++tag) {
        auto key = std::dynamic_pointer_cast<UIButton>(UIDriver::findByTag(keypad, tag));
        ASSERT_TRUE(key);
        titles.push_back(key->titleForState(UIControlState::Normal));
    }
    EXPECT_EQ(titles, (std::vector<std::string> { "1", "2", "3", "4", "5", "6", "7", "8", "9", "删除", "0", "完成" }));
    EXPECT_EQ(UIDriver::findByTag(keypad, 1000)->frame(), (CGRect { -0.5, -0.5, 107, 60.25 }));
    // The last key is in column 2, row 3: -0.5 + 2 × 107 = 213.5 and -0.5 + 3 × 60.25 = 180.25.
    EXPECT_EQ(UIDriver::findByTag(keypad, 1011)->frame(), (CGRect { 213.5, 180.25, 107, 60.25 }));
    EXPECT_TRUE(field->layer()->masksToBounds);
}

TEST(TLJRNumTextField, EditsAtTheCursorAndAsksWithTheRangeItChanges)
{
    struct Case {
        const char* name;
        NSRange selection;
        long long key;
        const char* text;
        size_t cursor;
        std::vector<std::string> asked;
    };
    // Each case starts from "1234". With a selection, the asked range is that selection; a delete
    // with a bare cursor asks for the one character before it, so a cursor at 2 gives {1,1} and
    // leaves "134" with the cursor at 1. At the start there is nothing to remove, so the form
    // isn't asked at all.
    const std::vector<Case> cases {
        { "insert mid-text", { 2, 0 }, 1004, "12534", 3, { "{2,0} \"5\"" } },
        { "insert at the end", { 4, 0 }, 1010, "12340", 5, { "{4,0} \"0\"" } },
        { "replace a selection", { 1, 2 }, 1008, "194", 2, { "{1,2} \"9\"" } },
        { "delete a selection", { 1, 2 }, 1009, "14", 1, { "{1,2} \"\"" } },
        { "delete before the cursor", { 2, 0 }, 1009, "134", 1, { "{1,1} \"\"" } },
        { "delete at the start", { 0, 0 }, 1009, "1234", 0, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new form and field for each case, so that neither the asked list nor the text carries
        // over from the one before.
        auto form = std::make_shared<RecordingForm>();
        auto field = makeField(form);
        field->setText("1234");
        field->setSelectedRange(c.selection);
        pressKey(*field, c.key);
        EXPECT_EQ(field->text(), c.text);
        // After an edit the cursor stands behind the inserted digit, or where the removed text
        // began, and the selection has collapsed to length 0.
        EXPECT_EQ(field->selectedRange().location, c.cursor);
        EXPECT_EQ(field->selectedRange().length, 0u);
        EXPECT_EQ(form->asked, c.asked);
    }
}

TEST(TLJRNumTextField, AFormsRefusalDropsTheKey)
{
    auto form = std::make_shared<RecordingForm>();
    form->allow = false;
    auto field = makeField(form);
    field->setText("12");
    field->setSelectedRange({ 1, 0 });
    pressKey(*field, 1002);
    // The refused 3 must not have moved the cursor: this delete still asks from position 1, giving
    // {0,1}. Had the cursor moved on, the range would have been {1,1}.
    pressKey(*field, 1009);
    EXPECT_EQ(field->text(), "12");
    EXPECT_EQ(field->selectedRange().location, 1u);
    EXPECT_EQ(form->asked, (std::vector<std::string> { "{1,0} \"3\"", "{0,1} \"\"" }));
}

TEST(TLJRNumTextField, DoneEndsEditingOnceAndOnlyWhileEditing)
{
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(UIScreen::mainScreen()->bounds());
    window->makeKeyAndVisible();
    auto form = std::make_shared<RecordingForm>();
    auto field = makeField(form);
    // The field has to be in a window before it can become first responder, which the second half
    // of the test depends on.
    window->addSubview(field);

    // Done on a field that isn't being edited must leave the form alone, so neither end callback
    // may reach the log.
    pressKey(*field, 1011);
    EXPECT_TRUE(form->log.empty());

    ASSERT_TRUE(field->becomeFirstResponder());
    pressKey(*field, 1011);
    EXPECT_FALSE(field->isFirstResponder());
    // Exactly one pair of callbacks is expected, in this order; ending the editing twice from the
    // key's action would show up here as extra entries.
    EXPECT_EQ(form->log, (std::vector<std::string> { "should end", "did end" }));
    // The window was made key and visible above, so it is hidden again before the test leaves it.
    window->setHidden(true);
}

TEST(TLJRNumTextField, AKeyForAFieldThatHasGoneDoesNothing)
{
    auto form = std::make_shared<RecordingForm>();
    auto field = makeField(form);
    // A second reference to the keypad keeps its keys alive when the field is released, which sets
    // up a keypad that outlives its field.
    auto keypad = field->inputView;
    field.reset();
    auto key = std::dynamic_pointer_cast<UIControl>(UIDriver::findByTag(keypad, 1001));
    ASSERT_TRUE(key);
    // The key's action has to cope with the missing field: reaching it through a stale pointer
    // would be undefined behaviour, and asking the still living form would fill asked.
    key->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_TRUE(form->asked.empty());
}

// MARK: - Reply models

TEST(TLHPShowMsgModel, MapsEveryCaptionAndLeavesMissingOnesEmpty)
{
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLHPShowMsgModel",
        Json { { "packageProTitle", "支持进度" }, { "packageProUnit", "%" }, { "finishAmountTitle", "已筹金额" },
            { "finishAmountUnit", "元" }, { "leftTmTitle", "剩余时间" }, { "leftTmUnit", "天" } }));
    auto model = std::make_shared<TLHPShowMsgModel>();
    // A partial reply: the one caption given is taken over and an absent one reads as an empty
    // string, so screens can show it without a check for a missing value.
    model->toSelf(Json { { "packageProTitle", "支持进度" } });
    EXPECT_EQ(model->packageProTitle, "支持进度");
    EXPECT_EQ(model->leftTmUnit, "");
}

TEST(TLMOrderFXCouponInf, MapsTheDelayedCouponsAsCouponRecords)
{
    auto sample = Json { { "timelyAmount", "返现5.00元" }, { "delayAddrateAmount", "加息12.00元" },
        { "couponListDelay", Json::array({ { { "couponDesc", "加息券1%" }, { "amountDesc", "12.00元" } } }) } };
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMOrderFXCouponInf", sample));

    auto model = std::make_shared<TLMOrderFXCouponInf>();
    // The only key in this entry is one the coupon record doesn't know. The entry still becomes a
    // record, with an empty description, so the list keeps one element for each element of the
    // reply.
    model->toSelf(Json { { "couponListDelay", Json::array({ { { "other", "x" } } }) } });
    ASSERT_EQ(model->couponListDelay.size(), 1u);
    ASSERT_TRUE(model->couponListDelay[0]);
    EXPECT_EQ(model->couponListDelay[0]->couponDesc, "");
    EXPECT_EQ(model->timelyAmount, "");

    // The same model is filled a second time. A reply without the list has to empty it, or the
    // coupon from the previous reply would stay on show.
    model->toSelf(Json::object());
    EXPECT_TRUE(model->couponListDelay.empty());
}

TEST(TLMJRBookInf, MapsTypesPeriodsAndYieldsAsTheirRecords)
{
    // Three nested levels, each with its own record type: types hold periods and periods hold
    // yields. Amounts and the default marks are strings in the reply, not numbers or booleans.
    auto sample = Json::parse(R"({"packageList": [{"packageNm": "票据", "packageType": "010", "isDefault": "1",
        "periodList": [{"period": "30", "periodNm": "30天", "isDefault": "1",
            "ratioList": [{"userYield": "5.0", "userYieldNm": "5.0%", "isDefault": "1"}]}]}]})");
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMJRBookInf", sample));
}

TEST(TLMJROneSnatchTraceModel, MapsEveryStepAsAStepRecord)
{
    auto sample = Json::parse(R"({"statInfo": [{"statusDate": "2026-12-01 10:00:00", "desc": "已发货"},
        {"statusDate": "2026-12-02 09:30:00", "desc": "已签收"}]})");
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMJROneSnatchTraceModel", sample));

    // Beyond the round trip, the steps must keep the order of the reply, and filling the model
    // again from an empty object must drop both of them.
    auto model = std::make_shared<TLMJROneSnatchTraceModel>();
    model->toSelf(sample);
    ASSERT_EQ(model->statInfo.size(), 2u);
    EXPECT_EQ(model->statInfo[1]->desc, "已签收");
    model->toSelf(Json::object());
    EXPECT_TRUE(model->statInfo.empty());
}

// MARK: - Activity views

namespace {

// The height set here matters more than the one in the frame a test passes: a message view takes
// its height from the activity. The model is returned as a plain NSObject because activities of
// different classes go through the same views.
Ref<NSObject> activity(const std::string& tag, const std::string& description, double height = 60)
{
    auto model = std::make_shared<TLMP2PGaiShuActiveTitleModel>();
    model->atShortName = tag;
    model->atName = description;
    model->atColor = "#FF6D6B";
    model->fltHeight = height;
    return model;
}

// Appends whole strings because the repeated text may be a Chinese character, which takes several
// bytes in UTF-8 and so can't be given as a single char to a string constructor.
std::string repeated(const std::string& text, int times)
{
    std::string result;
    for (int index = 0; index < times; ++index)
        result += text;
    return result;
}

// A product page: it keeps the activities and the expanded flag, and answers the row as the pages do.
class RecordingActivityPage : public NSObject, public TLPJRActiveProtocol {
    TULO_OBJECT(RecordingActivityPage, NSObject)
public:
    void toSeeActiveListDelegeteWithBtn() override { ++taps; }
    // The cell hands over its container and button, and the page passes them on with its present
    // activities and flag. A test therefore changes the page's fields first and then asks the cell
    // to reload.
    void toCreatActiveListWithFromView(const Ref<UIView>& contentView, const Ref<TLBButton>& button) override
    {
        TLCJRActiveListCell::addActiveLines(contentView, button, activities, expanded);
    }

    std::vector<Ref<NSObject>> activities;
    bool expanded { false };
    int taps { 0 };
};

// Searches by class name, so the unrelated view that a test adds to the same content view isn't
// counted as a line.
std::vector<Ref<UIView>> linesOf(const TLCJRActiveListCell& cell)
{
    return UIDriver::findAllByClass(cell.contentView(), "TLCJRActiveMessageView");
}

}

TEST(TLCJRActiveMessageView, AShortTagHasItsDescriptionBesideItAndALongOneBelow)
{
    struct Case {
        const char* name;
        std::string tag;
        double tagWidth;
        CGPoint description;
    };
    // In the first two cases the tag's box is 2 points wider than its text: 15 gives 17 and 100
    // gives 102. Beside the short tag, the description starts 8 points after the box, at 15 + 17 +
    // 8 = 40; otherwise it goes back to the left margin, at y 30.
    const std::vector<Case> cases {
        { "15 points", "111", 17, { 40, 15 } },
        { "100 points", repeated("加", 10), 102, { 15, 30 } },
        { "wider than W - 80", repeated("加", 25), 242, { 15, 30 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto line = std::make_shared<TLCJRActiveMessageView>();
        line->initWithFrame(CGRect { 0, 120, 305, 0 }, activity(c.tag, "投资即送"));
        // The frame was passed with height 0; the 60 comes from the activity, while origin and
        // width stay as given.
        EXPECT_EQ(line->frame(), (CGRect { 0, 120, 305, 60 }));
        EXPECT_EQ(line->leftActive->frame(), (CGRect { 15, 16, c.tagWidth, 12 }));
        EXPECT_EQ(line->rightActive->frame().origin, c.description);
        EXPECT_EQ(line->rightActive->text(), "投资即送");
    }
}

TEST(TLCJRActiveMessageView, OnlyTheFamiliesActivitiesAreRead)
{
    // The fixed-income record is a different class from the one the activity helper builds, yet
    // its tag, colour and height must be read in the same way.
    auto fixedIncome = std::make_shared<TLMGuShouGaiShuActiveTitleModel>();
    fixedIncome->atShortName = "加息";
    fixedIncome->atColor = "not a colour";
    fixedIncome->fltHeight = 40;
    auto line = std::make_shared<TLCJRActiveMessageView>();
    line->initWithFrame(CGRect { 0, 0, 305, 0 }, fixedIncome);
    EXPECT_EQ(line->leftActive->text(), "加息");
    ASSERT_TRUE(line->leftActive->layer()->borderColor);
    // A colour the activity names badly gives the store's red tag, not a black one.
    EXPECT_EQ(*line->leftActive->layer()->borderColor, *ControlStyle::red());
    EXPECT_EQ(*line->leftActive->textColor(), *ControlStyle::red());

    // This record has a title but isn't an activity. Both labels stay empty and the passed height
    // of 30 shrinks to 0, so the line takes no room.
    auto category = std::make_shared<TLMOneWCategoryInf>();
    category->title = "手机";
    auto empty = std::make_shared<TLCJRActiveMessageView>();
    empty->initWithFrame(CGRect { 0, 0, 305, 30 }, category);
    EXPECT_EQ(empty->leftActive->text(), "");
    EXPECT_EQ(empty->rightActive->text(), "");
    EXPECT_DOUBLE_EQ(empty->frame().size.height, 0);
}

TEST(TLCJRActiveListCell, ReloadsRebuildTheLinesAndTurnTheArrow)
{
    auto page = std::make_shared<RecordingActivityPage>();
    for (int index = 0; index < 4; ++index)
        page->activities.push_back(activity("加息", "活动" + std::to_string(index), 30));
    auto cell = std::make_shared<TLCJRActiveListCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "active");
    cell->setDeleget(page);
    // A view that isn't an activity line. Reloads remove old lines from this same container, and
    // this one has to survive them.
    auto other = std::make_shared<UIView>();
    other->initWithFrame(CGRect { 0, 0, 10, 10 });
    cell->contentView()->addSubview(other);

    cell->updateActiveListFormContentviewWithSelect(false);
    EXPECT_DOUBLE_EQ(cell->imgArrow->transform().a, 1);
    // Two values change together: the page's flag decides how many lines are built, and the
    // argument of the reload turns the arrow. Its transform's a is 1 when closed and -1 when open.
    page->expanded = true;
    cell->updateActiveListFormContentviewWithSelect(true);
    EXPECT_DOUBLE_EQ(cell->imgArrow->transform().a, -1);
    auto lines = linesOf(*cell);
    ASSERT_EQ(lines.size(), 4u) << "only the second pass's lines stay";
    // Four lines of height 30 put the last at y = 3 × 30 = 90. While the button shows, lines are
    // 265 wide, 40 less than the 305 they get without it.
    EXPECT_EQ(lines[3]->frame(), (CGRect { 0, 90, 265, 30 }));
    EXPECT_EQ(other->superview(), cell->contentView());
    EXPECT_FALSE(cell->btnNum->isHidden());
    EXPECT_EQ(cell->btnNum->titleForState(UIControlState::Normal), "4个");

    page->expanded = false;
    cell->updateActiveListFormContentviewWithSelect(false);
    // Closed, the list shows two of its four activities, so the two extra lines of the open state
    // must be gone.
    EXPECT_EQ(linesOf(*cell).size(), 2u);

    // With two activities there is nothing more to unfold: the button hides and the lines take the
    // full width.
    page->activities.resize(2);
    cell->updateActiveListFormContentviewWithSelect(false);
    EXPECT_TRUE(cell->btnNum->isHidden());
    lines = linesOf(*cell);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0]->frame().size.width, 305);

    // Sends the event straight to the button, which works although it is hidden by now, and shows
    // that it reports to the page once even after several reloads.
    cell->btnNum->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(page->taps, 1);
}

// MARK: - Booking picker

namespace {

// Builds any of the three record types. The branches use if constexpr because each sets fields the
// other types don't have; an ordinary if would not compile. Lists are cleared so that a record
// starts without children until the test adds some.
template <class Entry> Ref<Entry> entry(const std::string& code, bool isDefault)
{
    auto made = std::make_shared<Entry>();
    made->isDefault = isDefault ? "1" : "0";
    if constexpr (std::is_same_v<Entry, TLMBookGoodInf>) {
        made->packageType = code;
        made->packageNm = "类型" + code;
        made->periodList.clear();
    } else if constexpr (std::is_same_v<Entry, TLMBookTimeInf>) {
        made->period = code;
        made->periodNm = code + "天";
        made->ratioList.clear();
    } else {
        made->userYield = code;
        made->userYieldNm = code + "%";
    }
    return made;
}

// Type A: period 30 with the yields 4 and 5; type B (default): periods 60, 90 (default) and 180, 90 with the
// yields 6, 7 and 8 (default) and 180 with the one yield 9.
Ref<TLMJRBookInf> bookingData()
{
    auto a = entry<TLMBookGoodInf>("A", false);
    auto thirty = entry<TLMBookTimeInf>("30", false);
    thirty->ratioList = { entry<TLMBookSYLInf>("4", false), entry<TLMBookSYLInf>("5", false) };
    a->periodList = { thirty };
    auto b = entry<TLMBookGoodInf>("B", true);
    auto sixty = entry<TLMBookTimeInf>("60", false);
    // The default here is the second yield, so a move to period 60 that simply took the first
    // entry would read 5.5 instead of 5.8 and be noticed.
    sixty->ratioList = { entry<TLMBookSYLInf>("5.5", false), entry<TLMBookSYLInf>("5.8", true) };
    auto ninety = entry<TLMBookTimeInf>("90", true);
    ninety->ratioList
        = { entry<TLMBookSYLInf>("6", false), entry<TLMBookSYLInf>("7", false), entry<TLMBookSYLInf>("8", true) };
    auto halfYear = entry<TLMBookTimeInf>("180", false);
    halfYear->ratioList = { entry<TLMBookSYLInf>("9", false) };
    b->periodList = { sixty, ninety, halfYear };
    auto data = std::make_shared<TLMJRBookInf>();
    data->packageList = { a, b };
    return data;
}

// Joins the three chosen codes and the three wheel rows into one string, so a single comparison
// catches a code that no longer matches its wheel. A missing choice reads "nil".
std::string chosen(TLCJRPickVCell& cell)
{
    return cell.strPackage().value_or("nil") + "/" + cell.strTime().value_or("nil") + "/"
        + cell.strSYL().value_or("nil") + " at " + std::to_string(cell.pickV->selectedRowInComponent(0)) + ","
        + std::to_string(cell.pickV->selectedRowInComponent(1)) + ","
        + std::to_string(cell.pickV->selectedRowInComponent(2));
}

Ref<TLCJRPickVCell> pickerCell()
{
    auto cell = std::make_shared<TLCJRPickVCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "pick");
    return cell;
}

}

TEST(TLCJRPickVCell, StartsOnTheDefaultsAndKeepsTheWheelsInTheirMiddleBand)
{
    auto cell = pickerCell();
    cell->setModBookInf(bookingData());
    EXPECT_EQ(cell->pickV->numberOfRowsInComponent(0), 200);
    // A row stands for the entry row % count, and the middle band starts at 50 × count. Types: 100
    // + 1 = 101 of 200 rows. Periods: 150 + 1 = 151. Yields: 150 + 2 = 152.
    EXPECT_EQ(chosen(*cell), "B/90/8 at 101,151,152");
    cell->pickV->layoutIfNeeded();
    auto shownType = cell->pickV->viewForRowForComponent(101, 0);
    ASSERT_TRUE(shownType);
    EXPECT_TRUE(UIDriver::findByText(shownType, "类型B"));

    // A person turns the period wheel to row 7: entry 1 of 3, moved back to the middle band.
    ASSERT_TRUE(cell->pickV->selectRowAsUser(7, 1));
    // 7 % 3 = 1 is period 90, the one already chosen, so the wheel settles on 150 + 1 = 151 and
    // the yield stays at 8.
    EXPECT_EQ(chosen(*cell), "B/90/8 at 101,151,152");
    ASSERT_TRUE(cell->pickV->selectRowAsUser(150, 1));
    // 150 % 3 = 0 is period 60. Its two yields make the band start at 100, and the default at
    // index 1 gives row 101.
    EXPECT_EQ(chosen(*cell), "B/60/5.8 at 101,150,101");

    // A one-yield period: a single row, read as its one yield.
    ASSERT_TRUE(cell->pickV->selectRowAsUser(152, 1));
    EXPECT_EQ(cell->pickV->numberOfRowsInComponent(2), 1);
    EXPECT_EQ(chosen(*cell), "B/180/9 at 101,152,0");

    // Another type moves period and yield to its defaults (none marked: the first).
    ASSERT_TRUE(cell->pickV->selectRowAsUser(100, 0));
    // 100 % 2 = 0 is type A. Its only period gets the single row 0, and its two unmarked yields
    // fall back to the first, at row 100.
    EXPECT_EQ(chosen(*cell), "A/30/4 at 100,0,100");
}

TEST(TLCJRPickVCell, NoTypesHideTheWheelsAndReadNothing)
{
    auto cell = pickerCell();
    auto data = std::make_shared<TLMJRBookInf>();
    data->packageList.clear();
    cell->setModBookInf(data);
    EXPECT_TRUE(cell->pickV->isHidden());
    // Without entries a wheel has no selected row, which reads as -1, and all three codes are
    // absent rather than empty strings.
    EXPECT_EQ(chosen(*cell), "nil/nil/nil at -1,-1,-1");

    // A type without periods leaves the other wheels empty.
    auto lone = entry<TLMBookGoodInf>("C", false);
    data->packageList = { lone };
    // The same record is set again after its list has changed. The cell must read it afresh and
    // bring the hidden wheels back; a single type sits at row 0 without repeated rows.
    cell->setModBookInf(data);
    EXPECT_FALSE(cell->pickV->isHidden());
    EXPECT_EQ(chosen(*cell), "C/nil/nil at 0,-1,-1");
}

// MARK: - Drop-down list

namespace {

// A screen that records the list's reports.
class RecordingListOwner : public SBViewController {
    TULO_OBJECT(RecordingListOwner, SBViewController)
public:
    // Holds both kinds of report in one list, so the order between them can be checked.
    std::vector<std::string> reports;
};

}

// Registers the two methods under the names the list reports to. Each handler only writes down its
// name, the second with its arguments, so a test sees what was sent and in which order.
TULO_REGISTER_CLASS(RecordingListOwner,
    TULO_METHOD("hiddenGoodTypeList",
        [](RecordingListOwner& owner, const Values&) {
            owner.reports.push_back("hiddenGoodTypeList");
            return Value();
        }),
    TULO_METHOD("categrySelectedWithIndexPath:", [](RecordingListOwner& owner, const Values& arguments) {
        owner.reports.push_back("categrySelectedWithIndexPath: " + ScreenStandIns::describe(arguments));
        return Value();
    }))

namespace {

class TLCJRMoreListTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: the owner's view and table come first, because the list is placed at
        // the bottom edge of that view with height 0 and later measures itself against the table.
        owner->view();
        owner->createTableViewWithFrame(CGRect { 0, 64, 320, 500 });
        list->initWithFrame(CGRect { 0, owner->view()->frame().size.height, 320, 0 }, owner);
        owner->view()->addSubview(list);
    }
    std::vector<Ref<NSObject>> categories(int count)
    {
        std::vector<Ref<NSObject>> items;
        for (int index = 0; index < count; ++index) {
            auto category = std::make_shared<TLMOneWCategoryInf>();
            category->title = "类" + std::to_string(index);
            items.push_back(category);
        }
        return items;
    }
    void open(int count, double y)
    {
        // Puts the list back to hidden with height 0, so that a second opening in one test starts
        // from the same state as the first.
        list->setHidden(true);
        list->setAryItems(categories(count));
        auto frame = list->frame();
        list->setFrame(CGRect { frame.origin.x, frame.origin.y, frame.size.width, 0 });
        list->showAtOriginY(y);
        // Moves the clock on so that the opening animation has ended before a test reads frames
        // and offsets.
        Clock::advance(1);
    }

    // GoogleTest builds a new fixture object for each test, so the reports, the table's offset and
    // the list's state start fresh.
    Ref<RecordingListOwner> owner { std::make_shared<RecordingListOwner>() };
    Ref<TLCJRMoreList> list { std::make_shared<TLCJRMoreList>() };
};

}

TEST_F(TLCJRMoreListTest, ThePanelIsAsTallAsItsRowsUpToTheTableLessFortyFive)
{
    struct Case {
        int items;
        double height;
        bool scrolls;
    };
    // Four items fit in a row, and the height is 40 + 28 × rows: 4 items give 68 and 9 items, in
    // three rows, 124. Sixty items would need 40 + 28 × 15 = 460, above the limit of 500 - 45 =
    // 455, so the panel stops there and scrolls.
    for (const auto& c :
        std::vector<Case> { { 0, 40, false }, { 4, 68, false }, { 9, 124, false }, { 60, 455, true } }) {
        SCOPED_TRACE(c.items);
        list->setAryItems(categories(c.items));
        EXPECT_DOUBLE_EQ(list->fltMaxH, c.height);
        EXPECT_DOUBLE_EQ(list->viewBG->frame().size.height, c.height);
        EXPECT_EQ(list->colVOneW->scrollEnabled, c.scrolls);
    }
}

TEST_F(TLCJRMoreListTest, OpensUnderTheAnchorOrScrollsItUpAndClosesBackToTheTop)
{
    auto viewHeight = owner->view()->frame().size.height;
    // A panel of 124 opened at 200 ends at 324, well above the table's bottom at 64 + 500 = 564,
    // so the table needn't scroll.
    open(9, 200);
    EXPECT_FALSE(list->isHidden());
    EXPECT_EQ(list->frame(), (CGRect { 0, 200, 320, viewHeight - 200 }));
    EXPECT_DOUBLE_EQ(list->viewMask->frame().size.height, viewHeight - 200);
    EXPECT_DOUBLE_EQ(owner->sbTableView->contentOffset().y, 0);

    // Now the panel is 455 tall and has to start at 564 - 455 = 109 to fit. The table scrolls by
    // 200 - 109 = 91, which keeps the anchor row directly above the panel.
    open(60, 200);
    EXPECT_DOUBLE_EQ(owner->sbTableView->contentOffset().y, 91) << "the anchor row moved up to 109";
    EXPECT_EQ(list->frame(), (CGRect { 0, 109, 320, viewHeight - 109 }));

    list->closeAnimation();
    // Hiding and moving back below the view are already done when the call returns; the table's
    // offset is read only after the clock has moved, since it scrolls back over time.
    EXPECT_TRUE(list->isHidden());
    EXPECT_DOUBLE_EQ(list->frame().origin.y, viewHeight);
    Clock::advance(1);
    EXPECT_DOUBLE_EQ(owner->sbTableView->contentOffset().y, 0);
}

TEST_F(TLCJRMoreListTest, AChosenItemHidesTheListThenReportsItsIndex)
{
    list->setAryItems(categories(9));
    list->collectionViewDidSelectItemAtIndexPath(*list->colVOneW, NSIndexPath::indexPathForItem(3, 0));
    // The hide report must come first, so the owner has closed the list before it acts on the
    // choice.
    EXPECT_EQ(
        owner->reports, (std::vector<std::string> { "hiddenGoodTypeList", "categrySelectedWithIndexPath: [0,3]" }));
    // Ties the reported index to what a person saw: item 3 counts from zero and shows the fourth
    // category.
    auto cell = std::dynamic_pointer_cast<TLCOneWItemColCell>(
        list->collectionViewCellForItemAtIndexPath(*list->colVOneW, NSIndexPath::indexPathForItem(3, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->labTitle->text(), "类3");
}

// MARK: - Environment table

TEST(TLComJinRongURL, EachServiceReadsItsAddressForTheEnvironmentLabel)
{
    struct Case {
        const char* label;
        std::string (*method)();
        const char* expected;
    };
    // The labels for three environments all contain 生产, yet expect different addresses, so a bare
    // search for that word isn't enough to tell them apart. Services also differ in the labels
    // they know: PRE-pre has its own hybrid address but gets the same finance address as an
    // unknown label, and some services give an empty string for SIT.
    const std::vector<Case> cases {
        { "生产-mobile.tulo.example", TLComJinRongURL::getDefaultPJUrl, "https://finance.tulo.example" },
        { "准生产-stage", TLComJinRongURL::getDefaultPJUrl, "https://finance-stage.tulo.example" },
        { "预生产-pre", TLComJinRongURL::getDefaultPJUrl, "https://finance-pre.tulo.example" },
        { "SIT-sit", TLComJinRongURL::getDefaultPJUrl, "http://finance-uat.tulo.example/mobile-finance-web" },
        { "其他", TLComJinRongURL::getDefaultPJUrl, "https://finance.tulo.example" },
        { "其他", TLComJinRongURL::getDefaultP2PUrl, "https://finance.tulo.example/" },
        { "准生产-stage", TLComJinRongURL::getDefaultJRAdUrl, "https://finance-ad.tulo.example/digital" },
        { "UAT-uat", TLComJinRongURL::getDefaultMobileChargeCMSAdUrl, "http://finance-ad-uat.tulo.example/digital" },
        { "其他", TLComJinRongURL::getDefaultMobileADUrl, "http://mobilead-uat.tulo.example/mobilead/active.ashx" },
        { "SIT-sit", TLComJinRongURL::getDefaultMobileADUrl, "http://mobilead-sit.tulo.example/mobilead/active.ashx" },
        { "SIT-sit", TLComJinRongURL::getBangZhuFanKuiUrl, "" },
        { "UAT-uat", TLComJinRongURL::getBangZhuFanKuiUrl, "http://m-uat.tulo.example/helpFeedBack.html" },
        { "SIT-sit", TLComJinRongURL::getDomainOfEnvironment, "" },
        { "PRE-pre", TLComJinRongURL::getHybridAppOfEnvironment, "https://hybrid-pre.tulo.example/mobile" },
        { "PRE-pre", TLComJinRongURL::getDefaultPJUrl, "https://finance.tulo.example" },
        { "SIT-sit", TLComJinRongURL::getHybridAppOfEnvironment, "https://hybrid-stage.tulo.example/mobile" },
        { "UAT-uat", TLComJinRongURL::getDefaultQHUrl, "http://finance-uat.tulo.example/mobile-finance-web" },
        { "UAT-uat", TLComJinRongURL::getDefaultZXKFLoginSDK, "tulo-chat-login-test" },
        { "生产-x", TLComJinRongURL::getDefaultZXKFRegestSDK, "tulo-chat-app" },
        { "UAT-uat", TLComJinRongURL::getBaifubaoURL, "https://wallet-partner.tulo.example/api/0/pay/0/wapdirect" },
        { "SIT-sit", TLComJinRongURL::getShareUrl, "https://m.tulo.example/ucenter/shareCharges?memberno=" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The methods take no arguments and read the label from the user defaults, so it has to be
        // stored before each call.
        TLBTool::setNSUserDefaultsValue(Json(c.label), "environment");
        EXPECT_EQ(c.method(), c.expected);
    }
    // The defaults outlast this test, so the label is overwritten with null to keep the last
    // case's environment from reaching whichever test runs next.
    TLBTool::setNSUserDefaultsValue(Json(), "environment");
}
