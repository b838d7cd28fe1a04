// The game top-up tab: the first visit, a remembered game, the rows a platform asks for, the guest amount and when
// payment is on.

#include "src/foundation/TLBTool.h"
#include "src/topup/game/TLFMCSelectGameVC.h"
#include "src/topup/game/TLFPhoneGameChargeDetailRequest.h"
#include "src/topup/game/TLFPhoneGameChargeVC.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/topup/TopUpTestSupport.h"

#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UINavigationController.h"

namespace {

// Callers vary the id, name, price and default flag. The price sp is in hundredths, so 1999 is
// shown as 19.99; the other fields stay the same for every face value.
Json faceValue(long long cateid, const char* name, long long sp, long long isdef)
{
    return { { "cateid", cateid }, { "grtp", 2 }, { "gdfn", name }, { "sp", sp }, { "gdsc", 0 }, { "gacc", 1 },
        { "gaot", 0 }, { "isdef", isdef }, { "gruit", Json::array({ { { "ruid", 1 }, { "ruer", "1元=10元宝" } } }) } };
}

}

class TopUpGameTabTest : public TopUpTest {
protected:
    // The tab sends its requests once it is shown, so replies and the remembered game must be set
    // up before this call. It returns after settling, when the answers have been taken in.
    Ref<TLFPhoneGameChargeVC> openTab()
    {
        auto tab = std::make_shared<TLFPhoneGameChargeVC>();
        tab->fltControllerH = 500;
        navigation->pushViewController(tab, false);
        settle();
        return tab;
    }
    // Writes the id and name under the tab's own keys. Without them the tab counts as a first
    // visit and opens the game picker instead of loading a form.
    void remember(const char* id)
    {
        TLBTool::setNSUserDefaultsValue(id, TLFPhoneGameChargeVC::gameIdKey);
        TLBTool::setNSUserDefaultsValue("问道", TLFPhoneGameChargeVC::gameNameKey);
    }
    // Answers both steps of the load: the game detail with a single platform, then that platform's
    // form. The first account type has an empty name on purpose, and values may be empty for a
    // platform with nothing to sell.
    void platformReplies(const Json& values)
    {
        reply("/gamecard/v1/app/gamedetail",
            { { "gdid", 9 }, { "bdzn", "问道" },
                { "gpit", Json::array({ { { "platid", 1 }, { "gpzn", "官方" }, { "labp", "" } } }) } });
        reply("/gamecard/v1/app/platforminfo",
            { { "stgs", 3 }, { "grtit", Json::array({ 2 }) }, { "defrt", 2 },
                { "gacit",
                    Json::array({ { { "acsn", "q" }, { "acfn", "" } }, { { "acsn", "m" }, { "acfn", "手机号" } } }) },
                { "gait", Json::array({ { { "areaid", 1 }, { "gafn", "电信" }, { "gsit", Json::array() } } }) },
                { "cateit", values } });
    }
};

TEST_F(TopUpGameTabTest, AFirstVisitOpensThePickerOnceAndLeavingItShowsOnlyTheGameRow)
{
    reply("/gamecard/v1/app/gamelist", Json::array());
    auto tab = openTab();
    ASSERT_TRUE(std::dynamic_pointer_cast<TLFMCSelectGameVC>(navigation->topViewController()));
    // Leaves the picker without choosing, which brings the tab back into view. Were the picker
    // opened on every appearance, it would be on top again at the last check.
    navigation->popViewControllerAnimated(false);
    settle();
    EXPECT_EQ(tab->shownRows(), (std::vector<std::string> { "A" }));
    EXPECT_EQ(tab->strGameName, "请选择游戏");
    EXPECT_FALSE(tab->isPayAble);
    EXPECT_EQ(navigation->topViewController(), tab);
}

