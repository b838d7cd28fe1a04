/*
 * Draws and measures the invoice card in one of two layouts chosen by the invoice type.
 * setupCellModel empties the cell, clears its fields and passes the invoice to initInvoicePT or
 * initInvoiceZP, which stack titled labels by reading the frame of the label above.
 * getCellHeightModel repeats that stacking as sums without creating a view, so captions, widths
 * and gaps must be changed in both places. A tap on the button leaves the cell through DDXQBlock.
 */
#include "src/orders/detail/TLFInvoiceInfoCell.h"

#include "src/foundation/PersonalNumberMask.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFInvoiceInfoCell, TULO_CLASS_METHOD("getCellHeightModel:", [](const Values& arguments) {
    return Value(
        TLFInvoiceInfoCell::getCellHeightModel(arguments.empty() ? nullptr : arguments[0].objectAs<NSObject>()));
}))

namespace {

// An order of this kind gets height 0, and with that height setupCellModel draws nothing.
constexpr long long invoiceOverseasKind = 14;

// This caption sets the common title column, which the other four-character captions reuse; the
// captions of another length in the long layout are measured on their own, apart from it.
CGSize invoiceTitleSize() { return OrderDetailLayout::titleSize("发票类型:"); }

// One entry with a non-empty address is enough, and the search stops there. A value that is no
// array, or an empty array, answers false and so keeps the button hidden.
bool invoiceHasElectronicPage(const Json& list)
{
    if (!list.is_array())
        return false;
    for (auto& entry : list) {
        if (!JsonField::textOrNumber(entry, "elecinvoiceUrl").empty())
            return true;
    }
    return false;
}

}

double TLFInvoiceInfoCell::getCellHeightModel(const Ref<NSObject>& model)
{
    // The cast gives null both for a null model and for a model of another type, so one test
    // covers the two.
    auto detail = std::dynamic_pointer_cast<TLDDXQ_JiBenXinXiModel>(model);
    if (!detail || detail->order().orderKind() == invoiceOverseasKind)
        return 0;
    using namespace OrderDetailLayout;
    auto& invoice = detail->invoice();
    auto title = invoiceTitleSize();
    double lineHeight = std::ceil(title.height);
    if (invoice.type == "0") {
        // An empty field adds neither line nor gap. With lines of 16, all three make 26 + 21 + 21
        // = 68, and 88 with the closing 20; with none the result is 0 instead of a bare 20.
        double sum = (invoice.invoiceTypeStr.empty() ? 0 : lineHeight + 10)
            + (invoice.head.empty() ? 0 : lineHeight + 5) + (invoice.content.empty() ? 0 : lineHeight + 5);
        return sum > 0 ? sum + 20 : 0;
    }
    if (invoice.type == "1") {
        // Each pair as tall as its content at the width its label gets beside its own title, as the cell lays it
        // out: a pair counted narrower than drawn would push the last ones under the gap that ends the cell.
        auto font = systemFont(13);
        // A titleWidth of 0 stands for the common title column. The larger of the two heights is
        // taken because empty content still leaves its title on a line.
        auto pair = [&](const std::string& content, double titleWidth = 0) {
            double width = titleWidth > 0 ? titleWidth : title.width;
            return std::max(measureCeil(content, font, screenWidth() - 28 - width).height, title.height);
        };
        // The captions passed here must be the ones initInvoiceZP draws, or the content would be
        // measured at another width than it gets.
        auto widthOf = [&](const char* caption) { return std::ceil(measure(caption, font, screenWidth()).width); };
        // All eleven pairs count even when empty, as initInvoiceZP draws each without a test. The
        // phone is masked before measuring because the masked text is what shows. Of the 110 added
        // below, 10 is the top, 40 the eight plain gaps and 40 the two divider gaps, which leaves
        // 20 for the bottom margin and the band.
        double pairs = pair(invoice.invoiceTypeStr) + pair(invoice.content) + pair(invoice.companyName)
            + pair(invoice.taxpayerNo, widthOf("纳税人识别号:")) + pair(invoice.registeredAddr)
            + pair(invoice.registeredPhone) + pair(invoice.taxpayerBank) + pair(invoice.account)
            + pair(invoice.shippingAddress, widthOf("发票邮寄地址:")) + pair(invoice.shippingName, widthOf("收件人:"))
            + pair(PersonalNumberMask::phone(invoice.shippingPhone));
        // 10 above, 5 between pairs, 20 and a divider before the company and before the mailing address, 10 below
        // and the gap band.
        return pairs + 2 * onePixel() + 110;
    }
    // Types other than "0" and "1" count the content line alone: a title height of 16 gives 46.
    return invoice.content.empty() ? 0 : title.height + 30;
}

void TLFInvoiceInfoCell::setupCellModel(const Ref<NSObject>& model, double height)
{
    auto detail = std::dynamic_pointer_cast<TLDDXQ_JiBenXinXiModel>(model);
    if (!detail || height == 0)
        return;
    removeSubViews();
    // The two layouts fill different fields, so what the new one does not set has to be null.
    // initInvoicePT also tests labInvoiceType to place its button, and a label left from the
    // previous order would mislead it.
    labInvoiceType = labInvoiceTitle = labInvoiceContent = labCompany = labTaxpayerNo = labRegAddress = labRegTel
        = labRegBank = labBankAccount = labRecAddress = labRecName = labRecMobile = nullptr;
    btnCheck = nullptr;
    auto& invoice = detail->invoice();
    auto kind = OrderDetailLayout::longLongValue(invoice.type);
    if (kind == 1)
        initInvoiceZP(invoice);
    else if (kind == 0 || invoice.isShowInvoice != "Y")
        initInvoicePT(invoice);
    showViewGapSpace(true, height);
}

