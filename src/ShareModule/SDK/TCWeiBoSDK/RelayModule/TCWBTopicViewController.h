#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UISearchBar.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIViewController.h"

#include <memory>
#include <string>
#include <vector>

class TCWBRebroadcastMsgViewController;

// The broadcast screen's topic picker: the cached topics as "#topic#", or for a typed text that text first and
// then every topic holding it. A choice inserts the shown text.
class TCWBTopicViewController final : public UIViewController,
                                      public UITableViewDataSource,
                                      public UITableViewDelegate,
                                      public UISearchBarDelegate {
    TULO_OBJECT(TCWBTopicViewController, UIViewController)
public:
    void viewDidLoad() override;

    // False for an absent or empty list.
    bool setTopic(const Json& topics);
    void setRebroadcatstMsgViewController(const Ref<TCWBRebroadcastMsgViewController>& screen) { broadcast = screen; }
    // The rows shown now, as they read.
    std::vector<std::string> shownTopics() const;

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void searchBarTextDidChange(UISearchBar&, const std::string& searchText) override;
    void searchBarCancelButtonClicked(UISearchBar&) override;

    std::vector<std::string> topics;
    std::string searchText;
    std::weak_ptr<TCWBRebroadcastMsgViewController> broadcast;
    Ref<UISearchBar> searchBar;
    Ref<UITableView> table;
};
