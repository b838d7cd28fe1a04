/*
 * Loads the stores of one city, grouped by district, and shows them in a table whose sections fold
 * open and shut. requestData fetches the groups and listArrived stores them in dataArray, with a
 * matching rowStatus entry for each that says whether its section is open. Row 0 of a section is
 * the district itself and the rows after it are its stores, a convention that the row count,
 * height, cell and tap callbacks all share. Tapping a district flips its status and reloads the
 * table, while a store or the bar button leads through openMap to the map.
 */
#include "src/checkout/stores/TLStoreListViewController.h"

#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/checkout/stores/TLStoreMapViewController.h"
#include "src/checkout/stores/TLStoreRecord.h"
#include "src/foundation/ReplyList.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLStoreListViewController)

namespace {

// Tags of the rows' parts.
constexpr long long districtTitleTag = 501;
// Tags need to be unique only within one cell, but the phone icon uses storeLocationIconTag + 1,
// so 515 is taken as well.
constexpr long long districtChevronTag = 502;
constexpr long long storeNameTag = 511;
constexpr long long storeAddressTag = 512;
constexpr long long storePhoneTag = 513;
constexpr long long storeLocationIconTag = 514;

// The address starts at 35, which leaves 40 points on its right for the accessory arrow. On a
// 375-point screen it is 300 wide and ends at 335.
double storeListAddressWidth() { return DeviceProfile::shared().screenWidth - 75; }

// Font size and break mode have to match those of the address label in storeCell, or the row
// height and the drawn text drift apart.
double storeListAddressHeight(const std::string& address)
{
    return TLBUITools::getTextFrameWithText(address, UIFont::systemFontOfSize(14),
        CGSizeMake(storeListAddressWidth(), 10000), NSLineBreakMode::ByCharWrapping)
        .height;
}

// The label starts with an empty frame, so nothing shows until the caller sets one. The parent
// view keeps the label alive, so callers may ignore the result.
Ref<UILabel> storeListLabel(const Ref<UIView>& parent, long long tag, const Ref<UIFont>& font, double grey)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectZero);
    label->tag = tag;
    label->setFont(font);
    label->setTextColor(UIColor::colorWithWhite(grey, 1));
    parent->addSubview(label);
    return label;
}

Ref<UIImageView> storeListImage(const Ref<UIView>& parent, const std::string& name, const CGRect& frame)
{
    auto image = std::make_shared<UIImageView>();
    image->initWithFrame(frame);
    image->setImage(UIImage::imageNamed(name));
    parent->addSubview(image);
    return image;
}

}

// A request still running is cancelled with the screen; an ended one has already been cleared by
// its handler.
TLStoreListViewController::~TLStoreListViewController()
{
    if (reqStoreList)
        reqStoreList->cancelRequest();
}

void TLStoreListViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // prop27 is sent here, and parentDivisionCode goes into the request started at the end of this
    // method, so both must be set before the view loads.
    TLMyTuloBCL::sendMaiMaMenDianChaXunWithProp27(prop27, "门店列表");
    createNavBarViewWithTitle("门店列表");
    createNavLeftBtnWithItem(
        std::string(), { self<TLStoreListViewController>(), &TLStoreListViewController::backTapped });
    createNavRightBtnWithItem(
        std::string("地图模式"), { self<TLStoreListViewController>(), &TLStoreListViewController::rightBtnClick });
    requestData();
}

void TLStoreListViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLStoreListViewController::requestData()
{
    // A retry replaces a request still under way, so two replies do not compete for the list.
    if (reqStoreList)
        reqStoreList->cancelRequest();
    reqStoreList = std::make_shared<SBRequest>();
    reqStoreList->setReqUrl(TLComUtilReqURL::getDefaultUrl() + "/mobile/store/divisionStore.jsp");
    reqStoreList->setReqParams({ { "parentDivisionCode", parentDivisionCode }, { "coordinateName", "google" } });
    reqStoreList->setNetHUDShowView(view());
    // The screen owns the request and the request's handlers refer to the screen, so a strong
    // capture would form a cycle and the destructor might never run.
    WeakRef<TLStoreListViewController> weakSelf = self<TLStoreListViewController>();
    reqStoreList->reqSuccess(
        [weakSelf](TLBaseDataRequest& finished, long long) {
            if (auto strongSelf = weakSelf.lock()) {
                // Dropping the request marks it as ended, so neither the destructor nor a later
                // requestData cancels it.
                strongSelf->reqStoreList = nullptr;
                strongSelf->listArrived(finished.idHandleredResult);
            }
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->reqStoreList = nullptr;
            // No stores to show: say why and offer the read again rather than an empty page.
            strongSelf->showLoadDataFailedOnSelfAndReload(
                reloadWhileAlive(strongSelf, &TLStoreListViewController::requestData));
        },
        [](TLBaseDataRequest&) {});
}

