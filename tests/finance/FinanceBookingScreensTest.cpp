// The booking screens against the demo store's finance service: the featured page's booking cell and its rolling
// digits, the booking form with its check and submit, my bookings with its filter and cancel, and the detail.

#include "demo/store/routes/FinanceRoutes.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/bookings/TLCJRBookFilterSheetView.h"
#include "src/finance/bookings/TLCJRBookInfCell.h"
#include "src/finance/bookings/TLCJRBookOrderDetailCells.h"
#include "src/finance/bookings/TLCJRBookOrderListCell.h"
#include "src/finance/bookings/TLCJRBookSuccessOrderCell.h"
#include "src/finance/bookings/TLCJRBookTexfCell.h"
#include "src/finance/bookings/TLCScrollLabel.h"
#include "src/finance/bookings/TLFJRBookFillOrderVC.h"
#include "src/finance/bookings/TLFJRBookOrderDetailVC.h"
#include "src/finance/bookings/TLFJRBookOrderListVC.h"
#include "src/finance/bookings/TLJRBookCancelFlow.h"
#include "src/finance/bookings/TLMJRBookInf.h"
#include "src/finance/bookings/TLMJRBookOrder.h"
#include "src/finance/bookings/TLMJRBookResultDB.h"
#include "src/finance/bookings/TLMJRBookSubmit.h"
#include "src/finance/bookings/TLMJRBookedInf.h"
#include "src/finance/bookings/TLRJRBookFillOrder.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLFJRPaySuccessVC.h"
#include "src/finance/wallet/TLCWQDPassWordView.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLCActionSheet.h"
#include "tests/finance/FinanceBookingRun.h"

#include "platform/core/Clock.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CATextLayer.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A layer that is not a CATextLayer, or a null one, answers an empty string, so a wrong layer type
// shows as a failed comparison of texts instead of a crash.
std::string textOfLayer(const Ref<CALayer>& layer)
{
    auto text = std::dynamic_pointer_cast<CATextLayer>(layer);
    return text ? text->string : std::string();
}

// The texts of one rolling position, top to bottom.
std::vector<std::string> facesOf(const Ref<CALayer>& column)
{
    std::vector<std::string> faces;
    // A tile is either the text layer itself or a layer that carries the text as its first
    // sublayer. Where there are sublayers only the first is read, so both kinds of tile end up as
    // one string each.
    for (const auto& tile : column->sublayers())
        faces.push_back(tile->sublayers().empty() ? textOfLayer(tile) : textOfLayer(tile->sublayers()[0]));
    return faces;
}

}

