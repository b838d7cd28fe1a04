/*
 * Draws the top row of a section in the order list: seller name with icon and arrow, status text
 * and delete button. The views are built once per cell, and setOrderList then fills them from an
 * order and a key, which says whether the order or one of its shipping groups is shown. Filling
 * starts from a full reset, because cells are reused. Taps are not handled here: they go to the
 * weakly held delegate as an action code with the stored key.
 */
#include "src/orders/list/TLFOrderListHeaderCell.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFOrderListHeaderCell, TULO_PROPERTY(orderListHeaderType), TULO_PROPERTY(strShopID),
    TULO_PROPERTY(strShopName), TULO_PROPERTY(strShipUrl))

namespace {

constexpr double headerRowHeight = 40;

// Rounded up to whole points; a missing image gives a size of zero, so the layout still works.
CGSize headerArrowSize()
{
    auto image = UIImage::imageNamed("icon_jiantou_xiao");
    auto size = image ? image->size() : CGSizeZero;
    return CGSizeMake(std::ceil(size.width), std::ceil(size.height));
}

bool headerHasDelete(const std::vector<Ref<TLMOrderListBtn>>& buttons)
{
    for (auto& button : buttons)
        if (button && button->buttonCode == "btn_del")
            return true;
    return false;
}

}

void TLFOrderListHeaderCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    initMainViews();
}

// Creates the subviews once. Title button and status label start with an empty frame because their
// widths depend on the content; updateViews sets them. Delete button, line and arrow stay hidden
// until an order asks for them.
void TLFOrderListHeaderCell::initMainViews()
{
    using namespace OrderDetailLayout;
    double width = screenWidth();
    btnIconTitle = TLBButton::getWithFrame(
        CGRectZero, TLBControlAction { self<TLFOrderListHeaderCell>(), &TLFOrderListHeaderCell::btnClickedShop });
    btnIconTitle->titleLabel()->setFont(systemFont(13));
    btnIconTitle->setTitleColor(rgb(51, 51, 51), UIControlState::Normal);
    btnIconTitle->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    btnIconTitle->setContentVerticalAlignment(UIControlContentVerticalAlignment::Center);
    btnIconTitle->setTitleEdgeInsets(UIEdgeInsetsMake(0, 20, 0, 0));
    btnIconTitle->setImageEdgeInsets(UIEdgeInsetsMake(0, 10, 0, 0));

    btnDelete = TLBButton::getWithFrame(CGRectMake(width - 43, 0, 43, headerRowHeight),
        TLBControlAction { self<TLFOrderListHeaderCell>(), &TLFOrderListHeaderCell::btnClickedDelete });
    btnDelete->setImage(UIImage::imageNamed("list_icon_shanchu"), UIControlState::Normal);
    btnDelete->setHidden(true);

    viewLine = TLBView::getWithFrame(CGRectMake(std::ceil(width - 44), 12, onePixel(), 16));
    viewLine->setBackgroundColor(rgb(230, 230, 230));
    viewLine->setHidden(true);

    labStatus = label(CGRectZero, {}, rgb(239, 48, 48), 13);
    labStatus->setTextAlignment(NSTextAlignment::Right);

    auto arrow = headerArrowSize();
    imgvArrow = TLBImageView::getWithFrame(
        CGRectMake(0, 0, arrow.width, arrow.height), UIImage::imageNamed("icon_jiantou_xiao"));
    imgvArrow->setHidden(true);

    for (Ref<UIView> view : std::initializer_list<Ref<UIView>> { btnIconTitle, btnDelete, viewLine, labStatus, imgvArrow })
        contentView()->addSubview(view);
}

void TLFOrderListHeaderCell::prepareForReuse()
{
    SBTableViewCell::prepareForReuse();
    resetViews();
}

// Puts the row back to blank, both on reuse and at the start of updateViews. Order, key and header
// type are not touched: setOrderList replaces the first two, updateViews the last.
void TLFOrderListHeaderCell::resetViews()
{
    btnDelete->setHidden(true);
    viewLine->setHidden(true);
    imgvArrow->setHidden(true);
    labStatus->setText("");
    btnIconTitle->userInteractionEnabled = false;
    btnIconTitle->setTitle("", UIControlState::Normal);
    btnIconTitle->setImage(nullptr, UIControlState::Normal);
    modelShip = nullptr;
    strShopName.clear();
    strShipUrl.clear();
    strShopID.clear();
}

// Both values must be stored before updateViews, which reads them. The key is also what a later
// tap reports.
void TLFOrderListHeaderCell::setOrderList(const Ref<TLMOrderListMain>& order, const Ref<TLMOrderListTableKey>& key)
{
    modelOrderMain = order;
    modelTableViewKey = key;
    updateViews();
}

