/*
 * Draws the detail of a top-up order: a table cell that fills one section, a bottom bar with one
 * button, and a row for customer service. The cell creates its labels once in initWithStyle;
 * setModel then picks a layout method by the index path's section, so the index path has to be set
 * before the model. Phone-credit and data orders share this layout, and the data subclasses
 * override just goodsLines and tellDelegate. Taps leave through a weak delegate or a stored
 * callback, so the views decide nothing about payment themselves.
 */
#include "src/topup/phone/TLFMCHuaFeiOrderDetailCell.h"

#include "src/foundation/PersonalNumberMask.h"
#include "src/topup/common/TLMCService.h"
#include "src/topup/phone/TLFMCHuaFeiOrderDetailRequest.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLFMCHuaFeiOrderDetailCell)
TULO_REGISTER_CLASS(TLFMCLiuLiangOrderDetailCell)
TULO_REGISTER_CLASS(TLFMCHuaFeiOrderDetailPayView)
TULO_REGISTER_CLASS(TLFMCLiuLiangOrderDetailPayView)
TULO_REGISTER_CLASS(TLCMCOnlineCallCell,
    TULO_METHOD("setIsEnable:",
        [](TLCMCOnlineCallCell& self, const Values& arguments) -> Value {
            // A call by selector without arguments counts as NO, and arguments[0] is not read from
            // an empty list.
            self.setIsEnable(!arguments.empty() && arguments[0].isYes());
            return {};
        }),
    TULO_METHOD("setIsHidden:", [](TLCMCOnlineCallCell& self, const Values& arguments) -> Value {
        self.setIsHidden(!arguments.empty() && arguments[0].isYes());
        return {};
    }))

namespace {

Ref<UIColor> hexColor(unsigned rgb)
{
    // Splits 0xRRGGBB into its channels: 0xEF3030 gives 239, 48 and 48. The red part is not
    // masked, so rgb has to stay at or below 0xFFFFFF.
    return ControlStyle::rgbColor(
        static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF));
}

// The minus sign of a deduction is part of the prefix ("-￥") and is not derived from the amount.
std::string detailYuan(const char* prefix, long long fen) { return prefix + TLMCService::yuanOfFen(fen); }

}

void TLFMCHuaFeiOrderDetailCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    // Each entry points at the member itself, so the loop below can create the label and store it
    // in its field in one step. A label added to the class needs an entry here, because the layout
    // methods use these fields without a null check.
    struct LabelStyle {
        Ref<TLBLabel>* label;
        unsigned colour;
        double size;
        NSTextAlignment alignment;
    };
    const LabelStyle labels[] { { &labBianHao, 0x333333, 14, NSTextAlignment::Left },
        { &labStatus, 0x333333, 14, NSTextAlignment::Right }, { &labTel, 0x666666, 14, NSTextAlignment::Left },
        { &labGuiShuDi, 0x666666, 14, NSTextAlignment::Left }, { &labMoney, 0x666666, 14, NSTextAlignment::Left },
        { &labPayType, 0x333333, 14, NSTextAlignment::Left }, { &labPayTypeName, 0x666666, 14, NSTextAlignment::Right },
        { &labFukuan, 0x333333, 14, NSTextAlignment::Left }, { &labZongEr, 0x666666, 14, NSTextAlignment::Left },
        { &labZongErZhi, 0x666666, 14, NSTextAlignment::Right },
        { &labYouHuiQuan, 0x666666, 14, NSTextAlignment::Left },
        { &labYouHuiQuanZhi, 0x666666, 14, NSTextAlignment::Right },
        { &labActivity, 0x666666, 14, NSTextAlignment::Left }, { &labActivityV, 0x666666, 14, NSTextAlignment::Right },
        { &labShiFu, 0x333333, 14, NSTextAlignment::Right }, { &labTime, 0x666666, 12, NSTextAlignment::Right } };
    for (const auto& entry : labels) {
        *entry.label = TLBLabel::getWithFrame(
            CGRectZero, "", hexColor(entry.colour), UIFont::systemFontOfSize(entry.size), entry.alignment);
        contentView()->addSubview(*entry.label);
    }
}

