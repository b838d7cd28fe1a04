// Binding a bank card to the wallet: the form's rows and their input rules and countdown, the form's checks, the
// supported-bank list and the result page, against the demo store's wallet service.

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/wallet/TLCWQDTexfCell.h"
#include "src/finance/wallet/TLFBankAbleListVC.h"
#include "src/finance/wallet/TLFWQDBangCardVC.h"
#include "src/finance/wallet/TLFWQDBindCardReq.h"
#include "src/finance/wallet/TLFWQDHomeReq.h"
#include "src/finance/wallet/TLFWQDHomeVC.h"
#include "src/finance/wallet/TLFWQDResultVC.h"
#include "src/finance/wallet/TLMBankInfComMod.h"
#include "src/finance/wallet/TLMWQDHomeMod.h"
#include "src/finance/wallet/TLWQDSSMMTool.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "tests/demo/DemoStoreRun.h"
#include "tests/finance/FinanceStandIns.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A form that is never shown, for its rows.
Ref<TLFWQDBangCardVC> bareForm()
{
    // No screen is pushed and nothing is loaded, so editing is switched on by hand. The rows
    // consult this flag on the form before they take input, as the locked-form steps further down
    // show.
    auto form = std::make_shared<TLFWQDBangCardVC>();
    form->isAllowEdit = true;
    return form;
}

// The type number picks the input rule: 1 is the bank row, 2 the card number, 4 the identity
// number, 5 the phone and 6 the code. getTextContent uses the same numbers for the form's fields,
// with 3 for the holder's name.
Ref<TLCWQDTexfCell> row(const Ref<TLFWQDBangCardVC>& form, long long type)
{
    auto cell = std::make_shared<TLCWQDTexfCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "row", form);
    cell->setEnumInputType(type);
    return cell;
}

// Types the text one character at a time at the end, as a keyboard does.
void typeInto(TLCWQDTexfCell& cell, const std::string& text)
{
    // The text is read again for each character because the cell may have regrouped it. Once
    // "62220" has become "6222 0", the next digit has to go in at position 6, not 5. Positions
    // count bytes, which fits the plain digits and letters typed here.
    auto& field = *cell.texfInput;
    for (char c : text) {
        auto now = field.text();
        // False means that the cell has refused the character or has already written the text
        // itself, so adding it here would double it. True, or no answer at all, leaves the
        // insertion to the field, which this helper plays.
        if (cell.textField(field, NSRange { now.size(), 0 }, std::string(1, c)).value_or(true))
            field.setText(now + c);
    }
}

// The seconds left are shown in this button's title, so reading it is how the tests follow the
// countdown.
std::string bindTitle(TLCWQDTexfCell& cell) { return cell.btnCheck->titleForState(UIControlState::Normal); }

std::string countdownNow()
{
    // The begin time has to be written in the cell's own format, or startTimeDown could not read
    // it back. Beginning at the present moment leaves the whole duration to run.
    NSDateFormatter formatter;
    formatter.setDateFormat(TLCWQDTexfCell::countdownFormat);
    return formatter.stringFromDate(NSDate::date());
}

}