// The number is split into one layer per position, commas included: "8,800,000" gives nine
// columns. The test reads the columns, their roll animations and the label's width, first with
// room to spare and then with too little.
TEST(TLCScrollLabel, EveryDigitRollsFromZeroAndTheNumberSettlesFromTheRight)
{
    auto label = std::make_shared<TLCScrollLabel>();
    // The frame starts with no width, so the width checked further down is the one the label gives
    // itself from its text. It comes to 161, below the 300 allowed, so nothing is cut here.
    label->initWithFrame(CGRect { 0, 0, 0, 25 });
    label->setFltMaxW(300);
    label->setStrNum(TLCJRBookInfCell::strSeperateNum("8800000"));
    ASSERT_EQ(label->maryLayer.size(), 9u);
    // A digit's column holds eleven faces: the digit to settle on at the top, then 9 down to 0. A
    // comma has a single face.
    EXPECT_EQ(facesOf(label->maryLayer[0]),
        (std::vector<std::string> { "8", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0" }));
    EXPECT_EQ(facesOf(label->maryLayer[1]), std::vector<std::string> { "," });
    EXPECT_EQ(label->frame().size.width, 18 * 8 + 17);
    std::vector<float> repeats;
    for (const auto& column : label->maryLayer) {
        auto roll = std::dynamic_pointer_cast<CABasicAnimation>(column->animationForKey(TLCScrollLabel::animationKey));
        ASSERT_TRUE(roll);
        EXPECT_EQ(roll->keyPath, "sublayerTransform.translation.y");
        // The eleven faces tell a digit from a comma here. A digit starts its roll shifted by
        // -255, while a comma starts at 0 and so has no shift to roll back from.
        EXPECT_DOUBLE_EQ(roll->fromValue.json()->get<double>(), facesOf(column).size() == 11 ? -255 : 0);
        repeats.push_back(roll->repeatCount);
    }
    // The count falls by one for each position from left to right, commas counted too, so the
    // rightmost column has the fewest rounds to go and the leftmost the most.
    EXPECT_EQ(repeats, (std::vector<float> { 9, 8, 7, 6, 5, 4, 3, 2, 1 }));

    // Rebuilt on each text: a long number ends in "..." where the room ends and takes exactly the room.
    label->setFltMaxW(18 * 3 + 35);
    // The room is now 89. Eight digits do not fit, so three digits stay and a fourth position
    // holds the dots; the label then takes all 89, not just the width of what it kept.
    label->setStrNum("12345678");
    ASSERT_EQ(label->maryLayer.size(), 4u);
    EXPECT_EQ(facesOf(label->maryLayer[3]), std::vector<std::string> { "..." });
    EXPECT_EQ(label->frame().size.width, 18 * 3 + 35);
    EXPECT_EQ(label->layer()->sublayers().size(), 4u) << "the earlier positions are gone";

    // An empty text must leave no position behind, neither an old digit nor the dots of the cut
    // number.
    label->setStrNum("");
    EXPECT_TRUE(label->maryLayer.empty());
}

TEST(TLCJRBookInfCell, ThousandsCommasAndTheLineCentred)
{
    // The lengths sit around the places where a comma begins: up to three digits get none, four
    // get one, and seven get two. "880000" covers a length that divides by three, where a comma
    // must not appear in front of the first digit.
    const std::vector<std::pair<std::string, std::string>> cases { { "", "" }, { "8", "8" }, { "880", "880" },
        { "8800", "8,800" }, { "880000", "880,000" }, { "8800000", "8,800,000" } };
    for (const auto& [text, separated] : cases)
        EXPECT_EQ(TLCJRBookInfCell::strSeperateNum(text), separated) << text;

    auto cell = std::make_shared<TLCJRBookInfCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "bookLiCaiInfIdentify", nullptr);
    auto booked = std::make_shared<TLMJRBookedInf>();
    booked->orderAmountTitle = "已预约金额";
    booked->orderAmount = "8800000";
    booked->orderAmountUnit = "元";
    // The frames are read only after the booking is set, because the number's width, and with it
    // the place of the unit and of the whole line, depends on the amount.
    cell->setModBook(booked);
    auto title = cell->labTitle->frame();
    auto number = cell->slabNum->frame();
    auto unit = cell->labJEUnit->frame();
    EXPECT_DOUBLE_EQ(number.origin.x, CGRectGetMaxX(title) + 5);
    EXPECT_DOUBLE_EQ(unit.origin.x, CGRectGetMaxX(number) + 5);
    // The middle of the line is the title's left edge plus half the distance to the unit's right
    // edge. It must fall on the middle of the screen; the small tolerance absorbs the rounding of
    // the sum and the halving.
    EXPECT_NEAR(title.origin.x + (CGRectGetMaxX(unit) - title.origin.x) / 2, financeScreenWidth() / 2, 1e-9);
    EXPECT_EQ(cell->slabNum->strNum, "8,800,000");
}

TEST(TLCJRBookTexfCell, PlaceholdersByTheLimitsGiven)
{
    // Each row holds the lower limit, the limit for one booking and the placeholder expected. The
    // comma joins the two parts only when both are there, so a missing limit leaves no stray
    // comma, and two missing limits leave the placeholder empty.
    const std::vector<std::vector<std::string>> cases { { "1000元", "50万", "1000元起，单笔限额50万" },
        { "1000元", "", "1000元起" }, { "", "50万", "单笔限额50万" }, { "", "", "" } };
    for (const auto& row : cases)
        EXPECT_EQ(TLCJRBookTexfCell::placeholderFor(row[0], row[1]), row[2]) << row[0] << "|" << row[1];
}

TEST(TLCJRBookSuccessOrderCell, ALineTakesTheHeightItWrapsToPlusTwenty)
{
    auto cell = std::make_shared<TLCJRBookSuccessOrderCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLJRBookSuccessOrderCell");
    auto font = UIFont::fontWithName("Arial", 12);
    auto grey = UIColor::colorWithWhite(0.6, 1);
    cell->setLabelTextWith("预约期限：30天", font, grey);
    // The label starts 30 in and is 60 narrower than the screen, which leaves 30 on both sides.
    // One line takes the font's line height rounded up, plus 20.
    EXPECT_EQ(
        cell->labText->frame(), (CGRect { 30, 0, financeScreenWidth() - 60, std::ceil(font->lineHeight()) + 20 }));
    // Where the text breaks depends on the font's measures, so only a lower bound is checked: at
    // least two lines plus the 20. The line count of 0 is what lets a UIKit label wrap without a
    // limit.
    cell->setLabelTextWith(std::string(40, '8') + "预约金额已从稳钱袋冻结，产品上线后自动投资", font, grey);
    EXPECT_GE(cell->labText->frame().size.height, 2 * font->lineHeight() + 20) << "wrapped onto a second line";
    EXPECT_EQ(cell->labText->numberOfLines, 0);
}

namespace {

class FinanceBookingScreensTest : public FinanceBookingRunTest {
protected:
    void SetUp() override
    {
        DemoStoreRunTest::SetUp();
        // The booking screens are the program's own here, whatever other tests recorded in their place.
        ScreenStandIns::restoreReplaced();
        ScreenStandIns::reset();
        // The root is a bare screen. The screens under test are pushed above it, so they can be
        // covered and popped back to as in the app.
        setUpWindow(std::make_shared<SBViewController>());
    }
    static void settle()
    {
        // What the clock's turn sends (a sheet's closing ends on it) is answered before the test looks.
        TestSupport::settleNetwork();
        // Half a second lets short closings finish but leaves the code's countdown running, which
        // the tests that reuse a pop-up depend on even after several calls of settle.
        Clock::advance(0.5);
        TestSupport::settleNetwork();
    }
    // The screen comes back with its first requests already answered, so a test can read its rows
    // at once. The push is not animated, and the typed pointer saves the caller a cast.
    template <class Screen> Ref<Screen> push(Ref<Screen> screen)
    {
        nav->pushViewController(screen, false);
        settle();
        return screen;
    }
    // The finance calls since the last look, as the service opened them (codes and ids masked).
    std::vector<Json> financeCalls()
    {
        // Taking the lines empties the store's record, so each call sees only what came since the
        // one before. Tests therefore also call this and drop the result, to leave earlier
        // requests out of the next comparison.
        std::vector<Json> calls;
        for (const auto& line : store->takeReceivedLines()) {
            // The marker is six characters long with its leading space, hence the offset of 6
            // below. Lines without it, or whose rest is not a JSON object, are passed over without
            // a failure.
            auto at = line.find(" json=");
            if (at == std::string::npos)
                continue;
            if (auto parsed = JsonDescription::parse(line.substr(at + 6)); parsed && parsed->is_object())
                calls.push_back(parsed->value("encReqInfo", Json()));
        }
        return calls;
    }
    static std::vector<std::string> kinds(const std::vector<Json>& calls)
    {
        std::vector<std::string> names;
        for (const auto& call : calls)
            names.push_back(call.value("reqType", std::string()));
        return names;
    }
    // Waits for replies but does not turn the clock as settle does, so a message that shows for a
    // limited time is not driven away before it is looked for.
    bool shows(const std::string& text)
    {
        TestSupport::settleNetwork();
        return UIDriver::findByText(window, text) != nullptr;
    }
    // A bar without a right button answers "(none)", which keeps it apart from a button whose
    // title is empty, as the detail of a cancelled booking has.
    static std::string rightTitle(SBViewController& screen)
    {
        auto button = screen.superNavBarView ? screen.superNavBarView->btnRight() : nullptr;
        return button ? button->titleForState(UIControlState::Normal) : std::string("(none)");
    }
    // Setting the text replaces the code typed before, so a second try needs no deleting.
    // UIDriver::typeText would add to what is there.
    static void typeCode(TLCWQDPassWordView& popUp, const std::string& code) { popUp.texfCheckCode->setText(code); }
};

}

// Follows one booking through its whole course: the form's data, the check that brings up the code
// pop-up, a missing code, a refused code, the accepted one and the success page. Each stage relies
// on the state the one before left, so the order of the steps matters.
TEST_F(FinanceBookingScreensTest, TheFormBooksOnceAndHandsTheBookingToThePaySuccessPage)
{
    logInAs("tulo_demo", "D100000001");
    auto form = push(std::make_shared<TLFJRBookFillOrderVC>());
    EXPECT_EQ(financeCalls(), (std::vector<Json> { { { "reqType", "P900000001" }, { "userNo", "***" } } }))
        << "no booking id: no yuyueId";
    ASSERT_FALSE(form->sbTableView->isHidden());
    ASSERT_TRUE(form->viewAD) << "the service's messages run in the strip";
    auto input = form->cellInput();
    ASSERT_TRUE(input);
    EXPECT_EQ(input->texfvBook->placeholder(), "100起，单笔限额1000000");
    EXPECT_FALSE(form->btnBook->isEnabled());

    ASSERT_TRUE(UIDriver::typeText(input->texfvBook, "5000").ok());
    ASSERT_TRUE(UIDriver::hideKeyboard().ok());
    EXPECT_EQ(form->strMoney, "5000");
    EXPECT_TRUE(form->btnBook->isEnabled());
    // The button needs both an amount and the ticked agreement. The second tap restores the tick,
    // without which the booking below could not begin.
    UIDriver::tap(form->btnSelected);
    EXPECT_FALSE(form->btnBook->isEnabled()) << "the agreement unticked";
    UIDriver::tap(form->btnSelected);
    ASSERT_TRUE(form->btnBook->isEnabled());

    // The tap only sends the check. The pop-up comes with the reply, so it is fetched from the
    // coordinator after settling and not before.
    UIDriver::tap(form->btnBook);
    settle();
    auto popUp = form->modBookDB->viewWQDPop;
    ASSERT_TRUE(popUp && popUp->superview());
    EXPECT_EQ(popUp->labYFJE->text(), "预约金额5000.00元");
    auto check = financeCalls();
    ASSERT_EQ(check.size(), 1u);
    EXPECT_EQ(check[0].value("type", ""), "3");
    // The amount goes out as it was typed, "5000"; the two decimals are added only for the line in
    // the pop-up.
    EXPECT_EQ(check[0].value("yuyueAmount", ""), "5000");

    // With no code typed, the tap ends in a message on the screen and no request goes out.
    UIDriver::tap(popUp->btnSure);
    EXPECT_TRUE(shows("请输入验证码"));
    EXPECT_TRUE(financeCalls().empty());

    // The demo store refuses this code and accepts "123456". The pop-up has to survive the
    // refusal, as the next try is made in the same one.
    typeCode(*popUp, "000000");
    UIDriver::tap(popUp->btnSure);
    settle();
    EXPECT_TRUE(shows("短信验证码错误"));
    EXPECT_TRUE(popUp->superview()) << "a refused code keeps the pop-up";

    // Two taps while the submit runs ask the service once.
    financeCalls();
    typeCode(*popUp, "123456");
    UIDriver::tap(popUp->btnSure);
    // No settling happens between the two taps, so the first submit is still unanswered at the
    // second. Comparing the request objects shows that it was left alone, and the single call
    // counted afterwards shows that no other was sent.
    auto running = form->reqBookSubmit;
    UIDriver::tap(popUp->btnSure);
    EXPECT_EQ(form->reqBookSubmit, running) << "the running submit is neither cancelled nor replaced";
    settle();
    EXPECT_EQ(kinds(financeCalls()), std::vector<std::string> { "P900000003" });
    auto success = std::dynamic_pointer_cast<TLFJRPaySuccessVC>(nav->topViewController());
    ASSERT_TRUE(success);
    EXPECT_EQ(success->enumVCType, TLFJRPaySuccessVC::bookingType);
    EXPECT_EQ(success->strMoney, "5000");
    EXPECT_EQ(success->prop27, TLFJRBookFillOrderVC::pageName);
    ASSERT_TRUE(success->modelBookSubmit);
    // No product was picked on the form in this test, and the model handed to the success page
    // then carries "000".
    EXPECT_EQ(success->modelBookSubmit->packageType, "000");
    EXPECT_FALSE(popUp->superview());
}

TEST_F(FinanceBookingScreensTest, ASubmitAtAWalletGateDropsThePopUpButKeepsTheCodeSent)
{
    // The deposit card list is the program's own: it is recorded in place while the test lasts.
    ScreenStandIns::replaceScreen("TLFWQDCardListVC", { "enumCardList", "prop27" });
    // The destructor puts the real screen back even when an ASSERT leaves the test body early; a
    // plain call at the end would be skipped then.
    struct Restore {
        ~Restore() { ScreenStandIns::restoreReplaced(); }
    } restore;
    logInAs("tulo_demo", "D100000001");
    auto form = push(std::make_shared<TLFJRBookFillOrderVC>());
    ASSERT_TRUE(UIDriver::typeText(form->cellInput()->texfvBook, "5000").ok());
    ASSERT_TRUE(UIDriver::hideKeyboard().ok());
    UIDriver::tap(form->btnBook);
    settle();
    auto popUp = form->modBookDB->viewWQDPop;
    ASSERT_TRUE(popUp && popUp->superview());
    // The balance went elsewhere between the code and the booking.
    store->changeState([](DemoState& state) { DemoFinance::setWalletBalance(state, "tulo_demo", "100.00"); });
    financeCalls();
    typeCode(*popUp, "123456");
    UIDriver::tap(popUp->btnSure);
    settle();
    EXPECT_FALSE(popUp->superview());
    // The alert may come later than the replies, so it is polled for. The result of the wait is
    // not used; the ASSERT after it is what fails when no alert came.
    TestSupport::runUntil([] { return topAlert() != nullptr; }, 1);
    ASSERT_TRUE(topAlert());
    EXPECT_EQ(topAlert()->message, TLMJRBookResultDB::lowBalanceMessage);
    ASSERT_TRUE(UIDriver::tapAlertButton("确认").ok());
    settle();
    // The log keeps the order: the screen is made first, then its two properties are set. The
    // second carries the booking page's name, which tells the card list where it was opened from.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFWQDCardListVC init", "TLFWQDCardListVC.enumCardList=1",
            "TLFWQDCardListVC.prop27=途洛金融:预约理财:首页" }));
    nav->popToViewController(form, false);
    settle();
    financeCalls();

    // The amount is still 5000 and the code's countdown has not run out, so the coordinator shows
    // its old pop-up again and keeps the booking id. A new check would have appeared among the
    // finance calls.
    UIDriver::tap(form->btnBook);
    settle();
    EXPECT_TRUE(popUp->superview()) << "the same amount while the countdown runs";
    EXPECT_TRUE(financeCalls().empty());
    EXPECT_FALSE(form->modBookDB->strYuYueId().empty());
}

