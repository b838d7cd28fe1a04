/*
 * Lists friends in sections by first letter, or as one flat list of matches while isSearch is set,
 * and hands the tapped name to friendDelegate. The friend arrays and type must be filled before
 * the view loads, because the sections are worked out once at that point. Names and head addresses
 * are parallel arrays in which one index means one friend; the search arrays follow the same rule.
 * The table methods look at isSearch first, so a change of mode needs the flag set and then a
 * reload.
 */
#include "src/ShareModule/TLFriendListViewController.h"

#include "src/foundation/TLChineseToPinyin.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLSearchBar.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UITextField.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLFriendListViewController)

namespace {

// Separate identifiers keep the avatar rows and the centred "暂无数据" row from being reused for one
// another.
constexpr const char* friendCellIdentifier = "friendCell";
constexpr const char* emptyCellIdentifier = "emptyCell";

}

// Used both to build the sections and to find their members. The same name must get the same
// letter each time, or its row would fit no section.
std::string TLFriendListViewController::letterOfName(const std::string& name)
{
    const auto letter = TLChineseToPinyin::firstPinyinCharacter(name);
    // A name without any letter of its own is filed with the signs.
    return letter && !letter->empty() ? *letter : std::string("#");
}

void TLFriendListViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initNecessaryViews();
}

void TLFriendListViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false, true);
}

void TLFriendListViewController::initNecessaryViews()
{
    // The dictionary serves to gather distinct letters: friends with the same letter share one key
    // and so make one section. Only the keys go on into _sections. A friend without a record still
    // gets its letter, with a null record.
    titleDict.clear();
    for (size_t index = 0; index < friendsNameArray.size(); ++index) {
        const Json record = index < friendsInfoDictArr.size() ? friendsInfoDictArr[index] : Json();
        titleDict[letterOfName(friendsNameArray[index])] = record;
    }
    _sections.clear();
    for (const auto& [letter, record] : titleDict)
        _sections.push_back(letter);

    // 2 gives the Tencent title, 0 the Sina one, and any other type leaves the title empty.
    createNavBarViewWithTitle(type == 2 ? "腾讯微博好友" : type == 0 ? "新浪微博好友" : "");
    createNavLeftBtnWithItem(
        std::string(), TLBControlAction { self<TLFriendListViewController>(), &TLFriendListViewController::btnClickBack });

    const auto width = UIScreen::mainScreen()->bounds().size.width;
    searchBar = std::make_shared<TLSearchBar>();
    searchBar->initWithFrame(CGRect { { 0, 64 }, { width, 45 } });
    searchBar->setPlaceholder("搜索");
    // The screen owns the bar, so the bar gets only a weak reference back; the table below is
    // treated the same way.
    searchBar->delegate = weakSelf<TLFriendListViewController>();
    view()->addSubview(searchBar);
    drawTableView();
}

void TLFriendListViewController::drawTableView()
{
    const auto screen = UIScreen::mainScreen()->bounds().size;
    tView = std::make_shared<UITableView>();
    // The table starts where the search bar ends, 64 + 45 = 109, and fills the rest: 459 points on
    // a 568-point screen.
    tView->initWithFrame(CGRect { { 0, 109 }, { screen.width, screen.height - 45 - 64 } }, UITableViewStyle::Plain);
    tView->setBackgroundColor(UIColor::clearColor());
    tView->setDataSource(weakSelf<TLFriendListViewController>());
    tView->setDelegate(weakSelf<TLFriendListViewController>());
    view()->addSubview(tView);
}

void TLFriendListViewController::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Returns positions in friendsNameArray, in list order. If Ann and Amy file under A and Bob under
// B, the list Ann, Bob, Amy gives {0, 2} for section A. A section out of range gives an empty
// result. Nothing is cached: the row count and the cells each work it out anew, so they agree as
// long as the names stay unchanged.
std::vector<size_t> TLFriendListViewController::friendsOfSection(long section) const
{
    std::vector<size_t> positions;
    if (section < 0 || static_cast<size_t>(section) >= _sections.size())
        return positions;
    for (size_t index = 0; index < friendsNameArray.size(); ++index) {
        if (letterOfName(friendsNameArray[index]) == _sections[section])
            positions.push_back(index);
    }
    return positions;
}

std::optional<long> TLFriendListViewController::numberOfSectionsInTableView(UITableView&)
{
    return isSearch ? 1 : static_cast<long>(_sections.size());
}

long TLFriendListViewController::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // A search without matches still reports one row, which the cell method fills with "暂无数据".
    if (isSearch)
        return std::max<long>(1, static_cast<long>(searchNameArray.size()));
    return static_cast<long>(friendsOfSection(section).size());
}