// Adds a full-width grey line and remembers it in _separators, the list setModel uses to take old
// lines away. A line added to the content view in another way would pile up each time the cell is
// filled again.
void TLFMCHuaFeiOrderDetailCell::addSeparator(double y, double height)
{
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRectMake(0, y, ControlStyle::screenWidth(), height));
    line->setBackgroundColor(hexColor(0xE6E6E6));
    contentView()->addSubview(line);
    _separators.push_back(line);
}

void TLFMCHuaFeiOrderDetailCell::setModel(const Ref<TLMMCHuaFeiOrderDetailModel>& detail)
{
    model = detail;
    // A reused cell may have drawn another section before.
    for (const auto& line : _separators)
        line->removeFromSuperview();
    _separators.clear();
    // The layout methods dereference oinfo without asking again, so this check has to come before
    // the switch.
    if (!detail || !detail->oinfo || !indexPath())
        return;
    switch (indexPath()->section()) {
    case 0:
        layOutOrder(*detail);
        break;
    case 1:
        layOutPayType(*detail);
        break;
    case 2:
        layOutPayment(*detail);
        break;
    default:
        break;
    }
}

void TLFMCHuaFeiOrderDetailCell::layOutOrder(const TLMMCHuaFeiOrderDetailModel& detail)
{
    double width = ControlStyle::screenWidth();
    labBianHao->setFrame(CGRectMake(10, 7.5, width - 110, 20));
    labBianHao->setText("订单编号 " + detail.oinfo->oid);
    labStatus->setFrame(CGRectMake(width - 110, 7.5, 100, 20));
    auto state = detail.oinfo->ostat;
    labStatus->setText(detail.stateText());
    // Only state 1, an order waiting for payment, is red. Outside 1 to 6 stateText() is empty, so
    // the colour the label still has does not show.
    if (state >= 1 && state <= 6)
        labStatus->setTextColor(hexColor(state == 1 ? 0xEF3030 : 0x666666));
    layOutGoods(detail);
}

void TLFMCHuaFeiOrderDetailCell::layOutGoods(const TLMMCHuaFeiOrderDetailModel& detail)
{
    double width = ControlStyle::screenWidth();
    // firstGoods() returns an object even when the order lists no goods, so it can be dereferenced
    // at once. GoodsLines holds its own strings and does not depend on that item after this
    // statement.
    auto lines = goodsLines(*detail.firstGoods());
    labTel->setFrame(CGRectMake(10, 38, width - 20, 26));
    labTel->setText(lines.number);
    labGuiShuDi->setFrame(CGRectMake(10, 61, width - 20, 26));
    labGuiShuDi->setText(lines.second);
    labMoney->setFrame(CGRectMake(10, 84, width - 20, 26));
    labMoney->setText(lines.third);
    addSeparator(35, lines.separatorHeight);
}

TLFMCHuaFeiOrderDetailCell::GoodsLines TLFMCHuaFeiOrderDetailCell::goodsLines(
    const TLMMCHuaFeiOrderDetaiGIItemlModel& goods) const
{
    return { "手机号码  " + PersonalNumberMask::phone(goods.phone), "归属地区  " + goods.bandnm,
        "充值面额  " + goods.catenm, 0.4 };
}

// Changes the three texts and the line height only; the positions come from layOutGoods. So
// labGuiShuDi carries the denomination here and labMoney the validity, which is what labMianZhi()
// and labYouXiao() return.
TLFMCHuaFeiOrderDetailCell::GoodsLines TLFMCLiuLiangOrderDetailCell::goodsLines(
    const TLMMCHuaFeiOrderDetaiGIItemlModel& goods) const
{
    return { "手机号码 " + goods.phone, "流量面值 " + goods.catenm, "有效时间 " + goods.dtv, 0.5 };
}

void TLFMCHuaFeiOrderDetailCell::layOutPayType(const TLMMCHuaFeiOrderDetailModel& detail)
{
    double width = ControlStyle::screenWidth();
    labPayType->setFrame(CGRectMake(10, 12, 80, 20));
    labPayType->setText("支付方式");
    labPayTypeName->setFrame(CGRectMake(width - 110, 12, 100, 20));
    static const char* const payTypes[] { "在线支付", "余额支付", "混合支付" };
    auto type = detail.oinfo->paytype;
    // paytype counts from 1 and the array from 0: 2 picks payTypes[1], "余额支付". The range check
    // keeps other values, such as the default 0, from reading outside the array; they show an
    // empty text.
    labPayTypeName->setText(type >= 1 && type <= 3 ? payTypes[type - 1] : "");
}

