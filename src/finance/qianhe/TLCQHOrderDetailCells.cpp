/*
 * Builds and fills the table cells and the bottom bar of an order detail screen. Views are created
 * once when a cell or the bar is initialised, and a separate call then copies an order into them.
 * The title and caption cells find out what to show from their own index path, so it has to be set
 * before they are filled. For caption rows, captionLine maps section and row to a caption and a
 * value, and TLCQHOrderDetailCustomCell places them. Heights of texts that may wrap come ready
 * from the order model.
 */
#include "src/finance/qianhe/TLCQHOrderDetailCells.h"

#include "src/finance/qianhe/QianHeSupport.h"
#include "src/finance/qianhe/TLMQHOrderDetailModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <algorithm>

namespace {

Ref<UIFont> qianHeArial13() { return UIFont::fontWithName("Arial", 13); }

Ref<UIView> qianHeOrderLine(const CGRect& frame)
{
    auto line = std::make_shared<UIView>();
    line->initWithFrame(frame);
    line->setBackgroundColor(ControlStyle::rgbColor(229, 229, 229));
    return line;
}

std::string valueOrDashes(const std::string& value) { return value.empty() ? "--" : value; }

// One caption line: its caption, value and, for multi-line values, the measured height and the value's x.
struct CaptionLine {
    const char* caption;
    std::string value;
    // Points into the order that captionLine was given, so a CaptionLine must not outlive that
    // order. Null means the value takes a single line of 15 points.
    const double* height { nullptr };
    // Where the value starts: 75 leaves 60 points for the caption, and the longer captions of
    // section 3 use 90.
    double valueX { 75 };
};

// The row order of sections 2 to 4 is fixed here. Row 0 and any other unlisted row or section give
// nullopt, which leaves the caption cell's texts unchanged.
std::optional<CaptionLine> captionLine(const TLMQHOrderDetailModel& order, long section, long row)
{
    if (section == 2) {
        switch (row) {
        case 1:
            return CaptionLine { "产品名称：", order.packageNm, &order.fltPackageNm };
        case 2:
            return CaptionLine { "交易单号：", order.p2pOrderId, &order.fltOrderID };
        case 3:
            return CaptionLine { "年化利率：", order.packageRate };
        case 4:
            // Number and unit are shown only together: "30" and "天" give "30天", while a missing
            // half gives an empty value, which the cell shows as "--".
            return CaptionLine { "锁定期限：",
                order.investPeriod.empty() || order.investPeriodUnit.empty()
                    ? std::string()
                    : order.investPeriod + order.investPeriodUnit };
        case 5:
            return CaptionLine { "投资金额：", order.payAmount_column };
        case 6:
            return CaptionLine { "到期本息：", order.userProfit };
        case 7:
            return CaptionLine { "到期日期：", order.rateStopTm, &order.fltDate };
        case 8:
            return CaptionLine { "支付渠道：", order.paybankcode_colunm };
        }
    } else if (section == 3) {
        switch (row) {
        case 1:
            return CaptionLine { "千合订单号：", order.proOrderId, &order.fltQHOrderID, 90 };
        case 2:
            return CaptionLine { "商品订单号：", order.orderId, nullptr, 90 };
        case 3:
            return CaptionLine { "订单状态：", order.orderStatus_column };
        case 4:
            return CaptionLine { "下单时间：", order.orderCreateTime };
        }
    } else if (section == 4) {
        switch (row) {
        case 1:
            return CaptionLine { "发票类型：", order.invoiceType };
        case 2:
            return CaptionLine { "发票抬头：", order.head, &order.fltHead };
        case 3:
            return CaptionLine { "发票内容：", order.invoiceContent };
        }
    }
    return std::nullopt;
}

}

TULO_REGISTER_CLASS(TLCQHOrderDetailAddressCell)
TULO_REGISTER_CLASS(TLCQHOrderDetailGoodsCell)
TULO_REGISTER_CLASS(TLCQHOrderDetailTitleCell)
TULO_REGISTER_CLASS(TLCQHOrderDetailCustomCell)
TULO_REGISTER_CLASS(TLCQHOrderDetailBottomView)

void TLCQHOrderDetailAddressCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = ControlStyle::screenWidth();
    auto grey102 = ControlStyle::rgbColor(102, 102, 102);
    labTop = TLBLabel::getWithFrame(
        CGRect { 15, 15, 100, 15 }, "收货人信息", ControlStyle::rgbColor(51, 51, 51), UIFont::boldSystemFontOfSize(15));
    labName = TLBLabel::getWithFrame(CGRect { 15, 45, 100, 15 }, "", grey102, qianHeArial13());
    labPhone = TLBLabel::getWithFrame(CGRect { 135, 45, 100, 15 }, "", grey102, qianHeArial13());
    labAddress = TLBLabel::getWithFrame(CGRect { 15, 70, width - 30, 15 }, "", grey102, qianHeArial13());
    labAddress->numberOfLines = 0;
    for (const auto& label : { labTop, labName, labPhone, labAddress })
        contentView()->addSubview(label);
}

void TLCQHOrderDetailAddressCell::updateContentViewWithModel(const Ref<TLMQHOrderDetailModel>& order)
{
    auto model = order ? order : std::make_shared<TLMQHOrderDetailModel>();
    labName->setText(model->consignee);
    labPhone->setText(model->phone);
    labAddress->setText(model->address);
    // The model supplies the height, so a long address grows downwards from y = 70; the width
    // leaves 15 points on both sides.
    labAddress->setFrame(CGRect { 15, 70, ControlStyle::screenWidth() - 30, model->fltAddress });
}

void TLCQHOrderDetailGoodsCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = ControlStyle::screenWidth();
    auto grey51 = ControlStyle::rgbColor(51, 51, 51);
    imgTuloLittle = TLBImageView::getTypeI20WithFrame(CGRect { 15, 15, 15, 15 });
    contentView()->addSubview(imgTuloLittle);
    labGoodsFrom
        = TLBLabel::getWithFrame(CGRect { 35, 15, width - 50, 15 }, "", grey51, UIFont::boldSystemFontOfSize(15));
    contentView()->addSubview(labGoodsFrom);
    // The vertical steps are 15 points: the line ends at 45.5, the picture runs from 60.5 to 120.5
    // and the next line is at 135.5.
    contentView()->addSubview(qianHeOrderLine(CGRect { 15, 45, width - 15, 0.5 }));
    imgGoods = TLBImageView::getTypeI20WithFrame(CGRect { 15, 60.5, 60, 60 });
    contentView()->addSubview(imgGoods);
    labGoodsName
        = TLBLabel::getWithFrame(CGRect { 85, 60.5, width - 100, 15 }, "", grey51, UIFont::fontWithName("Arial", 12));
    labGoodsName->numberOfLines = 0;
    contentView()->addSubview(labGoodsName);
    contentView()->addSubview(qianHeOrderLine(CGRect { 15, 135.5, width - 15, 0.5 }));
    // Created without an action, so the button does nothing until one is added from outside.
    btnKeFuPhone = TLBButton::getTypeB40WithFrame(CGRect { width - 150, 146, 135, 30 }, TLBControlAction(), "客服电话");
    btnKeFuPhone->setImage(UIImage::imageNamed("icon_dianhua_small"), UIControlState::Normal);
    contentView()->addSubview(btnKeFuPhone);
}

void TLCQHOrderDetailGoodsCell::assignmentToSubviewWithModel(const Ref<TLMQHOrderDetailModel>& order)
{
    auto model = order ? order : std::make_shared<TLMQHOrderDetailModel>();
    auto width = ControlStyle::screenWidth();
    imgTuloLittle->setImageURL(model->shopIcon);
    // Replaces the frames from initWithStyle: the icon grows from 15 to 25 points, and the shop
    // name moves from x = 35 to 45 to make room for it.
    imgTuloLittle->setFrame(CGRect { 15, 10, 25, 25 });
    labGoodsFrom->setFrame(CGRect { 45, 15, width - 60, 15 });
    labGoodsFrom->setText(model->shopName);
    imgGoods->setImageURL(qianHeFirstImage(model->mainProImages));
    labGoodsName->setText(model->proNm);
    // The name takes its measured height up to maxGoodsNameHeight; the cap limits how far a long
    // name can reach down past the picture beside it.
    labGoodsName->setFrame(CGRect { 85, 60.5, width - 100, std::min(model->fltGoodsName, maxGoodsNameHeight) });
}

void TLCQHOrderDetailTitleCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    labInvestTop = TLBLabel::getWithFrame(
        CGRect { 15, 10, 70, 30 }, "", ControlStyle::rgbColor(51, 51, 51), UIFont::boldSystemFontOfSize(15));
    contentView()->addSubview(labInvestTop);
}

