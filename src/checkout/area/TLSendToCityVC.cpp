/*
 * Runs the city tree by fetching one level at a time and rebuilding the nodes from the last list
 * kept for each level. A header tap arrives as a notification; clickSection finds the node,
 * records its position, and either folds it in place or calls loadLevel. When the reply comes,
 * listArrived stores the list, rebuildTree makes new nodes and the table reloads. levelStates and
 * parentDivisionCode describe what to fetch and must be set before loadLevel, while index1 and
 * index2 say where the fetched children belong.
 */
#include "src/checkout/area/TLSendToCityVC.h"

#include "src/checkout/area/TLSendToCityModel.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

TULO_REGISTER_CLASS(TLFilterCityRequest)
TULO_REGISTER_CLASS(TLSendToCityVC)

namespace {

// The height of a city header and of a district row alike, which lets heightOfProvinceRow count
// both in the same unit.
constexpr double cityTreeRowUnit = 45;
constexpr double cityTreeTop = 64;

// Keeps the order of the entries, so entry i becomes node i and later section i. Anything but an
// array gives no nodes.
std::vector<Ref<TLSendToCityModel>> cityTreeNodes(const Json& entries)
{
    std::vector<Ref<TLSendToCityModel>> nodes;
    if (!entries.is_array())
        return nodes;
    for (auto& entry : entries) {
        auto node = std::make_shared<TLSendToCityModel>();
        node->autoAssignWithDictionary(entry);
        nodes.push_back(std::move(node));
    }
    return nodes;
}

}

std::string TLFilterCityRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/product/addressArea.jsp";
}

Json TLFilterCityRequest::getDicParam()
{
    Json params { { "divisionLevel", levelStates } };
    // Provinces have no parent, so for level 1 the key is left out and not sent empty.
    if (!strParentDivisionCode.empty())
        params["parentDivisionCode"] = strParentDivisionCode;
    return params;
}

Ref<TLSendToCityVC> TLSendToCityVC::initWithIsDark(bool dark)
{
    auto picker = std::make_shared<TLSendToCityVC>();
    // Set before loadLevel, which asks for view(): loading the view runs viewDidLoad, and that
    // chooses its style from this flag.
    picker->isDark = dark;
    // The observer block holds the picker weakly. A strong reference would keep it alive for as
    // long as it is registered, and the destructor that removes the observer would not run.
    WeakRef<TLSendToCityVC> weakPicker = picker;
    // No sender is named, so headers of other pickers arrive too; clickSection sorts them out.
    picker->_clickObserver = NSNotificationCenter::defaultCenter().addObserverForName(
        TLLevelSectionView::clickNotification, nullptr, nullptr, [weakPicker](const NSNotification& notification) {
            if (auto strongPicker = weakPicker.lock())
                strongPicker->clickSection(notification);
        });
    picker->levelStates = 1;
    picker->parentDivisionCode.clear();
    picker->loadLevel();
    return picker;
}

TLSendToCityVC::~TLSendToCityVC()
{
    if (_clickObserver)
        NSNotificationCenter::defaultCenter().removeObserver(_clickObserver.get());
    if (requestFilterCity)
        requestFilterCity->cancelRequest();
}

void TLSendToCityVC::viewDidLoad()
{
    TLBaseSubFilterVC::viewDidLoad();
    auto& device = DeviceProfile::shared();
    auto screen = view();
    if (isDark) {
        screen->setBackgroundColor(UIColor::colorWithPatternImage(UIImage::imageNamed("bigBg")));
        auto header = std::make_shared<UIImageView>();
        header->initWithFrame(CGRect { 0, 0, device.screenWidth, cityTreeTop });
        header->setImage(UIImage::imageNamed("blackHeader"));
        // Image views ignore touches by default, and so would anything placed inside one.
        header->userInteractionEnabled = true;
        auto title = std::make_shared<UILabel>();
        title->initWithFrame(CGRect { 0, 33, device.screenWidth, 16 });
        title->setText("送至");
        title->setTextColor(UIColor::whiteColor());
        title->setFont(UIFont::systemFontOfSize(15));
        title->setTextAlignment(NSTextAlignment::Center);
        header->addSubview(title);
        screen->addSubview(header);
        auto back = TLBUITools::getBlackBackButton("返回");
        back->setFrame(CGRect { 5, 26.5, 53, 31 });
        back->addTarget(self<TLSendToCityVC>(), &TLSendToCityVC::backTapped, UIControlEvents::TouchUpInside);
        // Added to the screen after the header image, so the button lies on top of it.
        screen->addSubview(back);
    } else {
        createNavBarViewWithTitle("城市列表");
        createNavLeftBtnWithItem(
            std::string(), TLBControlAction { self<TLSendToCityVC>(), &TLSendToCityVC::backTapped });
    }
    tableView = std::make_shared<UITableView>();
    // Takes what is left below the top bar: on a 568-point screen the table is 504 high.
    tableView->initWithFrame(CGRect { 0, cityTreeTop, device.screenWidth, device.screenHeight - cityTreeTop });
    tableView->setBackgroundColor(UIColor::clearColor());
    if (isDark)
        tableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLSendToCityVC>()));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLSendToCityVC>()));
    screen->addSubview(tableView);
}