TEST_F(FinanceBookingScreensTest, ARefreshStartsTheFormOverForTheBookingGiven)
{
    logInAs("tulo_demo", "D100000001");
    auto form = push(std::make_shared<TLFJRBookFillOrderVC>());
    auto input = form->cellInput();
    ASSERT_TRUE(input);
    ASSERT_TRUE(UIDriver::typeText(input->texfvBook, "5000").ok());
    ASSERT_TRUE(UIDriver::hideKeyboard().ok());
    UIDriver::tap(form->btnBook);
    settle();
    // The local reference keeps the old coordinator alive after the form has let go of it, so its
    // pop-up can still be examined below.
    auto oldCoordinator = form->modBookDB;
    ASSERT_TRUE(oldCoordinator->viewWQDPop && oldCoordinator->viewWQDPop->superview());
    // The form is covered by another screen so that popping back makes it appear again. The
    // refresh flag and the booking id are set while it is covered, before that return.
    nav->pushViewController(std::make_shared<SBViewController>(), false);
    financeCalls();

    form->isRefresh = true;
    form->strBookId = "YY20261201003";
    nav->popToViewController(form, false);
    settle();
    EXPECT_NE(form->modBookDB, oldCoordinator);
    // The new coordinator starts without a booking id, so the code sent for the old check is not
    // carried over to the booking now on the form.
    EXPECT_TRUE(form->modBookDB->strYuYueId().empty());
    EXPECT_FALSE(oldCoordinator->viewWQDPop->superview());
    EXPECT_EQ(form->cellInput()->texfvBook->text(), "");
    EXPECT_EQ(form->strMoney, "");
    auto calls = financeCalls();
    // A single request, now with the id given; the form's first load in this test had none to
    // send.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].value("yuyueId", ""), "YY20261201003");
    nav->pushViewController(std::make_shared<SBViewController>(), false);
    EXPECT_FALSE(form->isRefresh) << "cleared once the form is gone";
}

