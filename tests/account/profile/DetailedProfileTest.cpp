/*
 * The personal details screen is tested here from loading its option lists to saving an answer,
 * along with the cells and the category chooser it uses. A reply carries lists of options with a
 * mark on the chosen ones; `choose` answers a question through the picker, and `sentFlags` shows
 * what was saved as flag=value in the order sent. Marks change after the server accepts a save, so
 * most tests settle between answering and checking. The plain tests among them build cells and
 * models directly, without the screen.
 */
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/profile/TLFAccountInfoCell.h"
#include "src/account/profile/TLFAccountInfoConcernCell.h"
#include "src/account/profile/TLFAccountInfoVC.h"
#include "src/account/profile/TLFChooseConcernView.h"
#include "src/account/profile/TLFZhangHuAnQuanCell.h"
#include "src/account/profile/TLMPersonFileInfo.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCActionSheet.h"
#include "src/ui/controls/TLCWarningView.h"
#include "tests/account/centre/CentreTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIPickerView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

namespace DetailedProfileTests {

constexpr const char* listPath = "/mobile/profile/getPersonalFiles.jsp";
constexpr const char* updatePath = "/mobile/profile/updatePersonalFiles.jsp";

// Options with codes and marks; names are "选项" and the code.
Json options(std::initializer_list<std::pair<const char*, const char*>> codesAndSelected)
{
    Json list = Json::array();
    for (auto& [code, selected] : codesAndSelected)
        list.push_back({ { "code", code }, { "name", std::string("选项") + code }, { "isSelected", selected } });
    return list;
}

// The marks cover the different cases: the marital status has none, the income has its first
// option marked and the education has two, 2 and 4, which tells the first marked option from the
// last. Of the categories just 12 is chosen.
Json profileReply()
{
    return Json { { "isSuccess", "Y" }, { "maritalStatusList", options({ { "1", "N" }, { "2", "N" } }) },
        { "familyMonthIncomeList", options({ { "1", "Y" }, { "2", "N" } }) },
        { "familyMemberNumList", options({ { "1", "N" }, { "2", "N" }, { "3", "Y" } }) },
        { "educationList", options({ { "2", "Y" }, { "3", "N" }, { "4", "Y" } }) },
        { "occupationList", options({ { "5", "N" } }) },
        { "concernCategoryList", options({ { "11", "N" }, { "12", "Y" }, { "13", "N" }, { "14", "N" } }) } };
}

class DetailedProfileTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        appDelegate->mainWindow = window;
        window->makeKeyAndVisible();
        backEnd.route("POST", updatePath, CentreTests::success());
    }

    void TearDown() override
    {
        profile.reset();
        navigation.reset();
        AccountTest::TearDown();
    }

    void open(const Json& reply = profileReply())
    {
        // The reply is routed before the screen is shown, because showing it starts the load.
        backEnd.route("POST", listPath, FakeReply { .body = reply.dump() });
        profile = std::make_shared<TLFAccountInfoVC>();
        navigation = CentreTests::show(window, profile);
        settle();
    }

    void settle()
    {
        CentreTests::settle();
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
        Clock::advance(0.5);
        CentreTests::settle();
    }

    Ref<TLMPersonFileInfo> question(long section, long row)
    {
        // `at` throws when the lists were not loaded, so such a test stops with an error instead
        // of reading past the end. Section 0 holds the single-choice questions and section 1 the
        // categories.
        return profile->maryPersonFileList.at(static_cast<size_t>(section)).at(static_cast<size_t>(row));
    }

    // Taps the row and confirms the picker on the option name.
    void choose(long row, const std::string& name)
    {
        profile->tableViewDidSelectRowAtIndexPath(*profile->sbTableView, NSIndexPath(0, row));
        // A failed assertion in a helper leaves the helper, not the test, so the caller carries on
        // with its own checks.
        ASSERT_TRUE(profile->pickView);
        // Sets the value directly in place of turning the wheel. Nothing is settled here, which
        // lets a test send two saves before either is answered.
        profile->pickView->selectedValue = { name };
        profile->pickerFinished(*profile->pickView);
    }

    std::vector<std::string> sentFlags() const
    {
        std::vector<std::string> flags;
        for (auto& request : backEnd.requestsTo(updatePath))
            flags.push_back(CentreTests::bodyOf(request).value("fieldFlag", "") + "="
                + CentreTests::bodyOf(request).value("fieldValue", ""));
        return flags;
    }

    CentreBackEnd backEnd;
    Ref<TLFAccountInfoVC> profile;
    Ref<UINavigationController> navigation;
};

