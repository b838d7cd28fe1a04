/*
 * Shows an order as a header, an optional split notice and a white container stacked with
 * TLBaoGuoView blocks. initWithStyle creates the fixed parts once, with the container hidden and
 * without a size. Each model setter then runs the same sequence for a non-null order: showHeader,
 * prepareContainer to create the numbered blocks, and a loop that hands each block its package and
 * the order. marrBaoGuo links the last two steps, as its index is also the index of the package in
 * the model. layoutSubviews places the header texts, whose positions depend on the badge title.
 */
#include "src/orders/list/TLDSHViewCell.h"

#include "src/orders/list/TLBaoGuoView.h"
#include "src/orders/list/TLHSZOrderListModel.h"
#include "src/orders/list/TLOrderListBaseModel.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <cstdlib>

TULO_REGISTER_CLASS(TLDSHViewCell)

namespace {

// Where the package container starts below the header, with and without the split notice, in points.
constexpr double packagesBelowNotice = 139.5;
// The header's lower edge: 12 down plus 45 high. The notice fills the next 82.5 points, which
// gives the 139.5 used when it is shown.
constexpr double packagesBelowHeader = 57;
constexpr double binPackagesBelowHeader = 55;

}

std::string TLDSHViewCell::orderTypeWithStrType(const std::string& type)
{
    // strtol reads the leading digits and yields 0 where there are none, so "05" counts as 5 and
    // "abc" falls to the default. The length of the returned text also sets the badge's width in
    // layoutSubviews.
    switch (std::strtol(type.c_str(), nullptr, 10)) {
    case 3:
        return "团";
    case 4:
        return "抢";
    case 5:
        return "预售";
    case 11:
        return "惠";
    default:
        return "普";
    }
}

Ref<UILabel> TLDSHViewCell::generateItemLabelWithtextColor(const Ref<UIColor>& color)
{
    return TLBaoGuoView::generateItemLabelWithtextColor(color);
}

void TLDSHViewCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::clearColor());
    double width = ControlStyle::screenWidth();
    auto& content = contentView();

    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 12, width, 45));
    header->setBackgroundColor(UIColor::whiteColor());
    content->addSubview(header);
    header->addSubview(TLBaoGuoView::lineWithFrame(CGRectMake(0, 0, width, 1)));
    auto badge = std::make_shared<UIButton>();
    badge->initWithFrame(CGRectZero);
    badge->setBackgroundColor(ControlStyle::rgbColor(245, 106, 79));
    badge->titleLabel()->setFont(UIFont::systemFontOfSize(11));
    badge->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
    // The button serves as a coloured label; disabled, it fires no action.
    badge->setEnabled(false);
    header->addSubview(badge);
    orderType = badge;
    // Both labels are weak fields with the same style, so the loop goes over their addresses. The
    // header has to take each label before it is stored, or nothing would own it after the
    // iteration.
    for (auto* field : { &orderIDLabel, &orderID }) {
        auto label = generateItemLabelWithtextColor(ControlStyle::darkGrey());
        label->setFont(UIFont::systemFontOfSize(13));
        header->addSubview(label);
        *field = label;
    }
    orderIDLabel.lock()->setText("订单编号:");
    header->addSubview(TLBaoGuoView::lineWithFrame(CGRectMake(0, 44, width, 1)));

    auto notice = std::make_shared<UIView>();
    notice->initWithFrame(CGRectMake(0, 57, width, 82.5));
    notice->setBackgroundColor(UIColor::whiteColor());
    // Stays hidden until prepareContainer decides for the order. Its space is not reserved:
    // without it the container moves up.
    notice->setHidden(true);
    content->addSubview(notice);
    _noticeBox = notice;
    auto yellow = std::make_shared<UIView>();
    yellow->initWithFrame(CGRectMake(15, 10, width - 30, 70));
    yellow->setBackgroundColor(ControlStyle::rgbColor(254, 255, 211));
    yellow->layer()->borderWidth = 0.5;
    yellow->layer()->borderColor = ControlStyle::rgbColor(0, 0, 0, 0.1);
    notice->addSubview(yellow);
    auto tip = std::make_shared<UILabel>();
    tip->initWithFrame(CGRectMake(10, 12, width - 30 - 20, 58));
    tip->setBackgroundColor(UIColor::clearColor());
    // Zero means no limit on lines, so the long sentence wraps inside the yellow box.
    tip->numberOfLines = 0;
    tip->setFont(UIFont::systemFontOfSize(13));
    tip->setTextAlignment(NSTextAlignment::Left);
    tip->setTextColor(UIColor::orangeColor());
    yellow->addSubview(tip);
    tipLabel = tip;

    auto container = std::make_shared<UIView>();
    container->initWithFrame(CGRectZero);
    container->setHidden(true);
    content->addSubview(container);
    allBaoGuo = container;

    // Added after the container, so the row's top and bottom lines are drawn above its white
    // background.
    content->addSubview(TLBaoGuoView::lineWithFrame(CGRectMake(0, 0, width, 0.5)));
    auto bottom = TLBaoGuoView::lineWithFrame(CGRectZero);
    content->addSubview(bottom);
    lastLine = bottom;
}