TEST_F(FinanceBookingScreensTest, TheAmountRowTakesWholeYuanUpToTwelveDigitsAndInvestAllTheWholeBalance)
{
    logInAs("tulo_demo", "D100000001");
    auto form = push(std::make_shared<TLFJRBookFillOrderVC>());
    auto input = form->cellInput();
    ASSERT_TRUE(input);
    auto& field = input->texfvBook;
    // The letter and the point are dropped and the digits on both sides of them stay, so "12a3.4"
    // becomes 1234.
    ASSERT_TRUE(UIDriver::typeText(field, "12a3.4").ok());
    EXPECT_EQ(field->text(), "1234");
    // Typing adds to the four digits already there. Thirteen would result, so the last one typed,
    // the 3, is refused and twelve remain.
    ASSERT_TRUE(UIDriver::typeText(field, "567890123").ok());
    EXPECT_EQ(field->text(), "123456789012");
    // At the full twelve digits deleting must still work; a limit that refused each change would
    // lock the field.
    ASSERT_TRUE(UIDriver::deleteBackward(field).ok());
    EXPECT_EQ(field->text(), "12345678901");
    ASSERT_TRUE(UIDriver::hideKeyboard().ok());

    struct Case {
        const char* balance;
        bool tickShown;
        const char* filled;
    };
    // A balance of 1234.56 fills in 1234, since the row takes whole yuan, and stays unticked;
    // 5000.00 fills in 5000 and is ticked. Both ways of writing zero hide the tick, because there
    // is nothing to invest.
    for (auto row : std::vector<Case> {
             { "1234.56", true, "1234" }, { "5000.00", true, "5000" }, { "0.00", false, "" }, { "0", false, "" } }) {
        SCOPED_TRACE(row.balance);
        auto model = std::make_shared<TLMJRBookInf>();
        model->wqdInfo = std::make_shared<TLMBookWQDInf>();
        model->wqdInfo->accountStat = "2";
        model->wqdInfo->accountDesc = "稳钱袋可用余额";
        model->wqdInfo->availableAmount = row.balance;
        model->wqdInfo->availableAmountUnit = "元";
        // The same row is given each model in turn, so a case also shows that nothing of the one
        // before stays visible.
        input->setModBook(model);
        EXPECT_EQ(input->btnAllCheck->isHidden(), !row.tickShown);
        EXPECT_EQ(input->labWQDInf->text(), std::string("稳钱袋可用余额") + row.balance + "元");
        EXPECT_EQ(input->btnCharge->titleForState(UIControlState::Normal), "充值");
        if (!row.tickShown)
            continue;
        // Emptied first, so that the amount read afterwards can only come from this tap and not
        // from typing or from an earlier case.
        input->clearAllContent();
        UIDriver::tap(input->btnAllCheck);
        EXPECT_EQ(field->text(), row.filled);
        EXPECT_EQ(form->strMoney, row.filled);
        // Ticked only when the whole-yuan amount is the balance itself.
        EXPECT_EQ(input->btnAllCheck->isSelected(), std::string(row.balance) == "5000.00");
    }
    // Clearing the row has to reach the form as well: its amount becomes empty and the booking
    // button is disabled again.
    input->clearAllContent();
    EXPECT_EQ(form->strMoney, "");
    EXPECT_FALSE(form->btnBook->isEnabled());
}