TEST_F(DetailedProfileTest, OneEmptyListFailsTheWholeLoad)
{
    auto reply = profileReply();
    reply["educationList"] = Json::array();
    open(reply);
    // The load is all or nothing: five good lists do not help when the sixth is empty. The screen
    // stays without sections and cannot be edited.
    EXPECT_TRUE(profile->maryPersonFileList.empty());
    EXPECT_FALSE(profile->isCanEdit);
    EXPECT_EQ(profile->sbTableView->numberOfSections(), 0);
    EXPECT_TRUE(profile->superViewWarning);
    // Taps before a complete load do nothing.
    profile->tableViewDidSelectRowAtIndexPath(*profile->sbTableView, NSIndexPath(0, 0));
    EXPECT_FALSE(profile->pickView);
    profile->btnClickedConcernEdit();
    EXPECT_FALSE(profile->sheetConcern);
}

TEST_F(DetailedProfileTest, RowsShowTheFirstAnswerOrUnfilled)
{
    open();
    ASSERT_TRUE(profile->isCanEdit);
    EXPECT_EQ(TLFAccountInfoCell::answerText(*question(0, 0)), "未填写");
    EXPECT_EQ(TLFAccountInfoCell::answerText(*question(0, 2)), "选项2");
    EXPECT_TRUE(CentreTests::showsText(window, "学历"));
    // This is the marked option of the household size. The education row, which has 选项3 unmarked,
    // shows 选项2.
    EXPECT_TRUE(CentreTests::showsText(window, "选项3"));
}

TEST_F(DetailedProfileTest, EachQuestionSavesUnderItsFlag)
{
    open();
    choose(2, "选项3");
    settle();
    choose(3, "选项1");
    settle();
    choose(0, "选项2");
    settle();
    // Flags do not follow the row order: row 2, the education, saves under 4 and row 3 under 3.
    // The value is the option's code, so 选项3 in row 2 gives 4=3.
    EXPECT_EQ(sentFlags(), (std::vector<std::string> { "4=3", "3=1", "1=2" }));
    EXPECT_EQ(TLFAccountInfoCell::answerText(*question(0, 0)), "选项2");
    EXPECT_EQ(TLFAccountInfoCell::answerText(*question(0, 2)), "选项3");
    EXPECT_FALSE(profile->pickView);
}

TEST_F(DetailedProfileTest, ThePickerOpensOnTheFirstOrTheLastMarkedOption)
{
    open();
    profile->tableViewDidSelectRowAtIndexPath(*profile->sbTableView, NSIndexPath(0, 0));
    ASSERT_TRUE(profile->pickView);
    // Without a marked option the wheel starts on the first.
    EXPECT_EQ(profile->pickView->pickerView->selectedRowInComponent(0), 0);
    profile->pickerCancled(*profile->pickView);
    EXPECT_FALSE(profile->pickView);
    profile->tableViewDidSelectRowAtIndexPath(*profile->sbTableView, NSIndexPath(0, 2));
    ASSERT_TRUE(profile->pickView);
    // Options 2 and 4 are both marked. The row shows the first of them, but the picker opens on
    // the last, at index 2.
    EXPECT_EQ(profile->pickView->selectedValue, std::vector<std::string> { "选项4" });
    EXPECT_EQ(profile->pickView->pickerView->selectedRowInComponent(0), 2);
    // Confirming the current answer sends it again.
    profile->pickerFinished(*profile->pickView);
    settle();
    // One save in all, so the cancelled picker above sent nothing.
    EXPECT_EQ(sentFlags(), std::vector<std::string> { "4=4" });
}

TEST_F(DetailedProfileTest, OnlyTheLastOfTwoQuickSavesCounts)
{
    open();
    choose(0, "选项1");
    // Chosen before the first save is answered. Option 1 must not end up marked by the earlier
    // reply, whichever way the two overlap.
    choose(0, "选项2");
    settle();
    EXPECT_EQ(TLFAccountInfoCell::answerText(*question(0, 0)), "选项2");
    EXPECT_EQ(question(0, 0)->aryPersonFileList[0]->isSelected, "N");
}