void TLDSHViewCell::layoutSubviews()
{
    UITableViewCell::layoutSubviews();
    double width = ControlStyle::screenWidth();
    // The row's height is not known at creation, so the line follows the frame on each layout
    // pass.
    if (auto line = lastLine.lock())
        line->setFrame(CGRectMake(0, frame().size.height, width, 1));
    auto badge = orderType.lock();
    auto caption = orderIDLabel.lock();
    auto number = orderID.lock();
    if (!badge || !caption || !number)
        return;
    // The badge is 16 wide for one character and 32 for the two of "预售", and the texts beside it
    // shift along. With one character it ends at 31, the caption runs from 38 to 98 and the number
    // starts at 101; with two the number starts at 117.
    bool isOneCharacter = Text::utf16Length(badge->currentTitle()) == 1;
    badge->setFrame(CGRectMake(15, 14.5, isOneCharacter ? 16 : 32, 16));
    caption->setFrame(CGRectMake(CGRectGetMaxX(badge->frame()) + 7, 13, 60, 20));
    number->setFrame(CGRectMake(CGRectGetMaxX(caption->frame()) + 3, 13, 150, 20));
}

void TLDSHViewCell::showHeader(const std::string& type, const std::string& orderId)
{
    if (auto badge = orderType.lock())
        badge->setTitle(orderTypeWithStrType(type), UIControlState::Normal);
    if (auto number = orderID.lock())
        number->setText(orderId);
    // A new title can change the badge's width, which moves both labels.
    setNeedsLayout();
}

void TLDSHViewCell::prepareContainer(
    bool isNoticeShown, const std::string& notice, double topWithoutNotice, std::size_t count)
{
    if (auto box = _noticeBox.lock())
        box->setHidden(!isNoticeShown);
    if (auto tip = tipLabel.lock())
        tip->setText(isNoticeShown ? notice : std::string());
    auto container = allBaoGuo.lock();
    // Cleared before the container is checked: the setters loop over this list, so without a
    // container they have nothing to fill and do not touch blocks of the previous order.
    marrBaoGuo.clear();
    if (!container)
        return;
    // Block i starts at 245 * i + 20 and is 225 high. For two packages they run from 20 to 245 and
    // from 265 to 490, and the container is 505 high, leaving 15 points below the last.
    container->setFrame(CGRectMake(0, isNoticeShown ? packagesBelowNotice : topWithoutNotice,
        ControlStyle::screenWidth(), blockPitch * static_cast<double>(count) + 15));
    container->setBackgroundColor(UIColor::whiteColor());
    // Copied first, because removing a block changes the container's own list.
    auto old = container->subviews();
    for (auto& block : old)
        block->removeFromSuperview();
    container->setHidden(false);
    for (std::size_t index = 0; index < count; ++index) {
        auto block = std::make_shared<TLBaoGuoView>();
        block->initWithFrame(
            CGRectMake(0, blockPitch * static_cast<double>(index) + 20, ControlStyle::screenWidth(), blockHeight));
        // Numbers start at 1, and have to be set before the caller passes a package, since that is
        // when the title is written.
        block->setBaoGuoNum(static_cast<int>(index) + 1);
        block->setBackgroundColor(UIColor::clearColor());
        container->addSubview(block);
        marrBaoGuo.push_back(block);
    }
}

void TLDSHViewCell::setModel(const Ref<TLOrderListBaseModel>& order)
{
    model = order;
    // A null order is stored, but the row keeps what it last displayed.
    if (!order)
        return;
    showHeader(order->ordertype, order->orderId);
    // The notice follows the order's own flag and quotes its shipcount, while the number of blocks
    // comes from the ships list.
    prepareContainer(order->isShowSplitOrderMsg == "Y",
        "尊敬的客户，由于您购买的商品不在同一库房，您的订单将分为" + order->shipcount
            + "个包裹分开配送，给您带来的不便敬请谅解。",
        packagesBelowHeader, order->ships.size());
    // prepareContainer leaves either one block per ship or none, so the index stays within ships.
    for (std::size_t index = 0; index < marrBaoGuo.size(); ++index) {
        marrBaoGuo[index]->setModelShip(order->ships[index]);
        marrBaoGuo[index]->setModel(order);
    }
}

void TLDSHViewCell::setModelTrash(const Ref<TLHSZOrderListModel>& order)
{
    modelTrash = order;
    if (!order)
        return;
    auto count = order->shipGroups.size();
    showHeader(order->orderType, order->orderId);
    // Here the notice is derived from the groups: two or more show it, with their number in the
    // text, while a single group goes without it.
    prepareContainer(count >= 2,
        "尊敬的客户，由于您购买的商品不在同一库房，您的订单将分为" + std::to_string(count)
            + "个包裹分开配送,给您带来的不便敬请谅解。",
        binPackagesBelowHeader, count);
    for (std::size_t index = 0; index < marrBaoGuo.size(); ++index) {
        marrBaoGuo[index]->setModelTrashShipGroup(order->shipGroups[index]);
        marrBaoGuo[index]->setModelTrash(order);
    }
}