TEST_F(FinanceBookingScreensTest, TheServiceLineIsDialledOnlyWithWhatADiallerTakes)
{
    logInAs("tulo_demo", "D100000001");
    auto form = push(std::make_shared<TLFJRBookFillOrderVC>());
    // This is the wallet model held by the form's own request, so changes made here are what the
    // charge button's handler reads. It exists only once the form's data has been answered, which
    // push has waited for.
    auto wallet = form->reqBookInf->modJRBook->wqdInfo;
    wallet->accountStat = "3";
    auto application = UIApplication::sharedApplication();
    struct Case {
        const char* serviceTel;
        const char* url;
    };
    // Digits, hyphens, a plus, commas, semicolons and stars go through. In the second row the
    // words and spaces fall away, the extension's 2 follows the number directly, and "#" is
    // written as %23. The last two rows hold no digit at all, and no URL is opened for them.
    for (auto row : std::vector<Case> { { "400-820-8820", "telprompt://400-820-8820" },
             { "客服 +86 400 820 8820 转 2#", "telprompt://+8640082088202%23" },
             { "95588,,1;2*", "telprompt://95588,,1;2*" }, { "//evil.example?x=", nullptr }, { "热线", nullptr } }) {
        SCOPED_TRACE(row.serviceTel);
        wallet->serviceTel = row.serviceTel;
        // The list of opened URLs grows over the whole loop, so each row is measured against the
        // length it found.
        auto opened = application->openedURLs().size();
        form->btnWQDChargeClick(*form->btnBook);
        TestSupport::runUntil([] { return topAlert() != nullptr; }, 1);
        ASSERT_TRUE(topAlert());
        // The alert shows the service's text unchanged; only the URL is made from the filtered
        // characters.
        EXPECT_EQ(topAlert()->message, row.serviceTel);
        ASSERT_TRUE(UIDriver::tapAlertButton("呼叫").ok());
        if (row.url) {
            ASSERT_EQ(application->openedURLs().size(), opened + 1);
            EXPECT_EQ(application->openedURLs().back(), row.url);
            // The system's own question before it dials.
            ASSERT_TRUE(UIDriver::tapAlertButton("取消").ok());
        } else {
            EXPECT_EQ(application->openedURLs().size(), opened);
            EXPECT_TRUE(shows("此设备不支持拨打电话"));
        }
        // The last two rows expect the same message. Turning the clock between rows keeps a
        // message left from one from answering for the next.
        Clock::advance(2);
    }
}

