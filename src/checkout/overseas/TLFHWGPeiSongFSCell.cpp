/*
 * Shows a delivery method with up to two time lines in a table row. The views are made once
 * without frames, and each fill places them for the current width and texts. heightFor and
 * peiSongFSCell read the same three fields and have to agree, because the height is asked for
 * separately from the fill.
 */
#include "src/checkout/overseas/TLFHWGPeiSongFSCell.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLFHWGPeiSongFSCell)

using namespace FillOrderRowSupport;
using DeliveryRecords::grey;

void TLFHWGPeiSongFSCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    prepareRow(*this);
    viewBg_ = panelIn(*contentView(), CGRectZero, UIColor::whiteColor());
    labName_ = TLBLabel::getWithFrame(CGRectZero, "配送方式", grey(153), UIFont::systemFontOfSize(14));
    viewBg_->addSubview(labName_);
    // The loop goes over the addresses of the members, so the new labels land in the members
    // themselves.
    for (auto* label : { &labShippingMethod_, &labShippingTimeG3pp_, &labShippingTimeSmi_ }) {
        *label = TLBLabel::getWithFrame(CGRectZero, "", grey(51), UIFont::systemFontOfSize(13));
        (*label)->setTextAlignment(NSTextAlignment::Right);
        fitDeliveryValue(**label);
        viewBg_->addSubview(*label);
    }
    imgvJianTou_ = DeliveryRecords::imageIn(*viewBg_, CGRectZero, "Details_Btn_Right");
    imgvLine_ = panelIn(*viewBg_, CGRectZero, grey(230));
}

double TLFHWGPeiSongFSCell::heightFor(const Json& info)
{
    bool hasMethod = !JsonField::plainDescription(info, "shippingMethod").empty();
    bool hasG3pp = !JsonField::plainDescription(info, "shippingTimeG3pp").empty();
    bool hasSmi = !JsonField::plainDescription(info, "shippingTimeSmi").empty();
    // The heights follow the lines placed below: the third line ends at 63 (50 + 13), the second
    // at 45 (32 + 13).
    if (hasMethod && hasG3pp && hasSmi)
        return 80;
    if (hasMethod && (hasG3pp || hasSmi))
        return 60;
    // Times without a method also end here, since peiSongFSCell places no time line when the
    // method is empty.
    return 45;
}

void TLFHWGPeiSongFSCell::peiSongFSCell(double height, const Json& info)
{
    auto width = screenWidth();
    viewBg_->setFrame(CGRectMake(0, 0, width, height));
    labName_->setFrame(CGRectMake(10, (height - 14) / 2, 60, 14));
    imgvJianTou_->setFrame(CGRectMake(width - 24, (height - 14) / 2, 9, 14));
    auto pixel = TLBUITools::scaleAdaptWidth(1);
    imgvLine_->setFrame(CGRectMake(10, height - pixel, width - 10, pixel));
    // A cell may be filled more than once, so a line that the new info lacks must not keep its
    // former text.
    for (auto& label : { labShippingMethod_, labShippingTimeG3pp_, labShippingTimeSmi_ }) {
        label->setText("");
        label->setFrame(CGRectZero);
    }
    auto method = JsonField::plainDescription(info, "shippingMethod");
    if (method.empty())
        return;
    // At width 320 the value runs from 94 to 287, which leaves 9 points before the arrow at 296.
    auto place = [&](const Ref<TLBLabel>& label, const std::string& value, double y) {
        label->setText(value);
        label->setFrame(CGRectMake(94, y, width - 127, 13));
    };
    place(labShippingMethod_, method, 14);
    auto g3pp = JsonField::plainDescription(info, "shippingTimeG3pp");
    auto smi = JsonField::plainDescription(info, "shippingTimeSmi");
    if (!g3pp.empty() && !smi.empty()) {
        place(labShippingTimeG3pp_, g3pp, 32);
        place(labShippingTimeSmi_, smi, 50);
    } else if (!g3pp.empty()) {
        // A single time takes the second line, whichever of the two it is, so the 60-point row has
        // no gap.
        place(labShippingTimeG3pp_, g3pp, 32);
    } else if (!smi.empty()) {
        place(labShippingTimeSmi_, smi, 32);
    }
}