void TLFMCHuaFeiOrderDetailCell::layOutPayment(const TLMMCHuaFeiOrderDetailModel& detail)
{
    double width = ControlStyle::screenWidth();
    const auto& info = *detail.oinfo;
    labFukuan->setFrame(CGRectMake(10, 7.5, 80, 20));
    labFukuan->setText("付款信息");
    addSeparator(35, 0.5);
    labZongEr->setFrame(CGRectMake(10, 38, 80, 25));
    labZongEr->setText("商品总额");
    labZongErZhi->setFrame(CGRectMake(100, 38, width - 110, 25));
    labZongErZhi->setText(detailYuan("￥", info.sp));
    labYouHuiQuan->setFrame(CGRectMake(10, 63, 80, 25));
    labYouHuiQuan->setText("优惠券");
    labYouHuiQuanZhi->setFrame(CGRectMake(100, 63, width - 110, 25));
    labYouHuiQuanZhi->setText(detailYuan("-￥", info.camt));
    bool hasActivity = info.taamt != 0;
    // Without an activity amount the hidden pair takes the coupon row's frame, so the separator
    // can be derived from labActivity in both cases: the bottom is 63 + 25 = 88 and the line sits
    // at 93, against 113 and 118 with an activity.
    labActivity->setFrame(hasActivity ? CGRectMake(10, 88, 80, 25) : labYouHuiQuan->frame());
    labActivityV->setFrame(hasActivity ? CGRectMake(100, 88, width - 110, 25) : labYouHuiQuanZhi->frame());
    labActivity->setText(hasActivity ? "参与活动" : "");
    labActivityV->setText(hasActivity ? detailYuan("-￥", info.taamt) : "");
    labActivity->setHidden(!hasActivity);
    labActivityV->setHidden(!hasActivity);
    double separator = CGRectGetMaxY(labActivity->frame()) + 5;
    addSeparator(separator, 0.5);
    // Orders in process, completed or partly successful read "实付款", the rest "应付款". Both prefixes
    // have the same length, which the colour range below counts on.
    bool isPaid = info.ostat == 2 || info.ostat == 3 || info.ostat == 5;
    auto amount = detailYuan(isPaid ? "实付款 ￥" : "应付款 ￥", info.tpamt);
    labShiFu->setFrame(CGRectMake(10, separator + 0.5 + 3, width - 20, 27));
    labShiFu->setTextColor(hexColor(0x333333));
    labShiFu->setText(amount);
    // The first four UTF-16 units are three characters and a space, so the red part starts at the
    // "￥". The length is counted in UTF-16 because the range is; size() would count bytes, three
    // for each of those characters in UTF-8. The range is measured on the new text, so this
    // follows setText.
    labShiFu->setTextColor(
        hexColor(0xEF3030), UIFont::systemFontOfSize(14), NSMakeRange(4, Text::utf16Length(amount) - 4));
    // Hangs below the amount, so it moves with the activity row: y is 123.5 without one and 148.5
    // with one.
    labTime->setFrame(CGRectMake(10, CGRectGetMaxY(labShiFu->frame()), width - 20, 27));
    labTime->setText("下单时间 " + orderTimeText(info.ots));
}

std::string TLFMCHuaFeiOrderDetailCell::orderTimeText(long long milliseconds)
{
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    // The integer division drops the milliseconds before the conversion to double: 1999 becomes 1
    // second, not 1.999.
    return formatter.stringFromDate(NSDate::dateWithTimeIntervalSince1970(static_cast<double>(milliseconds / 1000)));
}

// Has to run once before setModel, which uses the image view and the button without a check. A
// second run would add a second image view on top of the first.
void TLFMCHuaFeiOrderDetailPayView::initView()
{
    imgvPay = std::make_shared<UIImageView>();
    imgvPay->initWithFrame(CGRectZero);
    addSubview(imgvPay);
    btnPay = TLBButton::getTypeB20WithFrame(
        CGRectZero, { self<TLFMCHuaFeiOrderDetailPayView>(), &TLFMCHuaFeiOrderDetailPayView::btnClickPay }, "");
    imgvPay->addSubview(btnPay);
}