TEST_F(FinanceBookingScreensTest, ACancelFromTheListUpdatesItsRowInPlace)
{
    logInAs("tulo_demo", "D100000001");
    auto list = std::make_shared<TLFJRBookOrderListVC>();
    list->prop27 = "我的途洛:我的金融";
    push(list);
    auto calls = financeCalls();
    ASSERT_EQ(kinds(calls), std::vector<std::string> { "P900000004" });
    EXPECT_EQ(calls[0].value("startIndex", ""), "1");
    EXPECT_EQ(calls[0].value("pageCount", ""), "10");
    EXPECT_FALSE(calls[0].contains("orderStat")) << "no filter chosen";
    auto& table = *list->sbTableView;
    ASSERT_EQ(list->numberOfSectionsInTableView(table), 4);
    // Asks the table for the cell it has on screen, which is what a tap needs. UITableView answers
    // null for a row out of sight, so the loop below asks the list as data source instead and
    // reaches all four sections.
    auto rowCell = [&](long section) {
        return std::dynamic_pointer_cast<TLCJRBookOrderListCell>(
            table.cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, section)));
    };
    std::vector<std::string> actions;
    for (long section = 0; section < 4; ++section) {
        auto cell = std::dynamic_pointer_cast<TLCJRBookOrderListCell>(
            list->tableViewCellForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, section)));
        actions.push_back(cell->btnCancleBook->titleForState(UIControlState::Normal));
    }
    EXPECT_EQ(actions, (std::vector<std::string> { "取消预约", "取消预约", "再次预约", "再次预约" }));
    EXPECT_EQ(rightTitle(*list), "筛选");

    UIDriver::tap(rowCell(0)->btnCancleBook);
    settle();
    calls = financeCalls();
    ASSERT_EQ(kinds(calls), std::vector<std::string> { "P900000002" });
    // A cancel begins with the same kind of check as a booking, but with the id and the amount of
    // the booking in the row.
    EXPECT_EQ(calls[0].value("type", ""), "3");
    EXPECT_EQ(calls[0].value("yuyueId", ""), "YY20261201001");
    EXPECT_EQ(calls[0].value("yuyueAmount", ""), "3000.00");
    auto popUp = list->cancelFlow->viewCancle;
    ASSERT_TRUE(popUp && popUp->superview());
    EXPECT_EQ(popUp->labYFJE->text(), "取消金额：3000.00元");
    EXPECT_EQ(popUp->strTSMessage, "验证码已发送至稳钱袋绑定手机:138****0000");

    typeCode(*popUp, "123456");
    UIDriver::tap(popUp->btnSure);
    auto running = list->cancelFlow->reqCancle;
    UIDriver::tap(popUp->btnSure);
    EXPECT_EQ(list->cancelFlow->reqCancle, running) << "the running cancel is neither cancelled nor replaced";
    settle();
    EXPECT_EQ(kinds(financeCalls()), std::vector<std::string> { "P900000006" }) << "one cancel, and no reload";
    EXPECT_FALSE(list->cancelFlow->viewCancle);
    // The cell is fetched again after the cancel, because the table may have put a new one in the
    // row's place.
    EXPECT_EQ(rowCell(0)->labOrderStateNM->text(), "已取消");
    EXPECT_EQ(rowCell(0)->btnCancleBook->titleForState(UIControlState::Normal), "");
    EXPECT_TRUE(shows("预约已取消"));
}

