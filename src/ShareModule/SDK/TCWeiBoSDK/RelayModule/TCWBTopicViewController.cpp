/*
 * Offers topics filtered by the typed text and passes the chosen one to the broadcast screen. The
 * row count, the cells and the selection each call shownTopics afresh, so they agree as long as
 * the topics and the search text stay unchanged between them. A change of the search text
 * therefore reloads the table; setTopic doesn't, so the topics belong in place before the table is
 * shown.
 */
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/TCWBTopicViewController.h"

#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/TCWBComposeText.h"
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/TCWBRebroadcastMsgViewController.h"

#include "platform/core/Registration.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TCWBTopicViewController)

bool TCWBTopicViewController::setTopic(const Json& list)
{
    // A refused list leaves the earlier topics in place.
    if (!list.is_array() || list.empty())
        return false;
    topics.clear();
    for (const auto& topic : list) {
        // Entries that aren't strings are skipped: ["music", 5] leaves one topic, and [5] leaves
        // none but still returns true.
        if (topic.is_string())
            topics.push_back(topic.get<std::string>());
    }
    return true;
}

void TCWBTopicViewController::viewDidLoad()
{
    UIViewController::viewDidLoad();
    if (auto navigation = navigationController())
        navigation->setNavigationBarHidden(true);
    const auto screen = UIScreen::mainScreen()->bounds().size;
    searchBar = std::make_shared<UISearchBar>();
    searchBar->initWithFrame(CGRect { { 0, 20 }, { screen.width, 44 } });
    searchBar->setPlaceholder(TCWBComposeText::language("Search topic"));
    searchBar->setShowsCancelButton(true, false);
    searchBar->delegate = weakSelf<TCWBTopicViewController>();
    view()->addSubview(searchBar);
    table = std::make_shared<UITableView>();
    table->initWithFrame(CGRect { { 0, 64 }, { screen.width, screen.height - 64 } }, UITableViewStyle::Plain);
    table->setDataSource(weakSelf<TCWBTopicViewController>());
    table->setDelegate(weakSelf<TCWBTopicViewController>());
    view()->addSubview(table);
}

std::vector<std::string> TCWBTopicViewController::shownTopics() const
{
    std::vector<std::string> shown;
    // With the topics "music" and "news", typing "mus" gives "#mus#" and "#music#". The typed text
    // comes first even if no topic holds it, so a new topic can be chosen. The match is
    // case-sensitive.
    if (!searchText.empty())
        shown.push_back("#" + searchText + "#");
    for (const auto& topic : topics) {
        if (searchText.empty() || topic.find(searchText) != std::string::npos)
            shown.push_back("#" + topic + "#");
    }
    return shown;
}

long TCWBTopicViewController::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(shownTopics().size());
}

Ref<UITableViewCell> TCWBTopicViewController::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = tableView.dequeueReusableCellWithIdentifier("topic");
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "topic");
    }
    const auto shown = shownTopics();
    // A row past the end of the freshly built list gets an empty text; reused cells would
    // otherwise keep their old one.
    cell->textLabel()->setText(indexPath.row() < static_cast<long>(shown.size()) ? shown[indexPath.row()] : "");
    return cell;
}

void TCWBTopicViewController::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Keeps the picker alive through the dismissal, which may release its last owner.
    const auto protectedSelf = self<TCWBTopicViewController>();
    const auto shown = shownTopics();
    if (indexPath.row() < static_cast<long>(shown.size())) {
        // If the broadcast screen is already gone, the choice is dropped and the picker just
        // closes.
        if (const auto screen = broadcast.lock())
            screen->insertTextAtCurrentIndex(shown[indexPath.row()]);
    }
    dismissViewControllerAnimated(true);
}

void TCWBTopicViewController::searchBarTextDidChange(UISearchBar&, const std::string& text)
{
    searchText = text;
    // The number of rows depends on the search text, so the table has to ask again.
    table->reloadData();
}

void TCWBTopicViewController::searchBarCancelButtonClicked(UISearchBar&) { dismissViewControllerAnimated(true); }