TEST_F(DetailedProfileTest, AFailedSaveChangesNothing)
{
    open();
    backEnd.route(
        "POST", updatePath, FakeReply { .body = Json { { "isSuccess", "N" }, { "failReason", "保存失败" } }.dump() });
    choose(1, "选项2");
    settle();
    // The income starts with option 1 marked, and a refused save must leave both marks alone: the
    // old one kept, the new one not set.
    EXPECT_EQ(question(0, 1)->aryPersonFileList[0]->isSelected, "Y");
    EXPECT_EQ(question(0, 1)->aryPersonFileList[1]->isSelected, "N");
}

TEST(AccountSecurityRowTest, LevelsShowOnlyForALoggedInUser)
{
    struct Case {
        bool isLogined;
        const char* level;
        const char* shown;
    };
    // Levels 1 to 3 have a word, while 0, 4 and an empty level leave the label blank. The last
    // case has a valid level but no login, and the login decides.
    for (auto& each : std::vector<Case> { { true, "2", "中" }, { true, "1", "低" }, { true, "3", "高" },
             { true, "0", "" }, { true, "4", "" }, { true, "", "" }, { false, "2", "" } }) {
        TLFBaseUserInfo::shared()->isLogined = each.isLogined;
        TLFUserInfo::shared()->profileCecurityLevel = each.level;
        auto cell = std::make_shared<TLFZhangHuAnQuanCell>();
        cell->initWithStyle(UITableViewCellStyle::Value1, "zhangHuAnQuancell");
        cell->refreshCell();
        EXPECT_EQ(cell->labDengJi->text(), each.shown) << each.level << each.isLogined;
        EXPECT_EQ(cell->labDesc->text(), "安全等级:");
        EXPECT_EQ(cell->labDengJi->frame().origin.x, ControlStyle::screenWidth() - 190);
    }
    // This test has no fixture to clean up after it, so it puts the shared login and level back
    // itself.
    TLFBaseUserInfo::shared()->isLogined = false;
    TLFUserInfo::shared()->profileCecurityLevel.clear();
}

// A question of the chosen categories' names.
Ref<TLMPersonFileInfo> categories(const std::vector<std::pair<std::string, bool>>& names)
{
    auto info = std::make_shared<TLMPersonFileInfo>();
    info->strName = "关注的品类";
    info->strUpdateID = "6";
    // Codes run from 11 in list order, like those in the profile reply.
    int code = 11;
    for (auto& [name, chosen] : names) {
        auto unit = std::make_shared<TLMPersonFileUnit>();
        unit->code = std::to_string(code++);
        unit->name = name;
        unit->isSelected = chosen ? "Y" : "N";
        info->aryPersonFileList.push_back(unit);
    }
    return info;
}

TEST(ConcernRowTest, HeightsFollowTheTagLines)
{
    // With nothing chosen the row has a height of its own, 130; the chosen tags on a single line
    // need 95.
    EXPECT_EQ(TLFAccountInfoConcernCell::getHeightWithConCerList(categories({ { "家电", false } })), 130);
    EXPECT_EQ(
        TLFAccountInfoConcernCell::getHeightWithConCerList(categories({ { "家电", true }, { "手机", true } })), 95);
    // Tags of 4 characters at 11 points are 54 wide: x runs 15, 69+... and a tag ending within 15 of the edge wraps.
    std::vector<std::pair<std::string, bool>> many;
    for (int i = 0; i < 8; ++i)
        many.push_back({ "数码家电", true });
    // Frames are computed from the names alone, without a cell, so the wrapping can be checked
    // against whatever width the screen has.
    auto frames = TLFAccountInfoConcernCell::tagFrames(std::vector<std::string>(8, "数码家电"));
    double width = ControlStyle::screenWidth();
    long lines = 1;
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_LE(frames[i].origin.x + frames[i].size.width + 15, width) << i;
        // A larger y than the tag before it means a new line, which has to start at the left
        // margin and lie 35 lower.
        if (i > 0 && frames[i].origin.y > frames[i - 1].origin.y) {
            EXPECT_EQ(frames[i].origin.x, 15);
            EXPECT_EQ(frames[i].origin.y, frames[i - 1].origin.y + 35);
            ++lines;
        }
    }
    // Guards the test itself: if all eight tags fitted on one line, no wrapping would have been
    // checked.
    EXPECT_GT(lines, 1);
    // Each further line adds 35 to the height for one line, so three lines would make 95 + 70 =
    // 165.
    EXPECT_EQ(TLFAccountInfoConcernCell::getHeightWithConCerList(categories(many)), 95 + 35 * (lines - 1));
}

