// The finance module's building blocks: the number keypad and its field, the reply models that other finance
// screens fill, the product activity views, the booking picker row, the drop-down list and the environment table.

#include "src/finance/bookings/TLMJRBookInf.h"
#include "src/finance/centre/TLJRNumInputView.h"
#include "src/finance/centre/TLJRNumTextField.h"
#include "src/finance/centre/TLMOrderFXCouponInf.h"
#include "src/finance/coupons/TLMFXCouponUsedInf.h"
#include "src/finance/crowdfunding/TLHPShowMsgModel.h"

#include "platform/testing/ReplyRoundTrip.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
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
    std::optional<bool> textField(UITextField&, NSRange range, const std::string& string) override
    {
        asked.push_back(
            "{" + std::to_string(range.location) + "," + std::to_string(range.length) + "} \"" + string + "\"");
        return allow;
    }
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

Ref<TLJRNumTextField> makeField(const Ref<RecordingForm>& form)
{
    auto field = std::make_shared<TLJRNumTextField>();
    field->initWithFrame(CGRect { 0, 0, 200, 30 }, form, "次数");
    return field;
}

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
    EXPECT_DOUBLE_EQ(keypad->fltBtnWidth, 107);
    EXPECT_DOUBLE_EQ(keypad->fltBtnHeight, 60.25);
    std::vector<std::string> titles;
    for (long long tag = 1000; tag <= 1011; ++tag) {
        auto key = std::dynamic_pointer_cast<UIButton>(UIDriver::findByTag(keypad, tag));
        ASSERT_TRUE(key);
        titles.push_back(key->titleForState(UIControlState::Normal));
    }
    EXPECT_EQ(titles, (std::vector<std::string> { "1", "2", "3", "4", "5", "6", "7", "8", "9", "删除", "0", "完成" }));
    EXPECT_EQ(UIDriver::findByTag(keypad, 1000)->frame(), (CGRect { -0.5, -0.5, 107, 60.25 }));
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
        auto form = std::make_shared<RecordingForm>();
        auto field = makeField(form);
        field->setText("1234");
        field->setSelectedRange(c.selection);
        pressKey(*field, c.key);
        EXPECT_EQ(field->text(), c.text);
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
    window->addSubview(field);

    pressKey(*field, 1011);
    EXPECT_TRUE(form->log.empty());

    ASSERT_TRUE(field->becomeFirstResponder());
    pressKey(*field, 1011);
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(form->log, (std::vector<std::string> { "should end", "did end" }));
    window->setHidden(true);
}

TEST(TLJRNumTextField, AKeyForAFieldThatHasGoneDoesNothing)
{
    auto form = std::make_shared<RecordingForm>();
    auto field = makeField(form);
    auto keypad = field->inputView;
    field.reset();
    auto key = std::dynamic_pointer_cast<UIControl>(UIDriver::findByTag(keypad, 1001));
    ASSERT_TRUE(key);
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
    model->toSelf(Json { { "couponListDelay", Json::array({ { { "other", "x" } } }) } });
    ASSERT_EQ(model->couponListDelay.size(), 1u);
    ASSERT_TRUE(model->couponListDelay[0]);
    EXPECT_EQ(model->couponListDelay[0]->couponDesc, "");
    EXPECT_EQ(model->timelyAmount, "");

    model->toSelf(Json::object());
    EXPECT_TRUE(model->couponListDelay.empty());
}

TEST(TLMJRBookInf, MapsTypesPeriodsAndYieldsAsTheirRecords)
{
    auto sample = Json::parse(R"({"packageList": [{"packageNm": "票据", "packageType": "010", "isDefault": "1",
        "periodList": [{"period": "30", "periodNm": "30天", "isDefault": "1",
            "ratioList": [{"userYield": "5.0", "userYieldNm": "5.0%", "isDefault": "1"}]}]}]})");
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMJRBookInf", sample));
}