Ref<UITableViewCell> TLFriendListViewController::friendCell(
    UITableView& tableView, const std::string& name, const std::string& headURL)
{
    auto cell = tableView.dequeueReusableCellWithIdentifier(friendCellIdentifier);
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, friendCellIdentifier);
    }
    const auto width = UIScreen::mainScreen()->bounds().size.width;
    // A reused cell already has its avatar and label, found again by tag, so they are created only
    // once per cell. Address and name are set on each pass, since a reused cell still shows its
    // previous friend.
    auto avatar = std::dynamic_pointer_cast<TLBImageView>(cell->contentView()->viewWithTag(nameLabelTag + 1));
    if (!avatar) {
        avatar = TLBImageView::getWithFrame(CGRect { { 5, 5 }, { 40, 40 } });
        avatar->setClipsToBounds(true);
        avatar->layer()->cornerRadius = 7;
        // The corner radius shows on the image only when its content is clipped to the layer.
        avatar->layer()->masksToBounds = true;
        avatar->tag = nameLabelTag + 1;
        cell->contentView()->addSubview(avatar);
    }
    avatar->setImageURL(headURL);
    auto label = std::dynamic_pointer_cast<UILabel>(cell->contentView()->viewWithTag(nameLabelTag));
    if (!label) {
        label = std::make_shared<UILabel>();
        label->initWithFrame(CGRect { { 50, 5 }, { width - 70, 35 } });
        label->setTextColor(UIColor::blackColor());
        label->setFont(UIFont::systemFontOfSize(16));
        label->setBackgroundColor(UIColor::clearColor());
        // The tap handler finds the name by this tag too; changing it in one place only would
        // break the selection.
        label->tag = nameLabelTag;
        cell->contentView()->addSubview(label);
    }
    label->setText(name);
    return cell;
}

Ref<UITableViewCell> TLFriendListViewController::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    if (isSearch) {
        const auto row = static_cast<size_t>(indexPath.row());
        // Past the matches there is only the placeholder row. The two search arrays have equal
        // length, so one bounds test covers both.
        if (row < searchNameArray.size() && !friendsNameArray.empty())
            return friendCell(tableView, searchNameArray[row], searchHeadArray[row]);
        auto cell = tableView.dequeueReusableCellWithIdentifier(emptyCellIdentifier);
        if (!cell) {
            cell = std::make_shared<UITableViewCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, emptyCellIdentifier);
        }
        cell->textLabel()->setTextAlignment(NSTextAlignment::Center);
        cell->textLabel()->setText("暂无数据");
        return cell;
    }
    const auto positions = friendsOfSection(indexPath.section());
    const auto row = static_cast<size_t>(indexPath.row());
    // A row beyond the section's friends gets a blank cell instead of a read past the end.
    if (row >= positions.size())
        return friendCell(tableView, "", "");
    const auto position = positions[row];
    return friendCell(tableView, friendsNameArray[position],
        position < friendsHeadUrlArray.size() ? friendsHeadUrlArray[position] : std::string());
}

std::optional<std::string> TLFriendListViewController::tableViewTitleForHeaderInSection(UITableView&, long section)
{
    if (isSearch || section < 0 || static_cast<size_t>(section) >= _sections.size())
        return std::nullopt;
    return _sections[section];
}

std::optional<std::vector<std::string>> TLFriendListViewController::sectionIndexTitlesForTableView(UITableView&)
{
    if (isSearch)
        return std::nullopt;
    // Same order as the sections, so a tapped index letter leads to the section at the same
    // position.
    return _sections;
}

std::optional<CGFloat> TLFriendListViewController::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return rowHeight;
}

void TLFriendListViewController::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    // With no delegate left to receive a name, a tap changes nothing and the list stays open.
    const auto target = friendDelegate.lock();
    if (!target)
        return;
    const auto protectedSelf = self<TLFriendListViewController>();
    // The name is read from the visible label, which works in both modes without turning the row
    // into a friend's position. The "暂无数据" row has no tagged label, so the name stays unset; the
    // compose screen then adds nothing, and the list closes all the same.
    std::optional<std::string> name;
    if (auto cell = tableView.cellForRowAtIndexPath(indexPath)) {
        if (auto label = std::dynamic_pointer_cast<UILabel>(cell->contentView()->viewWithTag(nameLabelTag)))
            name = label->text();
    }
    target->addFriendListToShareText(name);
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFriendListViewController::searchFriendList(const std::string& text)
{
    searchNameArray.clear();
    searchHeadArray.clear();
    for (size_t index = 0; index < friendsNameArray.size(); ++index) {
        // Plain substring match that heeds case: "an" finds Dan but not Ann. Matches keep the
        // list's order.
        if (friendsNameArray[index].find(text) == std::string::npos)
            continue;
        // Both arrays grow in step, with an empty address where none is known; the cell method
        // indexes them with the same row.
        searchNameArray.push_back(friendsNameArray[index]);
        searchHeadArray.push_back(index < friendsHeadUrlArray.size() ? friendsHeadUrlArray[index] : std::string());
    }
    tView->reloadData();
}

std::optional<bool> TLFriendListViewController::searchBarShouldBeginEditing(UISearchBar& bar)
{
    bar.setShowsCancelButton(true, true);
    return true;
}

void TLFriendListViewController::searchBarTextDidChange(UISearchBar&, const std::string& searchText)
{
    // Clearing the field brings the sections back. The old matches may stay in their arrays, as
    // they are not read outside a search.
    if (searchText.empty()) {
        isSearch = false;
        tView->reloadData();
        return;
    }
    // Set before the search, whose reload asks the table methods for rows at once or soon after.
    isSearch = true;
    searchFriendList(searchText);
}

void TLFriendListViewController::searchBarSearchButtonClicked(UISearchBar& bar)
{
    // The matches are already up to date from the last text change, so this only puts the keyboard
    // and the cancel button away and redraws.
    bar.resignFirstResponder();
    bar.setShowsCancelButton(false, true);
    tView->reloadData();
}

void TLFriendListViewController::searchBarCancelButtonClicked(UISearchBar& bar)
{
    bar.resignFirstResponder();
    bar.setShowsCancelButton(false, true);
    if (isSearch)
        tView->reloadData();
}
