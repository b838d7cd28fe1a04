/*
 * Lays out one invoice as captioned lines in a table row and passes its button taps on.
 * initWithStyle has to run first: it builds the views once, with empty frames, and the
 * configuration method then gives them frames and text. A running y moves down only for lines that
 * are drawn, so a missing type or head closes up instead of leaving a gap. Taps go to the weakly
 * held delegate, which decides what to open.
 */
#include "src/orders/detail/TLDDXQ_FaPiaoXinXiCell.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLDDXQ_FaPiaoXinXiCell)

namespace {

constexpr double invoiceLineStep = 23;

}

void TLDDXQ_FaPiaoXinXiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    using namespace OrderDetailLayout;
    view_HuiSe = std::make_shared<UIView>();
    view_HuiSe->initWithFrame(CGRectZero);
    view_HuiSe->setBackgroundColor(rgb(242, 242, 242));
    imgv_Shang = hairLine(CGRectZero);
    imgv_Xia = hairLine(CGRectZero);
    view_HuiSe->addSubview(imgv_Shang);
    view_HuiSe->addSubview(imgv_Xia);
    contentView()->addSubview(view_HuiSe);
    view_Bg = OrderDetailLayout::plainView(CGRectZero, UIColor::whiteColor());
    contentView()->addSubview(view_Bg);

    auto dark = rgb(51, 51, 51);
    view_Bg->addSubview(rowTitle("发票信息"));
    lab_XiuGai = label(CGRectZero, "修改", rgb(25, 127, 231), 12);
    view_Bg->addSubview(lab_XiuGai);
    btn_XiuGai = TLBButton::getWithFrame(
        CGRectZero, TLBControlAction { self<TLDDXQ_FaPiaoXinXiCell>(), &TLDDXQ_FaPiaoXinXiCell::xiuGaiBtn });
    view_Bg->addSubview(btn_XiuGai);

    auto pair = [&](Ref<TLBLabel>& caption, const char* text, Ref<TLBLabel>& value) {
        caption = label(CGRectZero, text, dark, 13);
        value = label(CGRectZero, {}, dark, 13);
        view_Bg->addSubview(caption);
        view_Bg->addSubview(value);
    };
    pair(lab_TypeBT, "发票类型:", lab_Type);
    pair(lab_HeadBT, "发票抬头:", lab_Head);
    pair(lab_ContentBT, "发票内容:", lab_Content);
    pair(lab_ShippingAddressBT, "寄票地址:", lab_ShippingAddress);
    // Zero removes the line limit, so the frame height set later decides how much shows. The list
    // copies the references, but both copies still point to the cell's own labels.
    for (auto& wrapped : { lab_Content, lab_ShippingAddress }) {
        wrapped->numberOfLines = 0;
        wrapped->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    }

    btnShowInvoice = TLBButton::getWithFrame(
        CGRectZero, TLBControlAction { self<TLDDXQ_FaPiaoXinXiCell>(), &TLDDXQ_FaPiaoXinXiCell::btnClickShowInvoice });
    btnShowInvoice->setTitle("查看发票", UIControlState::Normal);
    btnShowInvoice->setTitleColor(TLBExtension::tlColorWithHexString("0066cc"), UIControlState::Normal);
    btnShowInvoice->titleLabel()->setFont(systemFont(13));
    view_Bg->addSubview(btnShowInvoice);
}