TEST_F(FinanceBookingScreensTest, TheRowActionFollowsTheStateAndItsFlag)
{
    struct Case {
        const char* status;
        const char* showCancel;
        const char* showMore;
        const char* action;
    };
    auto cell = std::make_shared<TLCJRBookOrderListCell>();
    cell->initWithStyle(UITableViewCellStyle::Value1, "JRBookOrderListIden");
    // States 010 and 020 look only at the cancel flag, 030 and 040 only at the flag for booking
    // again, and 050 offers nothing with both set. The third row has state 010 with only the other
    // flag set, which must not bring up an action.
    for (auto row : std::vector<Case> { { "010", "1", "0", "取消预约" }, { "020", "1", "1", "取消预约" },
             { "010", "0", "1", "" }, { "030", "0", "1", "再次预约" }, { "040", "1", "1", "再次预约" },
             { "040", "1", "0", "" }, { "050", "1", "1", "" } }) {
        SCOPED_TRACE(std::string(row.status) + row.showCancel + row.showMore);
        auto booking = std::make_shared<TLMJRBookOrderModel>();
        booking->orderStatus = row.status;
        booking->showCancelOrderButton = row.showCancel;
        booking->showOrderMoreButton = row.showMore;
        // One cell takes all the rows, as a table reuses its cells, so an empty title also proves
        // that the title before it was cleared.
        cell->updateContentViewWithModel(booking);
        EXPECT_EQ(cell->btnCancleBook->titleForState(UIControlState::Normal), row.action);
    }
}

TEST_F(FinanceBookingScreensTest, OnlyAChoiceInTheFilterReloadsAndFromThFirstPage)
{
    logInAs("tulo_demo", "D100000001");
    auto list = push(std::make_shared<TLFJRBookOrderListVC>());
    financeCalls();
    list->btnJRBookRightClick(*list->superNavBarView->btnRight());
    settle();
    auto sheet = list->viewSheetFilter;
    ASSERT_TRUE(sheet && sheet->sheetFilter->isVisible);
    EXPECT_EQ(sheet->maryOrderState.size(), 6u);
    sheet->sheetFilter->close(nullptr);
    settle();
    EXPECT_TRUE(financeCalls().empty()) << "closed without a choice";

    // Stands for a list already scrolled some pages on. Without it the start index of "1" below
    // would not show that a choice goes back to the first page.
    list->intPage = 3;
    list->btnJRBookRightClick(*list->superNavBarView->btnRight());
    settle();
    // The first sheet is still held here, so a new one cannot have the same address and the
    // comparison of pointers is reliable.
    ASSERT_NE(list->viewSheetFilter, sheet) << "a new sheet each time";
    sheet = list->viewSheetFilter;
    ASSERT_TRUE(UIDriver::selectRow(sheet->tabvActionSheet, NSIndexPath::indexPathForRow(3, 0)).ok());
    settle();
    auto calls = financeCalls();
    ASSERT_EQ(kinds(calls), std::vector<std::string> { "P900000004" });
    EXPECT_EQ(calls[0].value("orderStat", ""), "030");
    EXPECT_EQ(calls[0].value("startIndex", ""), "1");
    // Of the four bookings in the unfiltered list, one is in the state chosen.
    EXPECT_EQ(list->numberOfSectionsInTableView(*list->sbTableView), 1);
}