TEST(TLCWQDTexfCell, EachRowKeepsItsInputRule)
{
    auto form = bareForm();
    auto card = row(form, 2);
    // Twenty digits are typed and 19 stay. With the four spaces the finished text is 23 characters
    // long, so the limit counts digits and not the length of the text.
    typeInto(*card, "62220000111122223333");
    EXPECT_EQ(card->texfInput->text(), "6222 0000 1111 2222 333") << "19 digits in blocks; the 20th refused";
    card->texfInput->setText("");
    // Here the replacement is a whole string, as in a paste. The cell takes out the spaces, groups
    // the ten digits anew and writes the result itself, hence the false.
    EXPECT_EQ(card->textField(*card->texfInput, NSRange { 0, 0 }, "6222 0000 11"), false);
    EXPECT_EQ(card->texfInput->text(), "6222 0000 11") << "a pasted number with spaces is regrouped";
    // Position 12 is the end of the text. The whole paste is dropped, not just its letter: the 1
    // in front of the "a" does not get in either.
    card->textField(*card->texfInput, NSRange { 12, 0 }, "1a");
    EXPECT_EQ(card->texfInput->text(), "6222 0000 11") << "a pasted letter changes nothing";
    // The row looks at the form's flag on each edit, so the lock works on a row that already
    // exists, without rebuilding it.
    form->isAllowEdit = false;
    card->textField(*card->texfInput, NSRange { 12, 0 }, "1");
    EXPECT_EQ(card->texfInput->text(), "6222 0000 11") << "a locked form takes nothing";
    form->isAllowEdit = true;

    auto phone = row(form, 5);
    typeInto(*phone, "138001380001");
    EXPECT_EQ(phone->texfInput->text(), "138 0013 8000") << "3-4-4; a 12th digit refused";
    // A backspace right behind a space takes the digit before it too.
    phone->textField(*phone->texfInput, NSRange { 8, 1 }, "");
    // Before the deletion the text is "138 0013 8000" and position 8 is its second space. Taking
    // only the space away would let the grouping put it straight back, so the 3 goes too. The ten
    // digits left, 1380018000, are grouped as 3-4-3.
    EXPECT_EQ(phone->texfInput->text(), "138 0018 000");

    auto identity = row(form, 4);
    typeInto(*identity, "32010219800101123");
    // Seventeen characters are in the field and the X is aimed at position 5. The cell writes the
    // text itself and answers false, so the field does not also insert the X in the middle.
    EXPECT_EQ(identity->textField(*identity->texfInput, NSRange { 5, 0 }, "X"), false);
    EXPECT_EQ(identity->texfInput->text(), "32010219800101123X") << "the 18th goes at the end";
    typeInto(*identity, "4");
    EXPECT_EQ(identity->texfInput->text(), "32010219800101123X");
    // A deletion is left to the field: the cell answers true and the field removes the last
    // character itself.
    EXPECT_EQ(identity->textField(*identity->texfInput, NSRange { 17, 1 }, ""), true);

    auto code = row(form, 6);
    typeInto(*code, "1234567");
    EXPECT_EQ(code->texfInput->text(), "123456");
    EXPECT_EQ(code->textFieldShouldBeginEditing(*code->texfInput), true);
    // The lock is on while a code is on its way, which is just when the user has to type that
    // code. The code row therefore ignores the lock that shuts the card row.
    form->isAllowEdit = false;
    EXPECT_EQ(code->textFieldShouldBeginEditing(*code->texfInput), true) << "the code field stays open";
    EXPECT_EQ(card->textFieldShouldBeginEditing(*card->texfInput), false);

    auto bank = row(form, 1);
    // The bank is picked from a list, not typed, so this row's field takes no input and carries an
    // arrow instead.
    EXPECT_FALSE(bank->texfInput->isEnabled());
    ASSERT_TRUE(bank->imgvMore);
    // The same cell is given another type. Whatever the bank type added or switched off has to be
    // undone, or the code row would show an arrow and refuse typing.
    bank->setEnumInputType(6);
    EXPECT_FALSE(bank->imgvMore) << "a new type drops the arrow";
    EXPECT_TRUE(bank->texfInput->isEnabled());
}