Ref<TLBLabel> TLFInvoiceInfoCell::getLabelWithTitleFrame(
    const CGRect& frame, const std::string& title, const std::string& content)
{
    return OrderDetailLayout::addTitledContent(*contentView(), frame, title, content);
}

void TLFInvoiceInfoCell::initInvoicePT(const TLDDXQ_JBXX_InvoiceInfoModel& invoice)
{
    using namespace OrderDetailLayout;
    auto title = invoiceTitleSize();
    // The top of the next line that has text; a skipped line does not move it, so no hole is left.
    double y = 10;
    if (!invoice.invoiceTypeStr.empty()) {
        labInvoiceType = getLabelWithTitleFrame(
            CGRectMake(10, 10, title.width, title.height), "发票类型:", invoice.invoiceTypeStr);
        // A type line of 16 puts the next one at 10 + 16 + 5 = 31.
        y = 10 + labInvoiceType->frame().size.height + 5;
    }
    if (!invoice.head.empty()) {
        // The kind of title comes first and the title itself in brackets, so "A" and "B" read
        // "A(B)".
        labInvoiceTitle = getLabelWithTitleFrame(
            CGRectMake(10, y, title.width, title.height), "发票抬头:", invoice.headType + "(" + invoice.head + ")");
        y += labInvoiceTitle->frame().size.height + 5;
    }
    if (!invoice.content.empty())
        labInvoiceContent
            = getLabelWithTitleFrame(CGRectMake(10, y, title.width, title.height), "发票内容:", invoice.content);

    // The button sits level with the invoice type line at its right end; without that line it goes
    // to the top of the cell.
    double buttonY = labInvoiceType ? labInvoiceType->frame().origin.y : 0;
    btnCheck = TLBButton::getWithFrame(CGRectMake(screenWidth() - 10 - title.width, buttonY, title.width, title.height),
        TLBControlAction { self<TLFInvoiceInfoCell>(), &TLFInvoiceInfoCell::actionCopy });
    btnCheck->setTitle("查看发票", UIControlState::Normal);
    btnCheck->setTitleColor(rgb(25, 126, 231), UIControlState::Normal);
    btnCheck->titleLabel()->setFont(systemFont(13));
    // The button is created and added in any case; only its visibility depends on the electronic
    // invoice.
    btnCheck->setHidden(!invoiceHasElectronicPage(invoice.elecInvoiceInfoList));
    contentView()->addSubview(btnCheck);
}

void TLFInvoiceInfoCell::initInvoiceZP(const TLDDXQ_JBXX_InvoiceInfoModel& invoice)
{
    using namespace OrderDetailLayout;
    auto title = invoiceTitleSize();
    double width = screenWidth();
    auto font = systemFont(13);
    auto widthOf = [&](const std::string& text) { return std::ceil(measure(text, font, width).width); };
    // One pixel high, from x = 10 through to the right edge of the screen.
    auto divider = [&](double y) {
        auto line = TLBView::getWithFrame(CGRectMake(10, y, width - 10, onePixel()));
        line->setBackgroundColor(rgb(242, 242, 242));
        contentView()->addSubview(line);
    };
    // Reads the bottom of the laid-out content label, so content that wraps pushes the following
    // pairs down.
    auto below = [](const Ref<TLBLabel>& label) { return CGRectGetMaxY(label->frame()) + 5; };
    auto pair = [&](double y, double titleWidth, const char* text, const std::string& content) {
        return getLabelWithTitleFrame(CGRectMake(10, y, titleWidth, title.height), text, content);
    };

    labInvoiceType = pair(10, title.width, "发票类型:", invoice.invoiceTypeStr);
    labInvoiceContent = pair(below(labInvoiceType), title.width, "发票内容:", invoice.content);
    // The divider lies in the middle of the gap between two groups. Content ending at 47 puts it
    // at 57 and the company at 67 plus the pixel of the divider.
    divider(CGRectGetMaxY(labInvoiceContent->frame()) + 10);
    labCompany = pair(
        CGRectGetMaxY(labInvoiceContent->frame()) + 20 + onePixel(), title.width, "单位名称:", invoice.companyName);
    // This caption is longer than the common column, so it brings its own width, as it does in the
    // height.
    labTaxpayerNo = pair(below(labCompany), widthOf("纳税人识别号:"), "纳税人识别号:", invoice.taxpayerNo);
    labRegAddress = pair(below(labTaxpayerNo), title.width, "注册地址:", invoice.registeredAddr);
    labRegTel = pair(below(labRegAddress), title.width, "注册电话:", invoice.registeredPhone);
    labRegBank = pair(below(labRegTel), title.width, "开户银行:", invoice.taxpayerBank);
    labBankAccount = pair(below(labRegBank), title.width, "银行账户:", invoice.account);
    divider(CGRectGetMaxY(labBankAccount->frame()) + 10);
    labRecAddress = pair(CGRectGetMaxY(labBankAccount->frame()) + 20 + onePixel(), widthOf("发票邮寄地址:"),
        "发票邮寄地址:", invoice.shippingAddress);
    labRecName = pair(below(labRecAddress), widthOf("收件人:"), "收件人:", invoice.shippingName);
    labRecMobile = pair(below(labRecName), title.width, "电话号码:", PersonalNumberMask::phone(invoice.shippingPhone));
}

void TLFInvoiceInfoCell::actionCopy(TLBButton&)
{
    // Holds the cell for the length of the call, since the handler may cause the table to let go
    // of it.
    auto protectedSelf = self<TLFInvoiceInfoCell>();
    if (DDXQBlock)
        DDXQBlock(Value());
}