void TLFMCHuaFeiOrderDetailPayView::setModel(const Ref<TLMMCHuaFeiOrderDetailModel>& detail)
{
    model = detail;
    double width = ControlStyle::screenWidth();
    imgvPay->setFrame(CGRectMake(0, 0, width, 53));
    // An image view ignores touches by default, and that would cut off the button inside it.
    imgvPay->userInteractionEnabled = true;
    imgvPay->setImage(UIImage::imageNamed("buttonsBg"));
    btnPay->setFrame(CGRectMake(width - 100, 0, 100, 53));
    // A missing model or missing order facts count as state 0, which leads to the untitled button.
    auto state = detail && detail->oinfo ? detail->oinfo->ostat : 0;
    std::string title;
    switch (state) {
    case 1:
        title = "立即支付";
        break;
    case 2:
    case 3:
    case 4:
    case 6:
        title = "再次购买";
        break;
    case 5:
        // These replace the full-size frames set above, so the switch has to come after them. With
        // both frames at zero there is neither a background to see nor a button to tap.
        btnPay->setFrame(CGRectZero);
        imgvPay->setFrame(CGRectZero);
        break;
    default:
        break;
    }
    btnPay->setTitle(title, UIControlState::Normal);
}

void TLFMCHuaFeiOrderDetailPayView::btnClickPay(UIControl& sender) { tellDelegate(sender); }

// btnClickPay goes through this virtual method, so one button action serves both kinds of order.
// The delegate is held weakly: once the listener is gone, lock() gives null and the tap does
// nothing.
void TLFMCHuaFeiOrderDetailPayView::tellDelegate(UIControl& sender)
{
    if (auto listener = delegate.lock())
        listener->tldOpMCHuaFeiPayOrderDetailDelegate(sender);
}

// Reports to liuLiangDelegate alone. The inherited delegate is not called even when it is set, so
// one tap gives one callback.
void TLFMCLiuLiangOrderDetailPayView::tellDelegate(UIControl& sender)
{
    if (auto listener = liuLiangDelegate.lock())
        listener->tldOpMCLiuLiangPayOrderDetailDelegate(sender);
}

// Creates btnCall, which setIsEnable and setIsHidden use without a check, so neither may be called
// earlier.
void TLCMCOnlineCallCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    btnCall = TLBButton::getWithFrame(CGRectMake(10, 0, ControlStyle::screenWidth() - 20, 36),
        { self<TLCMCOnlineCallCell>(), &TLCMCOnlineCallCell::btnCallClick });
    btnCall->layer()->cornerRadius = 4;
    btnCall->layer()->borderWidth = 1;
    btnCall->layer()->borderColor = hexColor(0xD2D2D2);
    btnCall->setBackgroundColor(UIColor::whiteColor());
    btnCall->setImage(UIImage::imageNamed("kefu_xiangqingye-min"), UIControlState::Normal);
    btnCall->imageView()->contentMode = UIViewContentMode::ScaleAspectFit;
    btnCall->setTitle("联系客服", UIControlState::Normal);
    btnCall->setTitleColor(hexColor(0xEF3030), UIControlState::Normal);
    btnCall->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    contentView()->addSubview(btnCall);
    setBackgroundColor(hexColor(0xF2F2F2));
}

void TLCMCOnlineCallCell::btnCallClick(UIControl& sender)
{
    // Calling an empty std::function throws std::bad_function_call; with this check a cell without
    // a callback ignores the tap.
    if (blockBtnCallClick)
        blockBtnCallClick(sender);
}

void TLCMCOnlineCallCell::setIsEnable(bool enable)
{
    // The field and the button change together here. Assigning isEnable directly would leave the
    // button as it was.
    isEnable = enable;
    btnCall->setEnabled(enable);
}

// Hides the button alone; the row stays in the table with its grey background.
void TLCMCOnlineCallCell::setIsHidden(bool hidden)
{
    isHidden = hidden;
    btnCall->setHidden(hidden);
}