void TLSendToCityVC::backTapped(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Starts the fetch for levelStates under parentDivisionCode and replaces a fetch still running, so
// after two quick taps only the second one counts.
void TLSendToCityVC::loadLevel()
{
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = true;
    if (requestFilterCity)
        requestFilterCity->cancelRequest();
    auto request = std::make_shared<TLFilterCityRequest>();
    // The request carries its own copy of the level, so its reply can be filed under what was
    // asked.
    request->levelStates = levelStates;
    request->strParentDivisionCode = parentDivisionCode;
    // Stored before the request starts, so that a callback finds it as the current one.
    requestFilterCity = request;
    WeakRef<TLSendToCityVC> weakSelf = self<TLSendToCityVC>();
    WeakRef<TLFilterCityRequest> weakRequest = request;
    // Gives the picker only while it is alive and this request is still the current one. A late
    // callback of a replaced request gets null and touches neither the tree nor the activity
    // indicator, which by then belongs to the newer request. Both references are weak, so the
    // callbacks keep neither object alive.
    auto isCurrent = [weakSelf, weakRequest]() -> Ref<TLSendToCityVC> {
        auto strongSelf = weakSelf.lock();
        auto strongRequest = weakRequest.lock();
        if (!strongSelf || !strongRequest || strongSelf->requestFilterCity != strongRequest)
            return nullptr;
        return strongSelf;
    };
    request->reqWithView(
        view(),
        [isCurrent](TLBaseDataRequest& finished) {
            if (auto strongSelf = isCurrent())
                strongSelf->listArrived(static_cast<TLFilterCityRequest&>(finished));
        },
        [isCurrent](TLBaseDataRequest&) {
            if (auto strongSelf = isCurrent()) {
                // A failed fetch leaves the nodes and the stored lists as they were.
                strongSelf->requestFilterCity = nullptr;
                UIApplication::sharedApplication()->networkActivityIndicatorVisible = false;
            }
        });
}

void TLSendToCityVC::listArrived(TLFilterCityRequest& request)
{
    requestFilterCity = nullptr;
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = false;
    const Json& reply = request.idHandleredResult;
    auto list = reply.is_object() ? reply.find("divisionList") : reply.end();
    // A reply that is no object, or has no filled "divisionList" array, changes nothing in the
    // tree. An empty list could not show as unfolded anyway, since unfolded means having children.
    if (!reply.is_object() || list == reply.end() || !list->is_array() || list->empty())
        return;
    // Taken from the request because a tap that folds a node changes levelStates without starting
    // a new fetch.
    levelStates = request.levelStates;
    if (levelStates == 1)
        level1 = *list;
    else if (levelStates == 2)
        level2 = *list;
    else
        level3 = *list;
    rebuildTree();
    // The first fetch starts before the table is made, so there may be nothing to reload yet; the
    // table reads dataArray once it exists.
    if (tableView)
        tableView->reloadData();
}

// Makes new nodes for everything, so at most one province and one city are unfolded afterwards.
// With levelStates 3, index1 4 and index2 0, the fifth province gets the level2 list and its first
// city the level3 list. With levelStates 2 the districts are left out, and with 1 the cities as
// well.
void TLSendToCityVC::rebuildTree()
{
    dataArray = cityTreeNodes(level1);
    if (levelStates < 2 || index1 < 0 || static_cast<size_t>(index1) >= dataArray.size())
        return;
    auto& province = dataArray[static_cast<size_t>(index1)];
    province->nextArray = cityTreeNodes(level2);
    if (levelStates < 3 || index2 < 0 || static_cast<size_t>(index2) >= province->nextArray.size())
        return;
    province->nextArray[static_cast<size_t>(index2)]->nextArray = cityTreeNodes(level3);
}

void TLSendToCityVC::clickSection(const NSNotification& notification)
{
    // Every picker alive hears every header; a picker moves only for a header of its own current tree.
    auto header = dynamicCast<TLLevelSectionView>(notification.object);
    if (!header || header->owner.lock().get() != this)
        return;
    long section = static_cast<long>(header->tag);
    Ref<TLSendToCityModel> node;
    if (header->level == 1) {
        if (section < 0 || static_cast<size_t>(section) >= dataArray.size())
            return;
        node = dataArray[static_cast<size_t>(section)];
    } else if (header->level == 2) {
        // A city header knows only its place within its province; which province that is comes
        // from index1.
        if (index1 < 0 || static_cast<size_t>(index1) >= dataArray.size())
            return;
        auto& cities = dataArray[static_cast<size_t>(index1)]->nextArray;
        if (section < 0 || static_cast<size_t>(section) >= cities.size())
            return;
        node = cities[static_cast<size_t>(section)];
    } else {
        return;
    }
    // A header from before a rebuild can still be tapped, and its section may be a valid index for
    // a different region. Comparing the nodes stops such a tap.
    if (node != header->node)
        return;
    bool wasUnfolded = node->isUnfolded();
    if (header->level == 1) {
        index1 = static_cast<int>(section);
        levelStates = 2;
    } else {
        index2 = static_cast<int>(section);
        levelStates = 3;
    }
    parentDivisionCode = node->divisionCode;
    // Folding needs no request: dropping the children is enough, and a folded province takes its
    // cities' districts with it. Unfolding goes on to loadLevel and fetches again, even for a node
    // that was open before.
    if (wasUnfolded) {
        node->nextArray.clear();
        if (tableView)
            tableView->reloadData();
        return;
    }
    loadLevel();
}

// For three cities, one of them unfolded with 4 districts, this gives 45 × 5 + 45 + 45 = 315. It
// has to match the inner table's full content, because that table does not scroll.
double TLSendToCityVC::heightOfProvinceRow(const TLSendToCityModel& province) const
{
    double height = 0;
    for (auto& city : province.nextArray)
        height += cityTreeRowUnit * (1 + static_cast<double>(city->nextArray.size()));
    return height;
}

std::optional<long> TLSendToCityVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(dataArray.size());
}

long TLSendToCityVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (section < 0 || static_cast<size_t>(section) >= dataArray.size())
        return 0;
    // All cities of an unfolded province share one row, drawn by the inner table; a folded
    // province has just its header.
    return dataArray[static_cast<size_t>(section)]->isUnfolded() ? 1 : 0;
}

std::optional<CGFloat> TLSendToCityVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.section() < 0 || static_cast<size_t>(indexPath.section()) >= dataArray.size())
        return 0;
    return heightOfProvinceRow(*dataArray[static_cast<size_t>(indexPath.section())]);
}

std::optional<CGFloat> TLSendToCityVC::tableViewHeightForHeaderInSection(UITableView&, long)
{
    return TLLevelSectionView::height;
}

Ref<UIView> TLSendToCityVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    if (section < 0 || static_cast<size_t>(section) >= dataArray.size())
        return nullptr;
    auto header = std::make_shared<TLLevelSectionView>();
    // The header gets the picker weakly, and the node as it is now, for the comparison in
    // clickSection.
    header->initWithLevel(1, section, dataArray[static_cast<size_t>(section)], isDark, weakSelf<TLSendToCityVC>());
    return header;
}

std::optional<bool> TLSendToCityVC::tableViewShouldHighlightRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    // The outer row is only a container; picks are made on the rows of the inner table.
    return false;
}

Ref<UITableViewCell> TLSendToCityVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = reusableCell<TLSendToCityCell>(table, TLSendToCityCell::reuseIdentifierText);
    Ref<TLSendToCityModel> province;
    if (indexPath.section() >= 0 && static_cast<size_t>(indexPath.section()) < dataArray.size())
        province = dataArray[static_cast<size_t>(indexPath.section())];
    auto me = self<TLSendToCityVC>();
    // The picker plays two parts here: as delegate it hears of district picks, and as owner it is
    // named on the city headers. The height is worked out as for the outer row, so the inner table
    // fills it exactly.
    cell->setProvince(province, province ? heightOfProvinceRow(*province) : 0, isDark,
        std::static_pointer_cast<TLSendToCityCellDelegate>(me), me);
    return cell;
}

void TLSendToCityVC::sendToCitySelectFinishWithModel(const Ref<TLSendToCityModel>& district)
{
    // The delegate may let go of the picker during the call. Only the name is passed on, as the
    // cell has saved the codes by now; a null district gives an empty name.
    auto protectedSelf = self<TLSendToCityVC>();
    if (auto filterDelegate = delegate())
        filterDelegate->subFilterFinishWithObject(protectedSelf, district ? district->divisionName : std::string());
}