TEST_F(FinanceBookingScreensTest, NoBookingsShowTheEmptyPage)
{
    logInAs("tulo_fresh", "D100000002");
    auto list = push(std::make_shared<TLFJRBookOrderListVC>());
    EXPECT_EQ(list->numberOfSectionsInTableView(*list->sbTableView), 0);
    EXPECT_TRUE(shows("您还没有相关预约单"));
}

TEST_F(FinanceBookingScreensTest, TheDetailShowsEveryGroupEvenWithoutBookingRows)
{
    // The screen is never pushed and sends nothing. Its data source methods are called directly
    // with a bare table, so the groups below are all the data it has.
    auto detail = std::make_shared<TLFJRBookOrderDetailVC>();
    auto table = std::make_shared<UITableView>();
    table->initWithFrame(CGRect { 0, 0, 320, 500 }, UITableViewStyle::Grouped);
    EXPECT_EQ(detail->numberOfSectionsInTableView(*table), 0) << "nothing at all";

    // Three result groups, each a list of rows with a title and a value. The booking's own section
    // comes first and has no rows here, so group n, counted from zero, is found in section n + 1,
    // four sections in all.
    detail->maryBookResult = Json::array({ Json::array({ Json::array({ "投资产品", "稳盈票据" }) }),
        Json::array({ Json::array({ "投资产品", "" }), Json::array({ "投资金额", "2000.00元" }) }),
        Json::array({ Json::array({ "投资产品", "稳盈固收" }) }) });
    ASSERT_EQ(detail->numberOfSectionsInTableView(*table), 4);
    EXPECT_EQ(detail->tableViewNumberOfRowsInSection(*table, 0), 0);
    EXPECT_DOUBLE_EQ(detail->tableViewHeightForRowAtIndexPath(*table, NSIndexPath::indexPathForRow(0, 2)).value(), 60);
    auto last = std::dynamic_pointer_cast<TLCJRBookOrderDetailBorderCell>(
        detail->tableViewCellForRowAtIndexPath(*table, NSIndexPath::indexPathForRow(0, 3)));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->maryBorderData[0][1], "稳盈固收");
    auto second = std::dynamic_pointer_cast<TLCJRBookOrderDetailBorderCell>(
        detail->tableViewCellForRowAtIndexPath(*table, NSIndexPath::indexPathForRow(0, 2)));
    // Each group's cell holds a table of its own and is the data source for it, so the inner row
    // is asked for in the same direct way.
    auto inner = std::dynamic_pointer_cast<TLCJRBookBorderCell>(
        second->tableViewCellForRowAtIndexPath(*second->tabBookDetail, NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->labRight->text(), "--") << "an empty value";
    // The heading stands over the first result group only; the sections after it have a header
    // without text.
    EXPECT_EQ(UIDriver::visibleTexts(detail->tableViewViewForHeaderInSection(*table, 1)),
        std::vector<std::string> { " 预约结果详情：" });
    EXPECT_TRUE(UIDriver::visibleTexts(detail->tableViewViewForHeaderInSection(*table, 2)).empty());
}

TEST_F(FinanceBookingScreensTest, ACancelInTheDetailReachesTheListRowAndReloadsTheDetail)
{
    logInAs("tulo_demo", "D100000001");
    auto list = push(std::make_shared<TLFJRBookOrderListVC>());
    // Each booking has a section to itself, so section 1 is the second booking, the one whose id
    // is checked on the detail.
    ASSERT_TRUE(UIDriver::selectRow(list->sbTableView, NSIndexPath::indexPathForRow(0, 1)).ok());
    settle();
    auto detail = std::dynamic_pointer_cast<TLFJRBookOrderDetailVC>(nav->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->strYuYueId, "YY20261201002");
    EXPECT_EQ(rightTitle(*detail), "取消预约");
    EXPECT_EQ(detail->numberOfSectionsInTableView(*detail->sbTableView), 2);
    financeCalls();

    UIDriver::tap(detail->superNavBarView->btnRight());
    settle();
    auto popUp = detail->cancelFlow->viewCancle;
    ASSERT_TRUE(popUp && popUp->superview() == detail->view());
    EXPECT_EQ(popUp->labYFJE->text(), "取消金额：3000.00元");
    typeCode(*popUp, "123456");
    UIDriver::tap(popUp->btnSure);
    settle();
    // The order is the check that sends the code, the cancel, then the detail's own reload. There
    // is no list request among them.
    EXPECT_EQ(kinds(financeCalls()), (std::vector<std::string> { "P900000002", "P900000006", "P900000005" }));
    EXPECT_EQ(rightTitle(*detail), "") << "a cancelled booking offers nothing";

    nav->popViewControllerAnimated(false);
    settle();
    // The cancelled state has to show on the list's row too, which is a different screen from the
    // one the cancel was made on.
    auto row = std::dynamic_pointer_cast<TLCJRBookOrderListCell>(
        list->sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 1)));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->labOrderStateNM->text(), "已取消");
}