void TLDDXQ_FaPiaoXinXiCell::faPiaoXinXiCell(
    double height, const Ref<TLDDXQ_JBXX_InvoiceInfoModel>& model, const Json& stateDict)
{
    using namespace OrderDetailLayout;
    double width = screenWidth();
    view_HuiSe->setFrame(CGRectMake(0, height - 10, width, 10));
    view_Bg->setFrame(CGRectMake(0, 0, width, height - 10));
    imgv_Shang->setFrame(CGRectMake(0, 0, width, 1));
    imgv_Xia->setFrame(CGRectMake(0, 9, width, 1));
    // A missing model is replaced by an empty one, so the code below needs no null tests and a
    // reused row loses the previous invoice's text.
    auto invoice = model ? model : std::make_shared<TLDDXQ_JBXX_InvoiceInfoModel>();

    // The value begins where the caption ends, 14 + 65 = 79, and stops 15 points short of the
    // right edge: on a 320-point screen it is 226 wide.
    auto placeLine = [&](TLBLabel& caption, TLBLabel& value, double y, const std::string& text) {
        caption.setFrame(CGRectMake(14, y, 65, 13));
        value.setFrame(CGRectMake(79, y, width - 94, 13));
        value.setText(text);
    };
    // A reused row still has the frames and text of its last invoice, so a line that does not
    // apply must be reset as well as skipped.
    auto clearLine = [](TLBLabel& caption, TLBLabel& value) {
        caption.setFrame(CGRectZero);
        value.setFrame(CGRectZero);
        value.setText({});
    };

    // With both type and head, the type, head and content lines fall at 54, 77 and 100; without a
    // type the head moves up to 54.
    double y = 54;
    if (invoice->invoiceTypeStr.empty()) {
        clearLine(*lab_TypeBT, *lab_Type);
    } else {
        placeLine(*lab_TypeBT, *lab_Type, y, invoice->invoiceTypeStr);
        y += invoiceLineStep;
    }
    bool canShowInvoice = stateDict.is_object();
    btnShowInvoice->setFrame(canShowInvoice ? CGRectMake(width - 75, 54, 60, 13) : CGRectZero);
    btnShowInvoice->setHidden(!canShowInvoice);

    if (invoice->head.empty()) {
        clearLine(*lab_HeadBT, *lab_Head);
    } else {
        placeLine(*lab_HeadBT, *lab_Head, y, invoice->headType + "(" + invoice->head + ")");
        y += invoiceLineStep;
    }

    // Unlike its neighbours, the content line is placed even when its text is empty, so its
    // caption stays in view.
    double contentHeight = twoRowHeight(invoice->content, width - 94);
    lab_ContentBT->setFrame(CGRectMake(14, y, 65, oneLineHeight(13)));
    lab_Content->setFrame(CGRectMake(79, y, width - 94, contentHeight));
    lab_Content->setText(invoice->content);

    // y still marks the content line here. A content height of 16 gives 23, the plain step; a
    // height of 32 gives 39, which leaves 7 points under the text.
    if (invoice->shippingAddress.empty()) {
        clearLine(*lab_ShippingAddressBT, *lab_ShippingAddress);
    } else {
        // A line below the content, and below both lines of a two-line content rather than over its second.
        double addressY = y + std::max(invoiceLineStep, contentHeight + 7);
        lab_ShippingAddressBT->setFrame(CGRectMake(14, addressY, 65, 13));
        lab_ShippingAddress->setFrame(
            CGRectMake(79, addressY, width - 94, twoRowHeight(invoice->shippingAddress, width - 94)));
        lab_ShippingAddress->setText(invoice->shippingAddress);
    }
    // The modify control keeps its empty frames: invoices are not changed from this row.
    lab_XiuGai->setFrame(CGRectZero);
    btn_XiuGai->setFrame(CGRectZero);
}

void TLDDXQ_FaPiaoXinXiCell::xiuGaiBtn(TLBButton&)
{
    // Holds the cell until the call returns, since the listener may drop the row while handling
    // the tap. If the screen is already gone, the lock fails and nothing happens.
    auto protectedSelf = self<TLDDXQ_FaPiaoXinXiCell>();
    if (auto listener = delegate.lock())
        listener->enterFaPiaoXinXi();
}

void TLDDXQ_FaPiaoXinXiCell::btnClickShowInvoice(TLBButton& sender)
{
    auto protectedSelf = self<TLDDXQ_FaPiaoXinXiCell>();
    if (auto listener = delegate.lock())
        listener->faPiaoXinXiCell(*this, sender);
}
