/*
 * Measures and draws the invoice row of the presale fill order. The screen asks
 * getFaPiaoXinXiHeight for the detail's height, adds the 44-point heading and passes the sum to
 * faPiaoXinXiCell. Both switch on selectedInvoiceType and build their wrapping text with the same
 * helpers and limits, so a change to one switch must be matched in the other or the text will not
 * fit its row.
 */
#include "src/checkout/presale/TLYSTXDD_FaPiaoXinXiCell.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/presale/PresaleRowSupport.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLYSTXDD_FaPiaoXinXiCell)

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;
using namespace PresaleRowSupport;

namespace {

// Height of the text at the drawn size and width, cut off at `limit`. Empty text gives 0, which
// callers take to mean a single 13-point line.
double measured(const std::string& shown, double limit)
{
    if (shown.empty())
        return 0;
    // The width must equal that of the value labels in detailLines. On a 320-point screen it is
    // 197: values start at 80 and leave 43 on the right, clear of the arrow.
    return std::min(limit, textSize(shown, 13, screenWidth() - 123, NSLineBreakMode::ByCharWrapping).height);
}

// Used for measuring as well as drawing, so the height reserved belongs to the very text shown.
std::string headText(const Json& invoice)
{
    return JsonField::plainDescription(invoice, "headTypeDesc") + "(" + JsonField::plainDescription(invoice, "head")
        + ")";
}

std::string typeText(const Json& invoice)
{
    return JsonField::plainDescription(invoice, "invoiceTypeDesc")
        + (JsonField::longLongValue(invoice, "isCheckedElecInvoice") == 2 ? "(电子)" : "");
}

// Every class's chosen content, "class-content " each.
std::string contentsText(const Json& invoiceUnionInfo)
{
    std::string joined;
    auto classes = invoiceUnionInfo.is_object() ? invoiceUnionInfo.value("invoiceClassArray", Json()) : Json();
    if (!classes.is_array())
        return joined;
    for (auto& invoiceClass : classes) {
        const auto& context = dictionary(invoiceClass, "currentContextType");
        // A class with no chosen content adds nothing, not even its name.
        if (!context.is_object())
            continue;
        joined += JsonField::plainDescription(invoiceClass, "invoiceClassName") + "-"
            + JsonField::plainDescription(context, "contextTypeName") + " ";
    }
    return joined;
}

// The three caption lines and their values; a value with a height wraps within it.
void detailLines(UIView& host, const std::string& type, const std::string& head, double headHeight,
    const std::string* contents, double contentsHeight)
{
    auto width = screenWidth();
    const char* captions[] = { "发票类型:", "发票抬头:", "发票内容:" };
    const double tops[] = { 56, 75, 94 };
    // A null `contents` means the invoice has no contents line, so only the first two captions are
    // drawn.
    for (int index = 0; index < (contents ? 3 : 2); ++index)
        rowLabel(host, CGRectMake(14, tops[index], 66, 13), captions[index], 13, 153);
    rowLabel(host, CGRectMake(80, 56, width - 123, 13), type, 13, 153);
    auto value = [&](double y, const std::string& shown, double height) {
        // A height of 0 still gets one 13-point line; a taller value also turns on wrapping below,
        // by character as in measured().
        auto label = rowLabel(host, CGRectMake(80, y, width - 123, std::max(13.0, height)), shown, 13, 153);
        if (height > 13) {
            label->numberOfLines = 0;
            label->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
        }
    };
    value(75, head, headHeight);
    if (contents)
        value(94, *contents, contentsHeight);
}

}

double TLYSTXDD_FaPiaoXinXiCell::getFaPiaoXinXiHeight(const Json& invoiceUnionInfo)
{
    if (!invoiceUnionInfo.is_object())
        return 0;
    switch (JsonField::longLongValue(invoiceUnionInfo, "selectedInvoiceType")) {
    case 2:
        return 44;
    case 1: {
        const auto& vat = dictionary(invoiceUnionInfo, "vatInvoice");
        if (!vat.is_object())
            return 75;
        auto height = measured(JsonField::plainDescription(vat, "context"), 1000);
        // The contents line starts 50 points below the heading and has 12 beneath it, hence the
        // 62. A text 32 points high gives 94, and empty text gives 62 + 13 = 75.
        return height == 0 ? 75 : height + 62;
    }
    case 0: {
        // The shop's own invoice has no contents line, so its title is the last line and the one
        // that may wrap. It starts 31 points below the heading, and with 12 beneath that makes 43;
        // one 13-point line gives 56.
        if (isTrue(invoiceUnionInfo, "isOnlyShopInvoice")) {
            const auto& invoice = dictionary(invoiceUnionInfo, "invoice");
            if (!invoice.is_object())
                return 56;
            auto height = measured(headText(invoice), 2000);
            return height == 0 ? 56 : height + 43;
        }
        auto height = measured(contentsText(invoiceUnionInfo), 1000);
        return height == 0 ? 75 : height + 62;
    }
    default:
        return 0;
    }
}

void TLYSTXDD_FaPiaoXinXiCell::faPiaoXinXiCell(double height, const Json& neiRong, const std::string& biaoTi)
{
    auto width = screenWidth();
    viewBg_ = rowBackground(*this, height);
    rowLabel(*viewBg_, CGRectMake(14, 15, width - 14, 15), biaoTi, 15, 51);
    imageIn(*viewBg_, CGRectMake(14, 44, width - 14, 1), "line");
    // Centres the 21-point arrow in the part below the heading. A row of 88 points puts it at y
    // 55.5.
    arrow(*viewBg_, 44 + (height - 44 - 21) / 2);
    switch (JsonField::longLongValue(neiRong, "selectedInvoiceType")) {
    case 2:
        rowLabel(*viewBg_, CGRectMake(14, 44 + (height - 44 - 14) / 2, width - 28, 14), "暂不需要发票", 14, 102);
        break;
    case 1: {
        const auto& vat = dictionary(neiRong, "vatInvoice");
        auto contents = JsonField::plainDescription(vat, "context");
        detailLines(*viewBg_, JsonField::plainDescription(vat, "invoiceTypeDesc"),
            JsonField::plainDescription(vat, "companyName") + "(" + JsonField::plainDescription(vat, "regAddress")
                + ")",
            13, &contents, measured(contents, 1000));
        break;
    }
    case 0: {
        const auto& invoice = dictionary(neiRong, "invoice");
        if (isTrue(neiRong, "isOnlyShopInvoice")) {
            // The title gets its measured height because it is the last line here. In the other
            // two kinds it is held to 13 points, since the contents line follows 19 points below.
            detailLines(*viewBg_, typeText(invoice), headText(invoice), measured(headText(invoice), 2000), nullptr, 0);
        } else {
            auto contents = contentsText(neiRong);
            detailLines(*viewBg_, typeText(invoice), headText(invoice), 13, &contents, measured(contents, 1000));
        }
        break;
    }
    // An unknown type has a detail height of 0 and shows only the heading, the line and the arrow.
    default:
        break;
    }
}
