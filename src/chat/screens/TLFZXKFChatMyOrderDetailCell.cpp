/*
 * Lays out one order row from the given cell size and fills it from a model. setContentModel also
 * stores the delivery number, which the send button uses later: btnClickSendOrder only asks for
 * confirmation, and the alert's answer passes the stored number to the owner's block. The owner
 * therefore has to set the block as well as the model on each cell it shows.
 */
#include "src/chat/screens/TLFZXKFChatMyOrderDetailCell.h"

#include "src/chat/core/TLMZXKFChatMyOrder.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/base/ViewController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <map>

TULO_REGISTER_CLASS(TLFZXKFChatMyOrderDetailCell)

namespace {

// Adds one grey text line to the host. x is 82 for each line: the picture's left margin of 10, its
// width of 62 and a gap of 10.
Ref<UILabel> makeLine(UIView& host, double y, double width)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(82, y, width, 15));
    label->setFont(UIFont::systemFontOfSize(12));
    // The panel's column is narrow: a whole order time ("下单时间：" and its seconds) shrinks a little to show whole.
    label->adjustsFontSizeToFitWidth = true;
    label->minimumScaleFactor = 0.75;
    label->setTextColor(UIColor::colorWithRed(102 / 255.0, 102 / 255.0, 102 / 255.0, 1));
    // A side panel's narrow rows: an order's time to the second shrinks to show whole.
    label->adjustsFontSizeToFitWidth = true;
    label->minimumScaleFactor = 0.8;
    host.addSubview(label);
    return label;
}

}

std::string TLFZXKFChatMyOrderDetailCell::orderTypeName(const std::string& code)
{
    // Built once, at the first call. The codes are compared as text, so "02" does not match "2". A
    // code that is not listed, such as "1", gives an empty name, and the row then shows its
    // caption alone.
    static const std::map<std::string, std::string> names { { "2", "普通" }, { "3", "团购" }, { "4", "抢购" },
        { "5", "预售" }, { "6", "享实惠" }, { "7", "定向券" }, { "8", "星点卡" }, { "9", "折扣券" }, { "10", "3D订单" },
        { "11", "臻品惠订单" }, { "12", "银鹿网" }, { "13", "家装订单" }, { "14", "海外购" } };
    auto found = names.find(code);
    return found == names.end() ? std::string() : found->second;
}

void TLFZXKFChatMyOrderDetailCell::initWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifier, CGSize cellSize)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    // The frame is set here, though the layout below works from cellSize and not from the frame.
    setFrame(CGRectMake(0, 0, cellSize.width, cellSize.height));
    setIsDivider(true);
    isLastCellFltX0 = false;
    // The divider starts at the text column, not under the picture.
    setFltCommonDividerX(82);
    imgvGoods = TLBImageView::getWithFrame(CGRectMake(10, 10, 62, 62));
    contentView()->addSubview(imgvGoods);
    double textWidth = cellSize.width - 82 - 10;
    // The lines are 15 points high and 17 apart, so the last one ends at 74 and the amount can
    // begin at 78.
    labShipId = makeLine(*contentView(), 8, textWidth);
    labStatus = makeLine(*contentView(), 25, textWidth);
    labType = makeLine(*contentView(), 42, textWidth);
    labTime = makeLine(*contentView(), 59, textWidth);
    labAmount = std::make_shared<UILabel>();
    labAmount->initWithFrame(CGRectMake(82, 78, textWidth / 2, 20));
    labAmount->setFont(UIFont::systemFontOfSize(16));
    labAmount->setTextColor(UIColor::colorWithRed(239 / 255.0, 48 / 255.0, 48 / 255.0, 1));
    contentView()->addSubview(labAmount);
    // The button scales with the cell and keeps the proportion 119 to 48. In a cell 250 wide it is
    // 60 by about 24.2 and starts at x 178; the amount, half of the 158-point text column, ends at
    // 161 and stays clear of it.
    double buttonWidth = cellSize.width * 60 / 250;
    double buttonHeight = buttonWidth * 48 / 119;
    btnSendOrder = TLBButton::getTypeB20WithFrame(
        CGRectMake(cellSize.width - 12 - buttonWidth, cellSize.height - 5 - buttonHeight, buttonWidth, buttonHeight),
        TLBControlAction { self<TLFZXKFChatMyOrderDetailCell>(), &TLFZXKFChatMyOrderDetailCell::btnClickSendOrder },
        "发送单号");
    contentView()->addSubview(btnSendOrder);
}

void TLFZXKFChatMyOrderDetailCell::setContentModel(const Ref<NSObject>& model)
{
    auto order = std::dynamic_pointer_cast<TLMZXKFChatMyOrder>(model);
    if (!order)
        return;
    imgvGoods->setImageURL(order->imageurl);
    labShipId->setText("配送单号：" + order->shipId);
    labStatus->setText("订单状态：" + order->orderStatus);
    labType->setText("订单类型：" + orderTypeName(order->ordertype));
    labTime->setText("下单时间：" + order->submitTime);
    // The amount is decimal text: it is rounded as a decimal, never through a binary fraction.
    labAmount->setText(TLBMoneyCompute::isAboveZero(order->orderTotalAmount)
            ? "¥" + TLBMoneyCompute::twoPlacesOrUnknown(order->orderTotalAmount)
            : "暂无价格");
    // Kept for the alert's answer, which arrives without the model.
    strSendShopId = order->shipId;
}

void TLFZXKFChatMyOrderDetailCell::btnClickSendOrder(UIControl&)
{
    // A cell that is not inside an SBViewController has nowhere to show the alert, so the press
    // does nothing.
    auto screen = std::dynamic_pointer_cast<SBViewController>(ViewController::viewController(*this));
    if (!screen)
        return;
    screen->showAlertWithMessage("确定发送该配送单号信息到当前聊天?",
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLFZXKFChatMyOrderDetailCell>()), std::string("取消"),
        std::string("确定"));
}

void TLFZXKFChatMyOrderDetailCell::alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex)
{
    // Index 0 is the cancel button, 1 is "确定". Without a block the answer is dropped.
    if (buttonIndex == 1 && blockSendOrderId)
        blockSendOrderId(strSendShopId);
}
