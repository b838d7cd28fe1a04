/*
 * Pushes the friend picker onto a navigation stack and checks how it files, searches and hands
 * back names. A plain list is grouped into sections by first letter; a search replaces the
 * sections with one flat list of hits, or with one row that says there are none. Choosing a row
 * calls friendDelegate and closes the picker. The helpers read the table through the picker's own
 * data source and type into its search field, so tests compare plain lists of names.
 */
#include "src/ShareModule/TLFriendListViewController.h"

#include "src/ui/controls/TLSearchBar.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct ChosenNames final : AddFriendToShareText {
    // An optional per call, so a choice without a name is told apart from no call at all.
    std::vector<std::optional<std::string>> names;
    void addFriendListToShareText(const std::optional<std::string>& name) override { names.push_back(name); }
};

class TLFriendListViewControllerTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(std::make_shared<UIViewController>());
        window->setRootViewController(navigation);
    }
    void TearDown() override { window->setHidden(true); }

    Ref<TLFriendListViewController> open(std::vector<std::string> names, int type = 0)
    {
        auto picker = std::make_shared<TLFriendListViewController>();
        // The three arrays describe the same friends by index, so each gets one entry per name;
        // the names are moved last because both loops still read them.
        for (const auto& name : names)
            picker->friendsHeadUrlArray.push_back("http://img.example.test/" + std::to_string(name.size()));
        picker->friendsInfoDictArr = Json::array();
        for (size_t index = 0; index < names.size(); ++index)
            picker->friendsInfoDictArr.push_back(Json::object());
        picker->friendsNameArray = std::move(names);
        picker->type = type;
        picker->friendDelegate = chosen;
        navigation->pushViewController(picker, true);
        // Lets the push animation end, so that layout and later taps meet the picker in its final
        // place.
        Clock::advance(1);
        window->layoutIfNeeded();
        return picker;
    }

    // The names the table shows, section by section.
    static std::vector<std::vector<std::string>> rows(TLFriendListViewController& picker)
    {
        std::vector<std::vector<std::string>> shown;
        auto& table = *picker.tView;
        for (long section = 0; section < table.numberOfSections(); ++section) {
            shown.emplace_back();
            for (long row = 0; row < table.numberOfRowsInSection(section); ++row) {
                // Asks the picker for each cell instead of reading the visible ones, so rows below
                // the screen's edge are listed too.
                auto cell = picker.tableViewCellForRowAtIndexPath(table, NSIndexPath(section, row));
                // The row for an empty result has no tagged name label, so its text is read from
                // the cell's own label.
                auto label = std::dynamic_pointer_cast<UILabel>(
                    cell->contentView()->viewWithTag(TLFriendListViewController::nameLabelTag));
                shown.back().push_back(label ? label->text() : cell->textLabel()->text());
            }
        }
        return shown;
    }

    // Its assertions leave only this helper when they fail, and the calling test goes on.
    static void search(TLFriendListViewController& picker, const std::string& text)
    {
        auto field = UIDriver::findByClass(picker.searchBar, "UITextField");
        ASSERT_TRUE(field);
        UIDriver::showKeyboard(field);
        // Setting the text by code does not notify the picker, so the empty text is reported by
        // hand. With an empty search text the helper stops there, which leaves the picker with its
        // search cleared.
        std::static_pointer_cast<UITextField>(field)->setText("");
        picker.searchBarTextDidChange(*picker.searchBar, "");
        if (!text.empty()) {
            ASSERT_TRUE(UIDriver::typeText(field, text));
        }
    }

    Ref<UIWindow> window;
    Ref<UINavigationController> navigation;
    std::shared_ptr<ChosenNames> chosen = std::make_shared<ChosenNames>();
};

}

TEST_F(TLFriendListViewControllerTest, FriendsAreFiledByFirstLetterInListOrder)
{
    auto picker = open({ "张三", "Amy", "Zoe", "1号店", "zack", "Amy", "李四" });
    // 张三 is filed under Z by its pinyin, next to Zoe and zack: case does not split a letter, and
    // within it the list order stays. Amy appears twice in the list and keeps both rows.
    EXPECT_EQ(picker->tView->sectionIndexTitles(), (std::vector<std::string> { "1", "A", "L", "Z" }));
    EXPECT_EQ(rows(*picker),
        (std::vector<std::vector<std::string>> { { "1号店" }, { "Amy", "Amy" }, { "李四" }, { "张三", "Zoe", "zack" } }));

    // A row of the last section passes its own friend.
    ASSERT_TRUE(UIDriver::selectRow(picker->tView, NSIndexPath(3, 1)));
    ASSERT_EQ(chosen->names.size(), 1u);
    EXPECT_EQ(chosen->names[0], "Zoe");
    Clock::advance(1);
    EXPECT_EQ(navigation->topViewController(), navigation->viewControllers().front());
}

TEST_F(TLFriendListViewControllerTest, SearchIsACaseSensitiveSubstringAndCancelKeepsTheHits)
{
    auto picker = open({ "Amy Wu", "张Amy", "Bob", "Amy Wu" });
    // Hits are matched anywhere in the name, so 张Amy counts, and equal names stay as separate
    // rows.
    search(*picker, "Amy");
    EXPECT_EQ(rows(*picker), (std::vector<std::vector<std::string>> { { "Amy Wu", "张Amy", "Amy Wu" } }));
    EXPECT_TRUE(picker->tView->sectionIndexTitles().empty());

    picker->searchBarCancelButtonClicked(*picker->searchBar);
    EXPECT_EQ(rows(*picker).front().size(), 3u) << "cancel keeps the hits";

    search(*picker, "amy");
    EXPECT_EQ(rows(*picker), (std::vector<std::vector<std::string>> { { "暂无数据" } }));
    ASSERT_TRUE(UIDriver::selectRow(picker->tView, NSIndexPath(0, 0)));
    ASSERT_EQ(chosen->names.size(), 1u);
    EXPECT_EQ(chosen->names[0], std::nullopt) << "the empty row passes no name, and the picker closes";

    picker = open({ "Amy Wu", "Bob" });
    search(*picker, "B");
    search(*picker, "");
    // Clearing the field brings back the sections by letter, one for A and one for B.
    EXPECT_EQ(rows(*picker), (std::vector<std::vector<std::string>> { { "Amy Wu" }, { "Bob" } }));
}

TEST_F(TLFriendListViewControllerTest, AnEmptyListIsBlankUntilASearchShowsTheEmptyRow)
{
    auto picker = open({});
    EXPECT_TRUE(rows(*picker).empty());
    search(*picker, "x");
    EXPECT_EQ(rows(*picker), (std::vector<std::vector<std::string>> { { "暂无数据" } }));
}

TEST_F(TLFriendListViewControllerTest, TitleFollowsTheService)
{
    const std::pair<int, const char*> titles[] = { { 0, "新浪微博好友" }, { 2, "腾讯微博好友" } };
    for (const auto& [type, title] : titles) {
        auto picker = open({ "Amy" }, type);
        EXPECT_TRUE(UIDriver::findByText(picker->view(), title)) << type;
    }
    auto untitled = open({ "Amy" }, 1);
    EXPECT_FALSE(UIDriver::findByText(untitled->view(), "新浪微博好友"));
    EXPECT_FALSE(UIDriver::findByText(untitled->view(), "腾讯微博好友"));
}