TEST(TLCWQDTexfCell, TheCountdownLocksTheFormUntilItEnds)
{
    auto form = bareForm();
    auto code = row(form, 6);
    // Sixty seconds counted from now: the first tick, one second later, shows 59.
    code->startTimeDown(60, countdownNow());
    Clock::advance(1);
    EXPECT_EQ(bindTitle(*code), "59秒后重新获取");
    EXPECT_FALSE(code->btnCheck->isEnabled());
    // The tick writes the lock to the form and not just to its own button, so the other rows that
    // share the form are shut as well.
    EXPECT_FALSE(form->isAllowEdit);
    // A failed binding unlocks the form only until the next tick.
    form->isAllowEdit = true;
    // Each tick sets the lock again, so an unlock made in between lasts a second at most. Code
    // that unlocks the form during a countdown must reckon with that.
    Clock::advance(1);
    EXPECT_FALSE(form->isAllowEdit);
    // With the two single seconds before, 61 seconds have passed, one more than the countdown, so
    // the closing tick has certainly run. It restores the title and opens the form.
    Clock::advance(59);
    EXPECT_EQ(bindTitle(*code), "获取验证码");
    EXPECT_TRUE(form->isAllowEdit);

    // The same cell is started again after a countdown that has ended. With no time left it still
    // needs one tick to finish, and that tick must open the form and enable the button.
    code->startTimeDown(0, countdownNow());
    Clock::advance(1);
    EXPECT_TRUE(form->isAllowEdit) << "leftSec 0 ends at the first tick";
    EXPECT_TRUE(code->btnCheck->isEnabled());

    for (const char* begin : { "", "2016-01-02", "not a time" }) {
        SCOPED_TRACE(begin);
        // When the begin time does not fit the format, the five seconds run from the call itself.
        // After 3 seconds 2 are left, and after 6 the countdown is over. Without such a fallback
        // the form could stay locked.
        code->startTimeDown(5, begin);
        Clock::advance(3);
        EXPECT_EQ(bindTitle(*code), "2秒后重新获取");
        Clock::advance(3);
        EXPECT_TRUE(form->isAllowEdit) << "an unreadable begin time still ends";
    }
}

