/*
 * Shows a friend picker and inserts the chosen friend's name into the compose screen. setFriend
 * supplies the records, from which it derives the lettered sections for browsing and one merged
 * list for searching. Whether searchText is empty decides which of the two the table shows, and
 * every table callback has to branch on it in the same way, because row numbers mean different
 * things in each. Avatars come from the account's cache folder, and missing ones are downloaded
 * only while browsing.
 */
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/TCWBFriendViewController.h"

#include "src/ShareModule/SDK/TCWeiBoSDK/FileStreame.h"
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/TCWBComposeText.h"
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/TCWBRebroadcastMsgViewController.h"
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/UINoteView.h"
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/UITableViewFriendCell.h"
#include "src/network/Reachability.h"
#include "src/network/RequestFailure.h"
#include "src/network/TLCNetworkManager.h"

#include "platform/core/DispatchQueue.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <map>

TULO_REGISTER_CLASS(TCWBFriendViewController)

std::string TCWBFriendViewController::firstLetters(const std::string& text)
{
    std::string letters;
    for (char16_t unit : Text::toUtf16(text))
        letters += firstLetterOfCharacter(unit);
    return letters;
}

// Both arguments are checked before anything is stored, so a refusal keeps the earlier lists. The
// table is not reloaded here; a caller that changes friends while it is showing must do that.
bool TCWBFriendViewController::setFriend(const Json& mutualFriends, const Json& intimateFriends)
{
    if (!mutualFriends.is_array() || !intimateFriends.is_array())
        return false;
    mutual = mutualFriends;
    intimate = intimateFriends;
    searchList = mutual;
    // Adds the intimate friends whose name is not among the mutual ones, so someone in both lists
    // is found once in a search.
    for (const auto& record : intimate) {
        bool isMutual = false;
        for (const auto& known : mutual)
            isMutual = isMutual || JsonField::text(known, "name") == JsonField::text(record, "name");
        if (!isMutual)
            searchList.push_back(record);
    }
    rebuildSections();
    return true;
}

// A mutual friend who is also intimate appears twice, at the top and under a letter; an intimate
// friend who is not mutual appears only at the top.
void TCWBFriendViewController::rebuildSections()
{
    sections.clear();
    if (!intimate.empty())
        sections.emplace_back("常用联系人", intimate);
    // The ordered map sorts the sections by itself; '#' precedes 'A' in ASCII, so that group comes
    // before the letters.
    std::map<std::string, Json> byLetter;
    for (const auto& record : mutual) {
        const auto nick = Text::toUtf16(JsonField::text(record, "nick"));
        char letter = nick.empty() ? '#' : firstLetterOfCharacter(nick.front());
        if (letter >= 'a' && letter <= 'z')
            letter = static_cast<char>(letter - 'a' + 'A');
        auto& list = byLetter[std::string(1, letter)];
        // A new map entry starts as null and is made an array before its first record.
        if (!list.is_array())
            list = Json::array();
        list.push_back(record);
    }
    for (auto& [letter, records] : byLetter)
        sections.emplace_back(letter, records);
}

void TCWBFriendViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    if (auto navigation = navigationController())
        navigation->setNavigationBarHidden(true);
    const auto screen = UIScreen::mainScreen()->bounds().size;
    auto bar = std::make_shared<UIImageView>();
    bar->initWithFrame(CGRect { { 0, 0 }, { screen.width, 44 } });
    bar->setImage(UIImage::imageNamed("composeupbg.png"));
    // Image views ignore touches by default, which would leave the back button inside the bar
    // dead.
    bar->userInteractionEnabled = true;
    view()->addSubview(bar);
    auto title = std::make_shared<UILabel>();
    title->initWithFrame(CGRect { { 60, 0 }, { screen.width - 120, 44 } });
    title->setText(TCWBComposeText::language("Friends"));
    title->setTextAlignment(NSTextAlignment::Center);
    bar->addSubview(title);
    auto back = UIButton::buttonWithType(UIButtonType::Custom);
    back->setFrame(CGRect { { 5, 7 }, { 50, 30 } });
    back->setTitle(TCWBComposeText::language("Back"), UIControlState::Normal);
    back->addTarget(
        self<TCWBFriendViewController>(), &TCWBFriendViewController::backClicked, UIControlEvents::TouchUpInside);
    bar->addSubview(back);
    searchBar = std::make_shared<UISearchBar>();
    searchBar->initWithFrame(CGRect { { 0, 44 }, { screen.width, 44 } });
    searchBar->setPlaceholder("搜索");
    searchBar->delegate = weakSelf<TCWBFriendViewController>();
    view()->addSubview(searchBar);
    table = std::make_shared<UITableView>();
    // Starts below the 44-point title bar and the 44-point search bar.
    table->initWithFrame(CGRect { { 0, 88 }, { screen.width, screen.height - 88 } }, UITableViewStyle::Plain);
    table->setDataSource(weakSelf<TCWBFriendViewController>());
    table->setDelegate(weakSelf<TCWBFriendViewController>());
    view()->addSubview(table);
    dimmingView = std::make_shared<UIView>();
    // Covers just the table, so the search bar stays clear and usable while typing.
    dimmingView->initWithFrame(table->frame());
    dimmingView->setBackgroundColor(UIColor::blackColor());
    dimmingView->setAlpha(0.7);
    dimmingView->setHidden(true);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TCWBFriendViewController>(), &TCWBFriendViewController::dimmingTapped);
    dimmingView->addGestureRecognizer(tap);
    view()->addSubview(dimmingView);
    noteView = std::make_shared<UINoteView>();
    noteView->initWithFrame(CGRect { { 0, 0 }, screen });
    // Added last so that a note shows above everything else, the dimming included.
    view()->addSubview(noteView);
}

void TCWBFriendViewController::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    if (TLCNetworkManager::shareManager()->currentNetworkStatus() != TLNetworkStatus::NotReachable)
        return;
    // The screen may be closed within this second, so the block holds it weakly and then does
    // nothing.
    DispatchQueue::main()->after(1, [weakSelf = weakSelf<TCWBFriendViewController>()] {
        if (const auto self = weakSelf.lock()) {
            self->noteView->setNoteText(RequestFailure::networkMessage);
            self->noteView->showNoteView();
        }
    });
}

void TCWBFriendViewController::searchBarTextDidBeginEditing(UISearchBar& bar)
{
    bar.setShowsCancelButton(true, true);
    dimmingView->setHidden(false);
}

void TCWBFriendViewController::searchBarTextDidEndEditing(UISearchBar&) { dimmingView->setHidden(true); }

void TCWBFriendViewController::dimmingTapped(UIGestureRecognizer&) { endSearchEditing(); }

// The hits stay; only the keyboard and the dimming go.
void TCWBFriendViewController::endSearchEditing()
{
    searchBar->resignFirstResponder();
    dimmingView->setHidden(true);
}

void TCWBFriendViewController::scrollViewWillBeginDragging(UIScrollView&) { searchBar->resignFirstResponder(); }

void TCWBFriendViewController::scrollViewDidEndDecelerating(UIScrollView&) { loadVisibleHeads(); }

// Catches up on the avatars that cells skipped because they were made during a drag.
void TCWBFriendViewController::loadVisibleHeads()
{
    // The loop reads sections by index path, which fits the rows only while no search is shown.
    if (!searchText.empty())
        return;
    for (const auto& indexPath : table->indexPathsForVisibleRows()) {
        auto cell = std::dynamic_pointer_cast<UITableViewFriendCell>(table->cellForRowAtIndexPath(indexPath));
        const auto& record = sections[indexPath.section()].second[indexPath.row()];
        const auto head = JsonField::text(record, "head");
        // The file name comes from the address before "/100" is added: "x/abc" is stored as "abc",
        // whereas "x/abc/100" would name every friend's file "100".
        const auto path = head.empty() ? std::nullopt : FileStreame::getHeadPath(userName, head);
        // A picture that can be read from the cache needs no download.
        if (!cell || !path || UIImage::imageWithContentsOfFile(*path))
            continue;
        cell->setHeadPath(*path);
        cell->startDownloadHead(head + "/100");
    }
}

std::optional<long> TCWBFriendViewController::numberOfSectionsInTableView(UITableView&)
{
    return searchText.empty() ? static_cast<long>(sections.size()) : 1;
}

long TCWBFriendViewController::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // The extra row, at index 0, offers the typed text itself, so a name outside the lists can be
    // chosen too.
    if (!searchText.empty())
        return 1 + static_cast<long>(hits.size());
    return section < static_cast<long>(sections.size()) ? static_cast<long>(sections[section].second.size()) : 0;
}

