/*
 * Shows the order's pick-up points in a table whose rows grow with the address. Loading the view
 * builds the table and then starts the query; its answer replaces pickupAddress and reloads the
 * table, which reads every row from that array. Row height and address label use the same
 * measuring function, and the two must stay in step or addresses are cut off or leave gaps.
 */
#include "src/checkout/stores/TLChaKanZiTiMenDianVC.h"

#include "src/checkout/stores/TLFQueryPickingupAddRequest.h"
#include "src/checkout/stores/TLStoreRecord.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableViewCell.h"

TULO_REGISTER_CLASS(TLChaKanZiTiMenDianVC)

namespace {

// The tags find the three labels again in a reused cell. They must differ from one another and
// from 0, the tag a view has by default.
constexpr long long pickupNameTag = 301;
constexpr long long pickupPhoneTag = 302;
constexpr long long pickupAddressTag = 303;

// 15 points are kept free on the left and 45 on the right: a 320-point screen gives 260.
double pickupAddressWidth() { return DeviceProfile::shared().screenWidth - 60; }

// Measures the address as its label draws it: same font, width and wrapping. A change to any of
// these in the cell must be made here too. The 10000 is only a height too large for an address to
// reach.
double pickupAddressHeight(const std::string& address)
{
    return TLBUITools::getTextFrameWithText(
        address, UIFont::systemFontOfSize(13), CGSizeMake(pickupAddressWidth(), 10000), NSLineBreakMode::ByCharWrapping)
        .height;
}

}

// Stops a query still running when the screen goes away.
TLChaKanZiTiMenDianVC::~TLChaKanZiTiMenDianVC()
{
    if (reqQuery)
        reqQuery->cancelRequest();
}

void TLChaKanZiTiMenDianVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("查看自提门店");
    createNavLeftBtnWithItem(std::string(), { self<TLChaKanZiTiMenDianVC>(), &TLChaKanZiTiMenDianVC::backTapped });
    createTableViewWithFrame(screenFrameBelowBar(), UITableViewStyle::Plain);
    getMenDianData();
}

void TLChaKanZiTiMenDianVC::getMenDianData()
{
    // Cancelling the earlier query first keeps a late answer from overwriting the newer one.
    if (reqQuery)
        reqQuery->cancelRequest();
    reqQuery = std::make_shared<TLFQueryPickingupAddRequest>();
    // The screen owns the request and the request holds this callback, so a strong reference would
    // form a cycle and keep both alive.
    WeakRef<TLChaKanZiTiMenDianVC> weakSelf = self<TLChaKanZiTiMenDianVC>();
    reqQuery->reqWithViewParamsUrl(
        view(), Json::object(), std::string(),
        [weakSelf](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Only a successful answer touches the list; the failure callback is empty, so the
            // rows shown before stay as they are.
            strongSelf->pickupAddress = JsonField::array(finished.idHandleredResult, "pickupAddress");
            if (strongSelf->sbTableView)
                strongSelf->sbTableView->reloadData();
        },
        [](TLBaseDataRequest&) {});
}

double TLChaKanZiTiMenDianVC::rowHeightForAddress(const std::string& address)
{
    // The address starts at 52 and 12 points stay free below it, which makes 64. An address 32
    // points high gives a row of 96, with the label from 52 to 84.
    return 64 + pickupAddressHeight(address);
}

void TLChaKanZiTiMenDianVC::backTapped(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

long TLChaKanZiTiMenDianVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(pickupAddress.size());
}

Ref<UITableViewCell> TLChaKanZiTiMenDianVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    static const std::string identifier = "TLChaKanZiTiMenDianCell";
    auto cell = tableView.dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        // Makes one label with the fixed part of its look. Its frame stays zero here because
        // position and text are set on every fill, for new and reused cells alike.
        auto add = [&](long long tag, double size, const Ref<UIColor>& color) {
            auto label = std::make_shared<UILabel>();
            label->initWithFrame(CGRectZero);
            label->tag = tag;
            label->setFont(UIFont::systemFontOfSize(size));
            label->setTextColor(color);
            cell->contentView()->addSubview(label);
            return label;
        };
        add(pickupNameTag, 15, UIColor::blackColor());
        add(pickupPhoneTag, 13, UIColor::colorWithWhite(0.6, 1));
        auto address = add(pickupAddressTag, 13, UIColor::colorWithWhite(0.6, 1));
        // Zero lifts the line limit, so the label can use the full measured height.
        address->numberOfLines = 0;
        address->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    }
    auto row = static_cast<size_t>(indexPath.row());
    // A row beyond the list reads a null record instead of indexing past the end. The conditional
    // yields a temporary copy, which the const reference keeps alive until the method returns.
    const Json& record = row < pickupAddress.size() ? pickupAddress[row] : Json();
    auto address = JsonField::plainDescription(record, "address");
    auto width = pickupAddressWidth();
    // The labels are used without a null check, so each cell under this identifier must carry all
    // three tags.
    auto name = dynamicCast<UILabel>(cell->contentView()->viewWithTag(pickupNameTag));
    name->setFrame(CGRectMake(15, 10, width, 18));
    name->setText(JsonField::plainDescription(record, "tradeName"));
    auto phone = dynamicCast<UILabel>(cell->contentView()->viewWithTag(pickupPhoneTag));
    phone->setFrame(CGRectMake(15, 32, width, 16));
    phone->setText(JsonField::plainDescription(record, "phoneNumber"));
    auto addressLabel = dynamicCast<UILabel>(cell->contentView()->viewWithTag(pickupAddressTag));
    addressLabel->setFrame(CGRectMake(15, 52, width, pickupAddressHeight(address)));
    addressLabel->setText(address);
    return cell;
}

std::optional<CGFloat> TLChaKanZiTiMenDianVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    auto row = static_cast<size_t>(indexPath.row());
    // Reads the address the same way as the cell does, so that the height fits the text shown; a
    // row beyond the list is measured with an empty text.
    return rowHeightForAddress(
        row < pickupAddress.size() ? JsonField::plainDescription(pickupAddress[row], "address") : "");
}

std::optional<bool> TLChaKanZiTiMenDianVC::tableViewShouldHighlightRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    // The rows only inform; without highlighting, a tap neither flashes nor selects one.
    return false;
}
