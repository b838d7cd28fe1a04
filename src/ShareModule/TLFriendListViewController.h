#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UISearchBar.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TLSearchBar;

// Told the name of the friend the user chose.
class AddFriendToShareText {
public:
    virtual ~AddFriendToShareText() = default;
    // Nothing when the chosen row shows no name (the "暂无数据" row).
    virtual void addFriendListToShareText(const std::optional<std::string>& name) = 0;
};

// The Weibo friend picker: the friends in sections by the first letter of their names' pinyin, with an index and a
// live case-sensitive substring search. Choosing a row hands its name to the delegate and pops the picker.
class TLFriendListViewController final : public SBViewController, public UISearchBarDelegate {
    TULO_OBJECT(TLFriendListViewController, SBViewController)
public:
    // Points.
    static constexpr double rowHeight = 50;
    static constexpr long long nameLabelTag = 100;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void btnClickBack(UIControl&);
    void initNecessaryViews();
    void drawTableView();
    void searchFriendList(const std::string& text);

    // The letter a name is filed under.
    static std::string letterOfName(const std::string& name);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<std::string> tableViewTitleForHeaderInSection(UITableView&, long section) override;
    std::optional<std::vector<std::string>> sectionIndexTitlesForTableView(UITableView&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    std::optional<bool> searchBarShouldBeginEditing(UISearchBar&) override;
    void searchBarTextDidChange(UISearchBar&, const std::string& searchText) override;
    void searchBarSearchButtonClicked(UISearchBar&) override;
    void searchBarCancelButtonClicked(UISearchBar&) override;

    int type { 0 }; // 0 Sina Weibo, 2 Tencent Weibo.
    std::vector<std::string> friendsNameArray;
    std::vector<std::string> friendsHeadUrlArray;
    Json friendsInfoDictArr = Json::array();
    std::weak_ptr<AddFriendToShareText> friendDelegate;
    Ref<UITableView> tView;
    Ref<TLSearchBar> searchBar;

    std::map<std::string, Json> titleDict;
    bool isSearch { false };
    std::vector<std::string> searchNameArray;
    std::vector<std::string> searchHeadArray;

private:
    // Positions in the friend arrays of the section's friends, in list order.
    std::vector<size_t> friendsOfSection(long section) const;
    Ref<UITableViewCell> friendCell(UITableView& tableView, const std::string& name, const std::string& headURL);
    std::vector<std::string> _sections;
};