TEST_F(TopUpGameTabTest, ARememberedGameLoadsItsFormAndAGuestPaysThePriceTimesTheCount)
{
    remember("9");
    // The second face value carries the default flag, so a tab that simply took the first one
    // would show "10元" and fail below.
    platformReplies(Json::array({ faceValue(101, "10元", 998, 0), faceValue(102, "30元", 1999, 1) }));
    auto tab = openTab();
    EXPECT_EQ(requestsTo("/gamecard/v1/app/gamedetail").at(0).queryField("gdid"), "9");
    // The only platform is taken without asking, so its form is requested straight away, and just
    // once.
    EXPECT_EQ(requestsTo("/gamecard/v1/app/platforminfo").size(), 1u);
    // One platform: no platform row; one area without servers: "area-" and nothing to choose.
    EXPECT_EQ(tab->shownRows(), (std::vector<std::string> { "A", "C", "F", "G", "I", "J" }));
    EXPECT_TRUE(tab->isOnly);
    // The first account type is nameless and is passed over for the first one with a name.
    EXPECT_EQ(tab->strLeiXing, "手机号");
    EXPECT_EQ(tab->strMianZhi, "30元");
    // The reply gives gdsc as 0, yet the tab holds 99, so zero is not used as the number itself.
    EXPECT_EQ(tab->intGdsc, 99);
    EXPECT_EQ(tab->strJinEr, "19.99");
    tab->buyNumConfirmed("3");
    // 1999 hundredths times 3 is 5997, shown as "59.97".
    EXPECT_EQ(tab->strJinEr, "59.97");
    EXPECT_EQ(tab->strBuyNum, "3");

    // The game account: spaces only count as nothing typed.
    EXPECT_FALSE(tab->isPayAble);
    // Row 2 is "F" in the rows checked above. The cell is taken from the tab itself, so its
    // callback is the one the tab wired up.
    auto account = std::dynamic_pointer_cast<TLCPhoneGameChargeZhangHaoCell>(
        tab->tableViewCellForRowAtIndexPath(*tab->sbTableView, NSIndexPath(0, 2)));
    ASSERT_TRUE(account);
    account->blockMCGameTextField("   ");
    EXPECT_EQ(tab->marymTextField[0], "");
    EXPECT_FALSE(tab->isPayAble);
    // Spaces and the line break at the ends are cut before the text is stored. The account was the
    // last thing missing, so payment turns on here.
    account->blockMCGameTextField(" 13900005555\n");
    EXPECT_EQ(tab->marymTextField[0], "13900005555");
    EXPECT_TRUE(tab->isPayAble);
}

TEST_F(TopUpGameTabTest, AnAccountTypeChosenInItsPickerIsShownAndANamelessOneFallsBackToTheFirstNamed)
{
    remember("9");
    platformReplies(Json::array({ faceValue(101, "10元", 998, 1) }));
    auto tab = openTab();
    // Guards the row number used in the next call: were the rows to shift, the tap would open
    // something else.
    ASSERT_EQ(tab->shownRows().at(3), "G");
    tab->tableViewDidSelectRowAtIndexPath(*tab->sbTableView, NSIndexPath(0, 3));
    settle();
    auto picker = std::dynamic_pointer_cast<TLFMCSelectGameContentVC>(navigation->topViewController());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->enumContentType, 1);
    ASSERT_TRUE(picker->blockSelectAccountType);

    auto mail = std::make_shared<TLFPhoneGameChargeYunYingLeiXingModel>();
    mail->acfn = "邮箱";
    // Calls the callback directly instead of tapping a row, so a type that was not in the reply
    // can be passed; the tab takes it as given.
    picker->blockSelectAccountType(mail);
    EXPECT_EQ(tab->strLeiXing, "邮箱");
    EXPECT_EQ(tab->modelLeiXing, mail);
    // A type without a name neither keeps "邮箱" nor leaves the row blank: the choice goes back to
    // the first named type in the reply.
    picker->blockSelectAccountType(std::make_shared<TLFPhoneGameChargeYunYingLeiXingModel>());
    EXPECT_EQ(tab->strLeiXing, "手机号");
}

TEST_F(TopUpGameTabTest, APlatformWithoutFaceValuesCannotBePaid)
{
    remember("9");
    platformReplies(Json::array());
    auto tab = openTab();
    // The reply still lists account types, but without a face value the account, type, value and
    // count rows all stay away and payment stays off.
    EXPECT_EQ(tab->shownRows(), (std::vector<std::string> { "A", "C" }));
    EXPECT_FALSE(tab->isPayAble);
}