TEST(ConcernRowTest, TheChooserScrollsToItsLastOption)
{
    auto info = categories(std::vector<std::pair<std::string, bool>>(40, { "数码家电", false }));
    auto chooser = std::make_shared<TLFChooseConcernView>();
    chooser->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), 200));
    chooser->setModelPersonFileInfo(info);
    // The tag rectangles are worked out during layout, so they can be read after this call.
    chooser->layoutIfNeeded();
    auto& frames = chooser->layout->maryRect;
    ASSERT_EQ(frames.size(), 40u);
    // The content has to reach 15 below the bottom of the last tag, which is 35 high. Were it
    // shorter, the last options could not be scrolled fully into view.
    EXPECT_EQ(chooser->layout->collectionViewContentSize().height, frames.back().origin.y + 35 + 15);
    EXPECT_GT(chooser->layout->collectionViewContentSize().height, 200);
}

TEST_F(DetailedProfileTest, ClosingTheChooserSavesTheCodesInListOrder)
{
    open();
    profile->btnClickedConcernEdit();
    ASSERT_TRUE(profile->sheetConcern);
    // Category 12 is already chosen. The taps add 14 and then 11, while item 9 lies beyond the
    // four options and must be ignored.
    profile->btnClickedConcernSelect(NSIndexPath(0, 3));
    profile->btnClickedConcernSelect(NSIndexPath(0, 0));
    profile->btnClickedConcernSelect(NSIndexPath(0, 9));
    // Taps just change the choice; closing the sheet is what saves it.
    profile->sheetConcern->close(nullptr);
    settle();
    // The codes are joined in the order of the list, not of the taps, so 11 comes first although
    // it was tapped last.
    EXPECT_EQ(sentFlags(), std::vector<std::string> { "6=11;12;14" });
    EXPECT_TRUE(CentreTests::showsText(window, "选项14"));

    // Without a tap the choice is sent again; with none chosen the value is empty.
    profile->btnClickedConcernEdit();
    profile->sheetConcern->close(nullptr);
    settle();
    profile->btnClickedConcernEdit();
    // A tap on a chosen category takes it away again, so these three leave nothing chosen and the
    // row returns to its invitation.
    for (long item : { 0, 1, 3 })
        profile->btnClickedConcernSelect(NSIndexPath(0, item));
    profile->sheetConcern->close(nullptr);
    settle();
    EXPECT_EQ(sentFlags(), (std::vector<std::string> { "6=11;12;14", "6=11;12;14", "6=" }));
    EXPECT_TRUE(CentreTests::showsText(window, TLFAccountInfoConcernCell::invitation));
}

TEST_F(DetailedProfileTest, AFailedCategorySaveRestoresTheChoice)
{
    open();
    backEnd.route(
        "POST", updatePath, FakeReply { .body = Json { { "isSuccess", "N" }, { "failReason", "保存失败" } }.dump() });
    profile->btnClickedConcernEdit();
    // Item 0 is switched on and off again, 1 loses its mark and 2 gains one, so the choice at
    // closing differs from the loaded one in two places.
    for (long item : { 0, 1, 2, 0 })
        profile->btnClickedConcernSelect(NSIndexPath(0, item));
    profile->sheetConcern->close(nullptr);
    settle();
    std::vector<std::string> marks;
    for (auto& option : question(1, 0)->aryPersonFileList)
        marks.push_back(option->isSelected);
    // After the refusal the marks are those from before the sheet was opened, with just category
    // 12 chosen, and not the ones tapped.
    EXPECT_EQ(marks, (std::vector<std::string> { "N", "Y", "N", "N" }));
}

}