TEST(TLFWQDBangCardVC, TheFieldCheckNamesTheFirstFault)
{
    auto form = bareForm();
    auto bank = std::make_shared<TLMBankCardInfMod>();
    bank->bankType = "010";
    // Each change is made to the same form and stays for the cases that follow, so the order of
    // the list matters. The message is the one expected once the change is in; no value means that
    // all checks pass.
    struct Case {
        const char* name;
        std::function<void()> change;
        std::optional<std::string> message;
    };
    // The checks run in the order bank, card number, holder's name, identity number, phone, and
    // the first one that fails gives the message. Mending one field therefore moves the message on
    // to the next: choosing a bank brings up the card number, and a card number of 19 digits
    // brings up the name.
    const std::vector<Case> cases {
        { "no bank", [] {}, "请选择银行卡类型" },
        { "bank chosen", [&] { form->modBankInf = bank; }, "请输入正确的银行卡号" },
        { "20 digits", [&] { form->strCardNo = "62220000111122223333"; }, "请输入正确的银行卡号" },
        { "19 digits", [&] { form->strCardNo = "6222000011112222333"; }, "请输入正确的持卡人姓名" },
        { "a name", [&] { form->strName = "途洛"; }, "请输入正确的身份证号" },
        { "16 digits", [&] { form->strCardID = "3201021980010112"; }, "请输入正确的身份证号" },
        { "known holder", [&] { form->isHasCertificate = true; }, "请输入正确的手机号码" },
        { "x at the end",
            [&] {
                // With a known holder the identity check was skipped although the number still had
                // 16 digits. The flag goes back to false so that the 18 characters set next are
                // really checked.
                form->isHasCertificate = false;
                // A small x as the last character counts as valid, just like the capital one typed
                // elsewhere.
                form->strCardID = "32010219800101123x";
            },
            "请输入正确的手机号码" },
        { "starts with 2", [&] { form->strPhone = "23800138000"; }, "请输入正确的手机号码" },
        { "10 digits", [&] { form->strPhone = "1380013800"; }, "请输入正确的手机号码" },
        { "a phone", [&] { form->strPhone = "13800138000"; }, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_EQ(form->checkIsAllowSendCheckCode(), c.message);
    }
    // Submitting needs the code too.
    form->getTextContent("138 0013 8000", 5);
    // The form keeps the bare digits. The spaces belong to the display, and a phone stored with
    // them would not be the 11 digits the check asks for.
    EXPECT_EQ(form->strPhone, "13800138000");
    EXPECT_FALSE(form->isAllowTiJiao);
    // Each call to getTextContent works out anew whether the form may be submitted. The fields set
    // directly in the cases above count too, so the code is the last thing that was lacking.
    form->getTextContent("246135", 6);
    EXPECT_TRUE(form->isAllowTiJiao);
}

namespace {

class WalletBindTest : public DemoStoreRunTest {
protected:
    // The base set-up comes first because the demo store and the login used below belong to it;
    // TearDown goes in the opposite order.
    void SetUp() override
    {
        DemoStoreRunTest::SetUp();
        FinanceStandIns::registerNeighbours();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        nav->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(nav);
        // A failed assertion here ends SetUp, and the test body is then not run, so no test goes
        // on without a login.
        ASSERT_TRUE(logIn("tulo_fresh"));
        // These are objects shared by the whole program. What is written to them here outlives the
        // test until TearDown takes it back.
        TLFUserInfo::shared()->profileID = "D100000002";
        TLFBaseUserInfo::shared()->isLogined = true;
        // The gesture lock was passed.
        TLWQDSSMMTool::shareWQDTool()->isHasValidSYMM = true;
    }
    void TearDown() override
    {
        window->setHidden(true);
        // Left set, this flag would let the next test past the gesture lock, and the ID and login
        // flag below would make it start as a logged-in member.
        TLWQDSSMMTool::shareWQDTool()->isHasValidSYMM = false;
        TLFUserInfo::shared()->profileID.clear();
        TLFBaseUserInfo::shared()->isLogined = false;
        DemoStoreRunTest::TearDown();
    }
    static void settle(double seconds = 0.5)
    {
        // Time moves first and the replies are awaited afterwards, so a request sent by a timer
        // during that time is answered before the helper returns.
        Clock::advance(seconds);
        TestSupport::settleNetwork();
    }
    // The form with a bank chosen from the list and every field typed.
    Ref<TLFWQDBangCardVC> filledForm()
    {
        auto form = std::make_shared<TLFWQDBangCardVC>();
        form->isFirstBind = true;
        nav->pushViewController(form, false);
        settle();
        // A tap on the bank row, the first row of the first section, opens the list on top of the
        // form.
        form->tableViewDidSelectRowAtIndexPath(*form->sbTableView, NSIndexPath::indexPathForRow(0, 0));
        settle();
        auto list = std::dynamic_pointer_cast<TLFBankAbleListVC>(nav->topViewController());
        // The ASSERT macros cannot be used in a function that returns a value. If the list did not
        // open, the form goes back without a bank, and the caller's own check of modBankInf stops
        // the test.
        EXPECT_TRUE(list);
        if (!list)
            return form;
        // The second bank of the list is chosen. The list closes itself and hands the bank to the
        // form, which is then on top again.
        list->tableViewDidSelectRowAtIndexPath(*list->sbTableView, NSIndexPath::indexPathForRow(1, 0));
        settle();
        // The texts are passed as the rows display them, spaces included, because removing the
        // spaces is the form's work.
        form->getTextContent("6222 0000 1111 2222 333", 2);
        form->getTextContent("途洛", 3);
        form->getTextContent("32010219800101123X", 4);
        form->getTextContent("138 0013 8000", 5);
        return form;
    }

    // The test framework builds a new fixture for each test, so window and stack are fresh each
    // time, unlike the shared objects set in SetUp.
    Ref<UIWindow> window { std::make_shared<UIWindow>() };
    Ref<SBNavigationController> nav { std::make_shared<SBNavigationController>() };
};

}

TEST_F(WalletBindTest, TheBankListPagesAndHandsBackTheBankWithItsCodes)
{
    auto list = std::make_shared<TLFBankAbleListVC>();
    Ref<TLMBankCardInfMod> chosen;
    list->BlockBankSelected = [&](const Ref<TLMBankCardInfMod>& bank) { chosen = bank; };
    nav->pushViewController(std::make_shared<SBViewController>(), false);
    nav->pushViewController(list, false);
    settle();
    // Five banks are fewer than the 20 that one page can hold, so the list knows that no further
    // page follows and the footer offers none.
    ASSERT_EQ(list->maryBanks.size(), 5u);
    EXPECT_FALSE(list->sbTableView->pullUpView->hasMore()) << "one page";
    auto noLimit = std::dynamic_pointer_cast<TLCBankAbleCell>(
        list->tableViewCellForRowAtIndexPath(*list->sbTableView, NSIndexPath::indexPathForRow(3, 0)));
    EXPECT_EQ(noLimit->labBankName->text(), "山城银行");
    EXPECT_EQ(noLimit->labLimit->text(), "");

    // A later page that fails steps the page back.
    list->didBeginLoadData(*list->sbTableView->pullUpView);
    // The store goes away while the request for page 2 is still open, which makes that request
    // fail. The page number must fall back from 2 to 1, or the next pull would ask for page 3 and
    // page 2 would be lost.
    store.reset();
    settle();
    EXPECT_EQ(list->intCurrentPage, 1);
}

TEST_F(WalletBindTest, ACodeLocksTheFormAndOneBindingOpensTheWallet)
{
    auto form = filledForm();
    ASSERT_TRUE(form->modBankInf);
    EXPECT_EQ(form->modBankInf->bankName, "江南银行");
    EXPECT_EQ(form->modBankInf->strFundCode, "F0001");
    EXPECT_EQ(form->rowAt(0, 0)->texfInput->text(), "江南银行");
    EXPECT_FALSE(form->isHasCertificate) << "the fresh member's holder is not known";

    UIControl sender;
    // Before any code: "请先获取验证码" and nothing sent.
    store->takeReceivedLines();
    // The record was emptied just above, so whatever it holds after the tap was sent by the tap.
    // All fields but the code are filled, which leaves the missing code as the one reason to
    // refuse.
    form->btnFinalSureClick(sender);
    settle();
    // The request object is not even created, so the refusal comes before anything is prepared for
    // sending.
    EXPECT_FALSE(form->reqBindCard);
    EXPECT_TRUE(store->takeReceivedLines().empty());

    form->btnCheckCodeClick(sender);
    settle();
    // The lock already holds once the reply to the code request is in.
    EXPECT_FALSE(form->isAllowEdit);
    Clock::advance(1);
    EXPECT_EQ(bindTitle(*form->rowAt(2, 1)), "59秒后重新获取");
    // The bank row is shut while the code counts down.
    form->tableViewDidSelectRowAtIndexPath(*form->sbTableView, NSIndexPath::indexPathForRow(0, 0));
    settle();
    // The tap on the bank row opened nothing. A bank changed now would no longer match the one the
    // code was asked for.
    EXPECT_EQ(nav->topViewController(), form);

    form->getTextContent("000000", 6);
    form->btnFinalSureClick(sender);
    // The refusal is awaited with the clock held: the countdown's next tick locks the form again, and on a busy
    // machine that tick could otherwise come after the reply.
    TestSupport::settleNetwork();
    EXPECT_TRUE(form->isAllowEdit) << "a refused binding unlocks the form";
    EXPECT_EQ(nav->topViewController(), form);

    // The valid code comes from the settings, so it stays in step with what the demo store
    // accepts.
    form->getTextContent(NSBundle::mainBundle()->setting("DemoStore.walletBindCode").get<std::string>(), 6);
    store->takeReceivedLines();
    // Both taps come before any reply has been handled. The second one has to notice that a
    // binding is already under way.
    form->btnFinalSureClick(sender);
    form->btnFinalSureClick(sender);
    settle();
    auto bindings = TestSupport::entriesStartingWith(
        store->takeReceivedLines(), "POST mobile.tulo.example/mobile/profile/richTreasure/fastBindingBank.jsp");
    EXPECT_EQ(bindings.size(), 1u) << "one binding however often submit is tapped";
    auto result = std::dynamic_pointer_cast<TLFWQDResultVC>(nav->topViewController());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->strNavTitle, "绑定成功");
    // The ending shown is the last four digits of the card: 6222000011112222333 gives 2333. The
    // bank's name comes from the bank chosen in the list.
    EXPECT_EQ(result->strShowTitle, "恭喜，您的江南银行卡（尾号2333）绑定成功");
    EXPECT_EQ(result->enumSuccessType, 0);
    // The wallet is open now, with the new card.
    bool open = false;
    // The state is only read here. Waiting for the result screen first matters, since the binding
    // has been carried out by the store when its answer arrives.
    store->changeState([&](DemoState& state) {
        open = state.section("financeWallet")["wallets"]["tulo_fresh"].value("isOpen", "") == "Y";
    });
    EXPECT_TRUE(open);
}