void TLStoreListViewController::listArrived(const Json& reply)
{
    // Comes before the check for an empty reply, so that both outcomes start from a page without
    // the earlier warning.
    hiddenWarningView();
    auto districts = JsonField::array(reply, "divisionList");
    // A city without stores says so rather than leave the page blank.
    if (districts.empty()) {
        showEmptyViewWithImg(UIImage::imageNamed("MT_Empty_dingdan"), std::string(noStoreText));
        return;
    }
    dataArray = districts;
    // One entry per district, "0" for collapsed and "1" for expanded. Every new list therefore
    // starts fully collapsed, and the two containers must keep the same length and order.
    rowStatus.assign(dataArray.size(), "0");
    // Later replies reuse the table. Its data is already in place here, so the callbacks find
    // dataArray and rowStatus in step.
    if (!tableView) {
        tableView = std::make_shared<UITableView>();
        tableView->initWithFrame(screenFrameBelowBar(), UITableViewStyle::Plain);
        tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLStoreListViewController>()));
        tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLStoreListViewController>()));
        view()->addSubview(tableView);
    }
    tableView->reloadData();
}

// The parts of storeCell add up to this: the address starts at 32, the phone line follows 6 points
// below it and is 17 high, and 10 points remain. An address 34 high gives a row of 99, with the
// phone from 72 to 89.
double TLStoreListViewController::storeRowHeight(const std::string& address)
{
    return 65 + storeListAddressHeight(address);
}

std::optional<long> TLStoreListViewController::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(dataArray.size());
}

long TLStoreListViewController::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    auto index = static_cast<size_t>(section);
    if (section < 0 || index >= dataArray.size())
        return 0;
    // A collapsed district shows just its own row. With three stores a section has one row while
    // collapsed and four when expanded.
    if (index >= rowStatus.size() || rowStatus[index] != "1")
        return 1;
    return 1 + static_cast<long>(JsonField::array(dataArray[index], "storeList").size());
}

std::optional<CGFloat> TLStoreListViewController::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.row() == 0)
        return districtRowHeight;
    auto stores = JsonField::array(dataArray[static_cast<size_t>(indexPath.section())], "storeList");
    // Row 0 is the district, so store rows are shifted by one: row 3 shows stores[2]. The cell and
    // tap callbacks use the same shift.
    auto row = static_cast<size_t>(indexPath.row() - 1);
    return storeRowHeight(row < stores.size() ? JsonField::plainDescription(stores[row], "storeAddress") : "");
}

// The district rows serve as headings, so sections take no extra space above or below.
std::optional<CGFloat> TLStoreListViewController::tableViewHeightForHeaderInSection(UITableView&, long) { return 0; }

std::optional<CGFloat> TLStoreListViewController::tableViewHeightForFooterInSection(UITableView&, long) { return 0; }

Ref<UITableViewCell> TLStoreListViewController::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    if (indexPath.row() == 0)
        return districtCell(table, indexPath.section());
    auto stores = JsonField::array(dataArray[static_cast<size_t>(indexPath.section())], "storeList");
    auto row = static_cast<size_t>(indexPath.row() - 1);
    // A row past the end of the stores gets an empty object, so a cell is still returned.
    return storeCell(table, row < stores.size() ? stores[row] : Json::object());
}

Ref<UITableViewCell> TLStoreListViewController::districtCell(UITableView& table, long section)
{
    // District and store cells have separate identifiers. Sharing one would hand a recycled cell
    // of the wrong kind to code that looks up its labels by tag and uses them without a null
    // check.
    static const std::string identifier = "TLStoreListDistrictCell";
    auto width = DeviceProfile::shared().screenWidth;
    auto cell = table.dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        auto content = cell->contentView();
        storeListImage(content, "movie_tableViewImageLine.png", CGRectMake(0, 0, width, 1));
        auto title = storeListLabel(content, districtTitleTag, UIFont::boldSystemFontOfSize(15), 0.4);
        // The title's frame is the same for every district, so it is set once here. On a 375-point
        // screen it ends at 330, just before the chevron's box at 332.
        title->setFrame(CGRectMake(15, 0, width - 60, districtRowHeight));
        // One place for the two chevrons, right while collapsed and down while expanded: each is drawn at its own
        // shape inside it.
        auto chevron = storeListImage(
            content, "goodsDetail_jiantou", CGRectMake(width - 30 - 13, (districtRowHeight - 13) / 2, 13, 13));
        chevron->contentMode = UIViewContentMode::ScaleAspectFit;
        chevron->tag = districtChevronTag;
    }
    // The section is used below to index dataArray without a check, so it must be one that
    // numberOfSectionsInTableView counted.
    auto index = static_cast<size_t>(section);
    bool isExpanded = index < rowStatus.size() && rowStatus[index] == "1";
    auto content = cell->contentView();
    // Title and chevron are set on every use, since a recycled cell may come from another district
    // or from before a tap changed the state.
    dynamicCast<UILabel>(content->viewWithTag(districtTitleTag))
        ->setText(cityName + " - " + JsonField::plainDescription(dataArray[index], "divisionName"));
    dynamicCast<UIImageView>(content->viewWithTag(districtChevronTag))
        ->setImage(UIImage::imageNamed(isExpanded ? "goodsDetail_jiantou_xia@2x" : "goodsDetail_jiantou"));
    return cell;
}