void TLCQHOrderDetailTitleCell::changeTitle()
{
    // -1 stands for a missing index path and falls to the default, which keeps the current title,
    // as do sections other than 2 to 4.
    switch (indexPath() ? indexPath()->section() : -1) {
    case 2:
        labInvestTop->setText("投资信息");
        break;
    case 3:
        labInvestTop->setText("订单信息");
        break;
    case 4:
        labInvestTop->setText("发票信息");
        break;
    default:
        break;
    }
}

void TLCQHOrderDetailCustomCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = ControlStyle::screenWidth();
    auto grey51 = ControlStyle::rgbColor(51, 51, 51);
    labLeft = TLBLabel::getWithFrame(CGRect { 15, 5, width - 30, 15 }, "", grey51, qianHeArial13());
    contentView()->addSubview(labLeft);
    labRight = TLBLabel::getWithFrame(CGRect { 75, 5, width - 90, 15 }, "", grey51, qianHeArial13());
    labRight->numberOfLines = 0;
    contentView()->addSubview(labRight);
}

// The value starts 5 points down, so a taller one needs its height plus 5: 32 gives 37. Anything
// up to one line of 15, including 0, gives the plain row of 20.
double TLCQHOrderDetailCustomCell::heightForValueHeight(double valueHeight)
{
    return valueHeight > 15 ? valueHeight + 5 : 20;
}

void TLCQHOrderDetailCustomCell::assignmentToSubviewWithModel(const Ref<TLMQHOrderDetailModel>& order)
{
    auto width = ControlStyle::screenWidth();
    // Undoes the frame of the row shown before, as a reused cell may still have a value that
    // starts at 90 or takes several lines.
    labRight->setFrame(CGRect { 75, 5, width - 90, 15 });
    if (!order || !indexPath())
        return;
    // The line borrows its height from order, which the caller's reference keeps in place until
    // this method returns.
    auto line = captionLine(*order, indexPath()->section(), indexPath()->row());
    if (!line)
        return;
    labLeft->setText(line->caption);
    labRight->setText(valueOrDashes(line->value));
    // Leaves 15 points on the right: at a screen width of 375 a value that starts at 90 is 375 -
    // 90 - 15 = 270 wide.
    auto valueWidth = width - line->valueX - 15;
    if (line->height) {
        labRight->setFrame(CGRect { line->valueX, 5, valueWidth, *line->height });
        // The row height uses the same rule as heightForValueHeight gives to others, so a value 32
        // high makes the cell 37 high.
        setFrame(CGRect { 0, 0, width, heightForValueHeight(*line->height) });
    } else if (line->valueX != 75)
        labRight->setFrame(CGRect { line->valueX, 5, valueWidth, 15 });
}

void TLCQHOrderDetailBottomView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    auto width = ControlStyle::screenWidth();
    setBackgroundColor(UIColor::whiteColor());
    addSubview(qianHeOrderLine(CGRect { 0, 0, width, 0.5 }));
    labPayMoneyLeft = TLBLabel::getWithFrame(
        CGRect { 15, 15, 65, 19 }, "支付金额：", ControlStyle::rgbColor(51, 51, 51), qianHeArial13());
    addSubview(labPayMoneyLeft);
    labMoney
        = TLBLabel::getWithFrame(CGRect { 80, 15, 140, 19 }, "", ControlStyle::rgbColor(239, 48, 48), qianHeArial13());
    addSubview(labMoney);
    btnBottom = TLBButton::getTypeB20WithFrame(CGRect { width - 95, 0.5, 95, 48.5 }, TLBControlAction(), "");
    btnBottom->setBackgroundColor(ControlStyle::rgbColor(239, 48, 48));
    addSubview(btnBottom);
}

void TLCQHOrderDetailBottomView::addBtnWithModel(const Ref<TLMQHOrderDetailModel>& order)
{
    // An empty state stands for no order; it matches none of the branches, so titles and texts
    // stay as they were.
    const auto state = order ? order->orderStatus : std::string();
    if (state == "010") {
        btnBottom->setTitle("立即支付", UIControlState::Normal);
        // The amount is shown as the text the order carries, with no formatting here.
        labMoney->setText(order->buyMoney_column);
        labPayMoneyLeft->setText("支付金额：");
    } else if (state == "011" || state == "012" || state == "013" || state == "030" || state == "040") {
        btnBottom->setTitle("订单跟踪", UIControlState::Normal);
        labMoney->setText("");
        labPayMoneyLeft->setText("");
    } else if (state == "020" || state == "050" || state == "060")
        btnBottom->removeFromSuperview();
}