TEST(TLFWQDResultVC, EachKindHasItsTitleAndButtons)
{
    struct Case {
        long long kind;
        const char* title;
        std::vector<const char*> buttons;
    };
    for (const auto& c :
        std::vector<Case> { { 0, "绑定成功", { "立即赚钱" } }, { 1, "存入成功", { "查看交易明细", "我的稳钱袋" } },
            { 2, "取现成功", { "查看交易明细", "我的稳钱袋" } } }) {
        SCOPED_TRACE(c.kind);
        auto result = std::make_shared<TLFWQDResultVC>();
        // The title is set first and the kind second, because the kind's setter replaces the title
        // for 1 and 2. In the opposite order all three screens would be headed as a binding.
        result->setStrNavTitle("绑定成功");
        result->setEnumSuccessType(c.kind);
        result->strShowTitle = "第一行";
        // Asking for the view builds it, and the table used below exists only after that.
        result->view();
        EXPECT_EQ(result->strNavTitle, c.title);
        EXPECT_FALSE(result->isSupportShouShiBack);
        auto footer = result->tableViewViewForFooterInSection(*result->sbTableView, 0);
        for (const char* button : c.buttons)
            EXPECT_TRUE(UIDriver::findByText(footer, button)) << button;
        // The names alone would not reveal a surplus button, so the number of buttons has to match
        // too.
        EXPECT_EQ(UIDriver::findAllByClass(footer, "TLBButton").size(), c.buttons.size());
        // An empty second line still counts in the height.
        EXPECT_GT(TLCWQDResultCell::getHeightWithContent(result), 33 + 16 + 13 + 33);
    }
}