// Works in two passes: first seller, buttons and status are taken from the order or group, then
// the frames are computed from them. With no order, no key or a missing group the row shows the
// default name, no status and no delete button.
void TLFOrderListHeaderCell::updateViews()
{
    using namespace OrderDetailLayout;
    resetViews();
    orderListHeaderType = ownStore;
    double width = screenWidth();
    // False for a missing key as well as for a group, so the test for a null key below is still
    // needed.
    bool isOrder = modelTableViewKey && modelTableViewKey->isOrder;
    std::vector<Ref<TLMOrderListBtn>> buttons;
    std::string status;
    if (modelOrderMain && modelTableViewKey) {
        // Accepts a seller only with both id and name. An id of "88" with an empty name leaves the
        // header as ownStore, under the default name and not tappable.
        auto takeSeller = [&](const std::string& id, const std::string& name) {
            if (id.empty() || name.empty())
                return;
            strShopID = id;
            strShopName = name;
            orderListHeaderType = shop;
        };
        if (isOrder) {
            takeSeller(modelOrderMain->shopid, modelOrderMain->shopName);
            buttons = modelOrderMain->orderButtons;
            status = modelOrderMain->orderStatus;
        } else if ((modelShip = modelOrderMain->shipAt(modelTableViewKey->intShipIndex))) {
            takeSeller(modelShip->shopid, modelShip->shopName);
            buttons = modelShip->shipButtons;
            status = modelShip->shipStatus;
        }
        // The mall link is always the order's, also in a shipping-group block.
        auto& links = modelOrderMain->shopIconLinkMap;
        // Runs after the seller was taken, because a mall link counts only for a known seller; it
        // then turns shop into mall.
        if (!strShopName.empty() && !strShopID.empty() && links.is_object()) {
            if (auto link = links.find("2"); link != links.end()) {
                orderListHeaderType = mall;
                strShipUrl = link->is_string() ? link->get<std::string>() : std::string();
            }
        }
    }

    bool showsDelete = headerHasDelete(buttons);
    btnDelete->setHidden(!showsDelete);
    viewLine->setHidden(!showsDelete);
    // On a 375 point wide screen the label starts at 225. With a delete button it ends at 318,
    // clear of the line at 331; without one it ends at 365, 10 points from the edge.
    labStatus->setFrame(CGRectMake(width - 150, 0, showsDelete ? 93 : 140, headerRowHeight));
    labStatus->setText(status);

    std::string name = strShopName.empty() ? "途洛在线" : strShopName;
    bool opens = orderListHeaderType == shop || orderListHeaderType == mall;
    imgvArrow->setHidden(!opens);
    btnIconTitle->userInteractionEnabled = opens;
    auto arrow = headerArrowSize();
    // Limit for measuring the name. On 375 points without an arrow it is 188; with the 37 points
    // added below the button ends at 225, where the status label starts. With an arrow the limit
    // shrinks by the arrow's width less 4.
    double widest = opens ? width - 187 - arrow.width + 4 : width - 187;
    auto measured = TLBExtension::tlSizeWithFont(name, systemFont(13), CGSizeMake(widest, 100), 0);
    btnIconTitle->setFrame(CGRectMake(0, 0, measured.width + 37, headerRowHeight));
    auto area = btnIconTitle->frame();
    imgvArrow->setFrame(CGRectMake(CGRectGetMaxX(area) + 4, (headerRowHeight - arrow.height) / 2, arrow.width,
        arrow.height));
    imgvArrow->setCenter(CGPointMake(imgvArrow->center().x, std::floor(CGRectGetMidY(area))));
    btnIconTitle->setTitle(name, UIControlState::Normal);
    // Only a shop gets the shop icon; mall and own store share the logo.
    btnIconTitle->setImage(
        UIImage::imageNamed(orderListHeaderType == shop ? "list_icon_dianpu" : "list_icon_logo"), UIControlState::Normal);
}

// Does nothing once the delegate is gone.
void TLFOrderListHeaderCell::report(const std::string& code)
{
    if (auto delegate = delegateOperation.lock())
        delegate->orderListOperationType(code, modelTableViewKey);
}

// updateViews lets the button take touches only for shop and mall, so whatever is not a shop here
// is a mall.
void TLFOrderListHeaderCell::btnClickedShop(TLBButton&) { report(orderListHeaderType == shop ? "GotoShop" : "GotoMall"); }

// Sends the same code as a delete button in the action row, so the list page asks for confirmation
// here too.
void TLFOrderListHeaderCell::btnClickedDelete(TLBButton&) { report("btn_del"); }