// Gives the account name that goes into the message, not the nick shown in the row. The index path
// must belong to the current mode.
std::string TCWBFriendViewController::nameAt(const NSIndexPath& indexPath) const
{
    if (!searchText.empty()) {
        if (indexPath.row() == 0)
            return searchText;
        // Row 0 is the typed text, so row 1 is hits[0].
        return JsonField::text(hits[indexPath.row() - 1], "name");
    }
    return JsonField::text(sections[indexPath.section()].second[indexPath.row()], "name");
}

Ref<UITableViewCell> TCWBFriendViewController::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<UITableViewFriendCell>(tableView.dequeueReusableCellWithIdentifier("friend"));
    if (!cell) {
        cell = std::make_shared<UITableViewFriendCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "friend");
    }
    // Stays null for row 0 of a search, which is how the label below knows to show the typed text.
    Json record;
    if (searchText.empty())
        record = sections[indexPath.section()].second[indexPath.row()];
    else if (indexPath.row() > 0)
        record = hits[indexPath.row() - 1];
    cell->textLabel()->setFont(UIFont::systemFontOfSize(15));
    cell->textLabel()->setText(record.is_null() ? searchText : JsonField::text(record, "nick"));
    const auto head = JsonField::text(record, "head");
    const auto path = head.empty() ? std::nullopt : FileStreame::getHeadPath(userName, head);
    auto cached = path ? UIImage::imageWithContentsOfFile(*path) : nullptr;
    // Set on every pass, because a reused cell still carries the previous friend's picture.
    cell->headView->setImage(cached ? cached : UIImage::imageNamed("friendPortrait.png"));
    // No download starts during a drag, so rows flying past cost no requests; loadVisibleHeads
    // fetches them once scrolling settles. Search results show cached pictures only.
    if (!cached && path && !tableView.isDragging() && searchText.empty()) {
        cell->setHeadPath(*path);
        cell->startDownloadHead(head + "/100");
    }
    return cell;
}

std::optional<std::string> TCWBFriendViewController::tableViewTitleForHeaderInSection(UITableView&, long section)
{
    if (!searchText.empty() || section >= static_cast<long>(sections.size()))
        return std::nullopt;
    return sections[section].first;
}

std::optional<std::vector<std::string>> TCWBFriendViewController::sectionIndexTitlesForTableView(UITableView&)
{
    if (!searchText.empty())
        return std::nullopt;
    std::vector<std::string> titles;
    for (const auto& [title, records] : sections)
        titles.push_back(titles.empty() && !intimate.empty() ? "常" : title);
    return titles;
}

std::optional<CGFloat> TCWBFriendViewController::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return rowHeight;
}

void TCWBFriendViewController::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Keeps this screen alive to the end of the call, even if dismissing it releases the last
    // other reference.
    const auto protectedSelf = self<TCWBFriendViewController>();
    // A friend named "li" is inserted as "@li "; the trailing space ends the mention. If the
    // compose screen is gone, the picker just closes.
    if (const auto screen = broadcast.lock())
        screen->insertTextAtCurrentIndex("@" + nameAt(indexPath) + " ");
    dismissViewControllerAnimated(true);
}

// Matches by initials anywhere in the nick: typing "中国" or "zg" both give "zg", which is found in
// "zgr", the initials of "中国人". An empty text matches everybody, but the table then shows the
// sections and does not read the hits.
void TCWBFriendViewController::searchBarTextDidChange(UISearchBar&, const std::string& text)
{
    searchText = text;
    hits = Json::array();
    const auto wanted = firstLetters(text);
    for (const auto& record : searchList) {
        if (firstLetters(JsonField::text(record, "nick")).find(wanted) != std::string::npos)
            hits.push_back(record);
    }
    // Must follow both changes above, as the row count and the cells depend on searchText and hits
    // together.
    table->reloadData();
}

void TCWBFriendViewController::searchBarCancelButtonClicked(UISearchBar& bar)
{
    bar.setText("");
    endSearchEditing();
    // Called directly with an empty text, so the table returns to the sections without waiting for
    // the bar to report the change.
    searchBarTextDidChange(bar, "");
}

void TCWBFriendViewController::searchBarSearchButtonClicked(UISearchBar&) { endSearchEditing(); }

void TCWBFriendViewController::backClicked(UIControl&) { dismissViewControllerAnimated(true); }
