#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UISearchBar.h"

#include <memory>
#include <string>
#include <vector>

class TCWBRebroadcastMsgViewController;
class UINoteView;

// The broadcast screen's friend picker: intimate friends first, then the mutual friends by the first letter of
// their nicknames, and a search over the nicknames' first letters whose first row is the typed text itself. A
// choice inserts "@name " into the broadcast text.
class TCWBFriendViewController final : public SBViewController, public UISearchBarDelegate {
    TULO_OBJECT(TCWBFriendViewController, SBViewController)
public:
    static constexpr double rowHeight = 55; // Points.

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void setUserName(const std::string& name) { userName = name; }
    void setRebroadcatstMsgViewController(const Ref<TCWBRebroadcastMsgViewController>& screen) { broadcast = screen; }
    // False, keeping nothing, when either list is no array.
    bool setFriend(const Json& mutualFriends, const Json& intimateFriends);
    // The first letters of a text: lower case, "#" for anything but a letter or Chinese character.
    static std::string firstLetters(const std::string& text);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<std::string> tableViewTitleForHeaderInSection(UITableView&, long section) override;
    std::optional<std::vector<std::string>> sectionIndexTitlesForTableView(UITableView&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void searchBarTextDidChange(UISearchBar&, const std::string& searchText) override;
    void searchBarCancelButtonClicked(UISearchBar&) override;
    void searchBarSearchButtonClicked(UISearchBar&) override;
    void searchBarTextDidBeginEditing(UISearchBar&) override;
    void searchBarTextDidEndEditing(UISearchBar&) override;
    void scrollViewWillBeginDragging(UIScrollView&) override;
    void scrollViewDidEndDecelerating(UIScrollView&) override;

    std::string userName;
    std::weak_ptr<TCWBRebroadcastMsgViewController> broadcast;
    Json mutual = Json::array();
    Json intimate = Json::array();
    Json searchList = Json::array();
    std::vector<std::pair<std::string, Json>> sections; // Title and records.
    std::string searchText;
    Json hits = Json::array();
    Ref<UISearchBar> searchBar;
    Ref<UITableView> table;
    // Dims the list while the search text is edited; a tap on it ends the editing.
    Ref<UIView> dimmingView;
    Ref<UINoteView> noteView;

private:
    void rebuildSections();
    void backClicked(UIControl&);
    void endSearchEditing();
    void dimmingTapped(UIGestureRecognizer&);
    void loadVisibleHeads();
    // The name a row stands for, and whether it is the typed text.
    std::string nameAt(const NSIndexPath& indexPath) const;
};