Ref<UITableViewCell> TLStoreListViewController::storeCell(UITableView& table, const Json& store)
{
    static const std::string identifier = "TLStoreListStoreCell";
    auto addressWidth = storeListAddressWidth();
    auto cell = table.dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        auto background = std::make_shared<UIView>();
        background->initWithFrame(CGRectZero);
        background->setBackgroundColor(UIColor::colorWithWhite(0.9, 1));
        // The grey background sets the store rows apart from the district rows.
        cell->setBackgroundView(background);
        auto accessory = std::make_shared<UIImageView>();
        accessory->initWithImage(UIImage::imageNamed("icon_jiantou"));
        cell->setAccessoryView(accessory);
        auto content = cell->contentView();
        storeListLabel(content, storeNameTag, UIFont::boldSystemFontOfSize(15), 0.2);
        auto address = storeListLabel(content, storeAddressTag, UIFont::systemFontOfSize(14), 0.6);
        address->numberOfLines = 0;
        address->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
        storeListLabel(content, storePhoneTag, UIFont::systemFontOfSize(14), 0.6);
        // The location icon never moves, so its frame is final. The phone icon starts empty
        // because its position depends on the height of the address above it.
        storeListImage(content, "mendianLocal", CGRectMake(15, 32, 12, 14))->tag = storeLocationIconTag;
        storeListImage(content, "mendianPhone", CGRectZero)->tag = storeLocationIconTag + 1;
    }
    auto content = cell->contentView();
    auto address = JsonField::plainDescription(store, "storeAddress");
    // The measured height sets the address label's frame and moves the phone line and its icon
    // down, in step with storeRowHeight.
    double addressHeight = storeListAddressHeight(address);
    auto name = dynamicCast<UILabel>(content->viewWithTag(storeNameTag));
    name->setFrame(CGRectMake(15, 8, addressWidth + 20, 18));
    name->setText(JsonField::plainDescription(store, "storeName"));
    auto addressLabel = dynamicCast<UILabel>(content->viewWithTag(storeAddressTag));
    addressLabel->setFrame(CGRectMake(35, 32, addressWidth, addressHeight));
    addressLabel->setText(address);
    // Set both ways on each use, so that a cell recycled from a store without an address shows its
    // icon again.
    content->viewWithTag(storeLocationIconTag)->setHidden(address.empty());
    auto phone = dynamicCast<UILabel>(content->viewWithTag(storePhoneTag));
    phone->setFrame(CGRectMake(35, 38 + addressHeight, addressWidth, 17));
    phone->setText("Tel:" + JsonField::plainDescription(store, "storeTel"));
    content->viewWithTag(storeLocationIconTag + 1)->setFrame(CGRectMake(15, 40 + addressHeight, 12, 12));
    return cell;
}

void TLStoreListViewController::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto index = static_cast<size_t>(indexPath.section());
    if (index >= dataArray.size())
        return;
    // A tap on the district row toggles its section. The reload is needed because the row count
    // changes with the status, and the table has to ask for it again.
    if (indexPath.row() == 0) {
        if (index < rowStatus.size())
            rowStatus[index] = rowStatus[index] == "1" ? "0" : "1";
        table.reloadData();
        return;
    }
    auto stores = JsonField::array(dataArray[index], "storeList");
    auto row = static_cast<size_t>(indexPath.row() - 1);
    // The tapped store goes to the map alone, as an array of one.
    if (row < stores.size())
        openMap(Json::array({ stores[row] }));
}

// Collects the stores district by district from dataArray, so collapsed sections count too. Before
// a list has arrived there are none, and the button does nothing.
void TLStoreListViewController::rightBtnClick(UIControl&)
{
    Json stores = Json::array();
    for (auto& district : dataArray) {
        for (auto& store : ReplyList::objectsOf(JsonField::array(district, "storeList")))
            stores.push_back(store);
    }
    if (!stores.empty())
        openMap(stores);
}

// Both callers pass at least one store. The stores are set before the push, so the map screen has
// them when it appears.
void TLStoreListViewController::openMap(const Json& stores)
{
    auto map = std::make_shared<TLStoreMapViewController>();
    map->dataArray = stores;
    if (auto navigation = navigationController())
        navigation->pushViewController(map, true);
}

void TLStoreListViewController::backTapped(UIControl&)
{
    // Keeps the screen alive through the pop, which may release the navigation stack's reference
    // to it.
    auto protectedSelf = self<TLStoreListViewController>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
