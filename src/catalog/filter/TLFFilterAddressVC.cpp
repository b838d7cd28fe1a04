/*
 * This screen lists the user's consignee addresses and turns a tapped one into the preferred
 * delivery area. The list must be handed over before the view loads, because viewDidLoad measures
 * each address once and the table callbacks then read those heights by row. A tap goes through
 * FilterPickerSupport::choose, which saves the area and tells the delegate, and then the screen
 * pops itself. The bottom button opens the region picker instead and passes the same delegate on,
 * so the panel hears of a choice from either screen.
 */
#include "src/catalog/filter/TLFFilterAddressVC.h"

#include "src/catalog/filter/FilterPickerSupport.h"
#include "src/catalog/filter/FilterRowLayout.h"
#include "src/catalog/filter/TLFFilterSelect4AddressVC.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/checkout/consignee/TLMMTShouHuoDiZhiListModel.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <cmath>

TULO_REGISTER_CLASS(TLFFilterAddressVC)

namespace {

constexpr const char* addressCellIdentifier = "TLFFilterAddressCell";
// The tags are how a reused cell's three subviews are found again, so each must stay unique within
// the cell.
constexpr long long addressPinTag = 1;
constexpr long long addressTextTag = 2;
constexpr long long addressCheckTag = 3;

// This one line is both measured in viewDidLoad and shown in the cell. The two uses must stay the
// same, or rows would be sized for a different text.
std::string addressLine(const TLMMTShouHuoDiZhiListModel& address)
{
    return address.provinceName + address.cityName + address.districtName
        + TLAddressModel::shownTownName(address.townId, address.townName) + address.address;
}

// Levels run from 1 for the province to 4 for the town. The town name is stored as it came, while
// addressLine passes it through shownTownName for display. Keeping the address ID lets viewDidLoad
// recognise the source address when the picker is opened again.
Ref<TLAddressModel> areaOfAddress(const TLMMTShouHuoDiZhiListModel& address)
{
    auto area = std::make_shared<TLAddressModel>();
    area->setLevel(1, address.provinceId, address.provinceName);
    area->setLevel(2, address.cityId, address.cityName);
    area->setLevel(3, address.districtId, address.districtName);
    area->setLevel(4, address.townId, address.townName);
    area->strAddressId = address.ID;
    return area;
}

}

void TLFFilterAddressVC::initWithAddresses(const std::vector<Ref<TLMMTShouHuoDiZhiListModel>>& list)
{
    addresses = list;
}

void TLFFilterAddressVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    // Read once per load; an area without an address ID falls back to an empty string.
    strAddressId = TLLocationManager::getPrefreceAddressModel()->strAddressId.value_or("");
    cellHeights.clear();
    // A null address still gets an entry, so that cellHeights[i] belongs to addresses[i]
    // throughout.
    for (const auto& address : addresses) {
        auto text = address ? addressLine(*address) : std::string();
        // The width must equal that of the text label in the cell, or the wrapping would differ
        // from what was measured. The added 28 is 14 points of space above and below: a text 34
        // high makes a row of 62.
        cellHeights.push_back(TLBExtension::tlHeightWithFont(text, UIFont::systemFontOfSize(14), width - 114) + 28);
    }
    view()->setBackgroundColor(UIColor::whiteColor());
    view()->addSubview(creatNavigationBtnWithFrame(CGRectMake(0, 40, 100, 40)));
    tableView = std::make_shared<UITableView>();
    // The table fills the space between the back button and the 45-point bottom button. On a
    // screen 667 high it is 541 tall and ends at 622, where the button starts.
    tableView->initWithFrame(CGRectMake(0, 81, width - 50, height - 81 - 45), UITableViewStyle::Plain);
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLFFilterAddressVC>()));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLFFilterAddressVC>()));
    view()->addSubview(tableView);
    view()->addSubview(TLBButton::getTypeB20WithFrame(CGRectMake(0, height - 45, width - 50, 45),
        { self<TLFFilterAddressVC>(), &TLFFilterAddressVC::btnClickSelectOtherAddress }, "选择其他地址"));
}

void TLFFilterAddressVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

Ref<TLBButton> TLFFilterAddressVC::creatNavigationBtnWithFrame(const CGRect& frame)
{
    return FilterPickerSupport::makeBackButton(
        frame, "配送至", { self<TLFFilterAddressVC>(), &TLFFilterAddressVC::btnClickBack });
}

void TLFFilterAddressVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFFilterAddressVC::btnClickSelectOtherAddress(UIControl&)
{
    auto picker = std::make_shared<TLFFilterSelect4AddressVC>();
    // The next picker reports straight to this screen's listener, so this controller need not
    // relay the choice.
    picker->delegate = delegate;
    if (auto navigation = navigationController())
        navigation->pushViewController(picker, true);
}

long TLFFilterAddressVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(addresses.size());
}

std::optional<CGFloat> TLFFilterAddressVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto row = static_cast<size_t>(indexPath.row());
    return row < cellHeights.size() ? cellHeights[row] : 0.0;
}

Ref<UITableViewCell> TLFFilterAddressVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    double width = ControlStyle::screenWidth();
    auto cell
        = std::dynamic_pointer_cast<SBTableViewCell>(table.dequeueReusableCellWithIdentifier(addressCellIdentifier));
    // Subviews are created just for a new cell. Everything that depends on the row is set below
    // this block, because a dequeued cell still shows its previous address.
    if (!cell) {
        cell = std::make_shared<SBTableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, addressCellIdentifier);
        cell->setBackgroundColor(UIColor::whiteColor());
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        auto pin = std::make_shared<UIImageView>();
        pin->initWithFrame(CGRectMake(15, 16, 9, 12));
        pin->tag = addressPinTag;
        cell->contentView()->addSubview(pin);
        auto text = std::make_shared<UILabel>();
        // The label ends at width - 80, which leaves 10 points before the tick at width - 70. Its
        // height starts at 0 and is set for each row further down.
        text->initWithFrame(CGRectMake(34, 14, width - 114, 0));
        text->tag = addressTextTag;
        text->setFont(UIFont::systemFontOfSize(14));
        text->numberOfLines = 0;
        cell->contentView()->addSubview(text);
        auto check = std::make_shared<UIImageView>();
        check->initWithFrame(CGRectMake(width - 70, 16, 10, 10));
        check->tag = addressCheckTag;
        cell->contentView()->addSubview(check);
    }
    cell->setIsDivider(false);
    cell->setFltCommonDividerX(15);
    cell->isLastCellFltX0 = false;
    cell->tableViewCell(table, indexPath, true);
    auto row = static_cast<size_t>(indexPath.row());
    // A row out of range or a null entry gives a null address, which is drawn unselected with
    // empty text.
    const auto& address = row < addresses.size() ? addresses[row] : nullptr;
    bool selected = address && address->ID == strAddressId;
    auto pin = std::dynamic_pointer_cast<UIImageView>(cell->contentView()->viewWithTag(addressPinTag));
    auto text = std::dynamic_pointer_cast<UILabel>(cell->contentView()->viewWithTag(addressTextTag));
    auto check = std::dynamic_pointer_cast<UIImageView>(cell->contentView()->viewWithTag(addressCheckTag));
    pin->setImage(UIImage::imageNamed(selected ? "goodsList_icon_address_select" : "goodsList_icon_address"));
    text->setText(address ? addressLine(*address) : std::string());
    text->setTextColor(selected ? ControlStyle::red() : ControlStyle::darkGrey());
    // This takes the 28 points of padding off again to get the label's height. Without a stored
    // height the fallback of 28 gives a label of height 0.
    double rowHeight = row < cellHeights.size() ? cellHeights[row] : 28;
    // Rounding up keeps a fractional text height from cutting off the last line.
    text->setFrame(CGRectMake(34, 14, width - 114, std::ceil(rowHeight - 28)));
    // Only the chosen address shows its tick; the others have none to show.
    check->setImage(UIImage::imageNamed("btn_50_select_duihao"));
    // Set in both directions, since a reused cell may have belonged to the chosen address before.
    check->setHidden(!selected);
    return cell;
}

void TLFFilterAddressVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Holds the controller until the method ends, as the listener's reaction or the pop may drop
    // the last other reference to it.
    auto protectedSelf = self<TLFFilterAddressVC>();
    auto row = static_cast<size_t>(indexPath.row());
    if (row >= addresses.size() || !addresses[row])
        return;
    // The choice is committed before the pop, so the area is already saved when the panel comes
    // back into view.
    FilterPickerSupport::choose(*areaOfAddress(*addresses[row]), delegate);
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