namespace {

class WalletHomeTest : public WalletBindTest {
protected:
    Ref<TLFWQDHomeVC> openHome(const char* user, const char* profileID)
    {
        // This login replaces the one from SetUp, and the profile ID has to change with it so that
        // both name the same member.
        EXPECT_TRUE(logIn(user));
        TLFUserInfo::shared()->profileID = profileID;
        auto home = std::make_shared<TLFWQDHomeVC>();
        nav->pushViewController(home, false);
        settle();
        return home;
    }
    long homeCalls()
    {
        // Reading the record also empties it. The result is therefore the number of calls since
        // the last reading, and a call whose result is ignored serves to start counting from zero.
        return static_cast<long>(TestSupport::entriesStartingWith(
            store->takeReceivedLines(), "POST mobile.tulo.example/mobile/profile/richTreasure/myRichAccount.jsp")
                                     .size());
    }
    static double rowHeight(TLFWQDHomeVC& home, long row)
    {
        // The height comes back as an optional and is taken out unchecked, so this helper is for
        // rows that do have a height of their own.
        return *home.tableViewHeightForRowAtIndexPath(*home.sbTableView, NSIndexPath::indexPathForRow(row, 0));
    }
};

}

TEST_F(WalletHomeTest, AnOpenWalletShowsItsEarningsWithoutTheNewcomerBannerAndOneBottomBar)
{
    auto home = openHome("tulo_demo", "D100000001");
    ASSERT_TRUE(home->sbTableView);
    EXPECT_TRUE(home->isOpen());
    EXPECT_EQ(home->strPageName, "稳钱袋:首页:已开户");
    // Frozen: what its two open bookings keep reserved, 3000.00 and 5000.00 less the 2000.00 invested.
    EXPECT_DOUBLE_EQ(rowHeight(*home, 0), 222);
    auto earnings = std::dynamic_pointer_cast<TLCWQDSYCell>(
        home->tableViewCellForRowAtIndexPath(*home->sbTableView, NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(earnings && earnings->labFreeze);
    EXPECT_EQ(earnings->labFreeze->text(), "冻结金额:6000.00元");
    EXPECT_EQ(earnings->labAvailable->text(), "可用金额:12345.67元");
    for (const char* frozen : { "0.00", "", "abc" }) {
        // The amount is changed in the reply already held, without a new request. The row works
        // out its height at each call: 222 with the frozen line, 170 when the amount is zero or is
        // no number.
        home->reqWQDHome->modWQDHome->frozenAmount = frozen;
        EXPECT_DOUBLE_EQ(rowHeight(*home, 0), 170) << frozen;
    }

    EXPECT_FALSE(home->sbTableView->tableHeaderView()) << "no newcomer banner for a member with a wallet";
    UIControl sender;

    // Each reply lays out the bottom bar. After two more loads there must still be one bar, so an
    // earlier one is replaced and not covered by another.
    home->didBeginLoadData(*home->sbTableView->pullDownView);
    settle();
    home->didBeginLoadData(*home->sbTableView->pullDownView);
    settle();
    EXPECT_EQ(UIDriver::findAllByClass(home->view(), "TLCWQDBottomView").size(), 1u);
    EXPECT_TRUE(UIDriver::findByText(home->viewBottom, "存入"));

    // The demo member's holder is known to the wallet: the bind form takes any identity number.
    home->btnKaiHuClick(sender);
    settle();
    auto bind = std::dynamic_pointer_cast<TLFWQDBangCardVC>(nav->topViewController());
    ASSERT_TRUE(bind);
    // This flag makes the form's check skip the identity number, as the "known holder" case of the
    // field check shows.
    EXPECT_TRUE(bind->isHasCertificate);
    EXPECT_EQ(bind->strName, "途洛");
    nav->popViewControllerAnimated(false);
    settle();

    // Each return to the foreground checks the lock once and loads once.
    TLWQDSSMMTool::shareWQDTool()->isHasValidSYMM = true;
    // The return from the bind form loads the home as well, so the record is emptied before the
    // three notifications are counted. The lock was marked as passed so that no lock screen comes
    // up in between.
    homeCalls();
    for (int i = 0; i < 3; ++i)
        NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive");
    settle();
    EXPECT_EQ(homeCalls(), 3);
}

TEST_F(WalletHomeTest, WithoutAWalletTheHeadlineAndTheInvitationToOpen)
{
    auto home = openHome("tulo_fresh", "D100000002");
    EXPECT_FALSE(home->isOpen());
    EXPECT_DOUBLE_EQ(rowHeight(*home, 0), 185);
    // The newcomer banner: closed, it stays closed until the next reply brings it back.
    ASSERT_TRUE(home->sbTableView->tableHeaderView());
    UIControl close;
    // Closing removes the banner from the table and is not remembered beyond the next load.
    home->btnCloseAdViews(close);
    EXPECT_FALSE(home->sbTableView->tableHeaderView());
    home->didBeginLoadData(*home->sbTableView->pullDownView);
    settle();
    EXPECT_TRUE(home->sbTableView->tableHeaderView()) << "the next reply brings the banner back";
    EXPECT_TRUE(UIDriver::findByText(home->viewBottom, "开始赚钱"));
    EXPECT_FALSE(UIDriver::findByText(home->viewBottom, "存入"));
    auto earnings = std::dynamic_pointer_cast<TLCWQDSYCell>(
        home->tableViewCellForRowAtIndexPath(*home->sbTableView, NSIndexPath::indexPathForRow(0, 0)));
    EXPECT_EQ(earnings->labSYTitle->text(), "稳钱袋超活期利息");
    EXPECT_EQ(earnings->labLX->attributedText()->string(), "10倍");

    auto table = std::make_shared<UITableView>();
    for (auto [height, chart] : std::vector<std::pair<double, double>> { { 400, 350 }, { 600, 430 } }) {
        // The chart's height depends on the table handed in, not on the home's own table, so a
        // bare table is enough: a height of 400 gives 350 and a height of 600 gives 430.
        table->initWithFrame(CGRect { 0, 0, 320, height });
        EXPECT_DOUBLE_EQ(*home->tableViewHeightForRowAtIndexPath(*table, NSIndexPath::indexPathForRow(1, 0)), chart);
    }
    auto charts = std::dynamic_pointer_cast<TLCWQDSYMapCell>(
        home->tableViewCellForRowAtIndexPath(*home->sbTableView, NSIndexPath::indexPathForRow(1, 0)));
    ASSERT_TRUE(charts);
    // The charts are web pages. Passing by the caches makes sure that a figure from an earlier
    // load is not shown as the current one.
    EXPECT_EQ(charts->webVSeven->request().cachePolicy, NSURLRequestCachePolicy::ReloadIgnoringLocalAndRemoteCacheData);
    EXPECT_DOUBLE_EQ(charts->webVSeven->request().timeoutInterval, 30);
    UIControl sender;
    charts->btnSevenMapClick(sender);
    EXPECT_FALSE(charts->webVSeven->isHidden()) << "the selected tab changes nothing";
    // The two charts share one place, so showing one has to hide the other.
    charts->btnMillonMapClick(sender);
    EXPECT_TRUE(charts->webVSeven->isHidden());
    EXPECT_FALSE(charts->webVMillon->isHidden());

    home->btnKaiHuClick(sender);
    settle();
    auto bind = std::dynamic_pointer_cast<TLFWQDBangCardVC>(nav->topViewController());
    ASSERT_TRUE(bind);
    EXPECT_TRUE(bind->isFirstBind);
    // The bind form receives the home's page name as its referrer, and that name tells whether the
    // member had a wallet.
    EXPECT_EQ(bind->prop27, "稳钱袋:首页:未开户");
}

TEST_F(WalletHomeTest, BackFromAScreenThatMovedMoneyOrBoundACardTheHomeShowsWhatChanged)
{
    auto home = openHome("tulo_fresh", "D100000002");
    ASSERT_TRUE(UIDriver::findByText(home->viewBottom, "开始赚钱"));
    UIControl sender;
    home->btnKaiHuClick(sender);
    settle();
    // There has to be a screen in front, or the pop further down would not be a return to the
    // home.
    ASSERT_NE(nav->topViewController(), home);
    // The first card is bound while the form is in front.
    store->changeState(
        [](DemoState& state) { state.section("financeWallet")["wallets"]["tulo_fresh"]["isOpen"] = "Y"; });
    homeCalls();
    // The wallet was opened directly in the store's state, so nothing told the home about it. It
    // can learn of the change only by loading again when it reappears.
    nav->popViewControllerAnimated(false);
    settle();
    EXPECT_EQ(homeCalls(), 1) << "the return asks for the home once";
    EXPECT_TRUE(home->isOpen());
    EXPECT_FALSE(UIDriver::findByText(home->viewBottom, "开始赚钱")) << "no second invitation to bind";
    EXPECT_TRUE(UIDriver::findByText(home->viewBottom, "存入"));
    EXPECT_EQ(UIDriver::findAllByClass(home->view(), "TLCWQDBottomView").size(), 1u);
}

TEST_F(WalletBindTest, APullUpWhileABankPageIsOnItsWayAsksForNothing)
{
    store->takeReceivedLines();
    auto list = std::make_shared<TLFBankAbleListVC>();
    nav->pushViewController(list, false);
    // The footer has to exist before the first reply, because the first pull is made while that
    // reply is still awaited.
    ASSERT_TRUE(list->sbTableView && list->sbTableView->pullUpView);
    // The first page has not arrived yet.
    list->didBeginLoadData(*list->sbTableView->pullUpView);
    // The early pull is dropped and not kept for later: once page 1 has arrived, no further
    // request follows until the next pull.
    settle();
    list->didBeginLoadData(*list->sbTableView->pullUpView);
    settle();
    auto sent = TestSupport::entriesStartingWith(store->takeReceivedLines(),
        std::string("POST mobile.tulo.example/mobile/profile/richTreasure/availableBankListV2.jsp"));
    // Three occasions to load led to two requests: the opening one for page 1 and the second pull
    // for page 2. Had the early pull been counted, the page numbers would have moved on too far.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[0].find("\"currentPage\":\"1\""), std::string::npos) << sent[0];
    EXPECT_NE(sent[1].find("\"currentPage\":\"2\""), std::string::npos) << sent[1];
    EXPECT_FALSE(list->sbTableView->pullUpView->isLoading()) << "the footer stops";
}
