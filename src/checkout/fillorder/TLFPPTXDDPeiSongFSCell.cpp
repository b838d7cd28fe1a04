#include "src/checkout/fillorder/TLFPPTXDDPeiSongFSCell.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLFPPTXDDPeiSongFSCell)

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;

void TLFPPTXDDPeiSongFSCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    prepareRow(*this);
    bgView = panelIn(*contentView(), CGRectZero, UIColor::whiteColor());
    titleLabel = labelIn(*bgView, CGRectZero, "配送方式", UIFont::systemFontOfSize(14), grey(153));
    for (auto* label : { &methodLabel, &firstTimeLabel, &secondTimeLabel }) {
        *label = labelIn(*bgView, CGRectZero, "", UIFont::systemFontOfSize(13), grey(51));
        (*label)->setTextAlignment(NSTextAlignment::Right);
        fitDeliveryValue(**label);
    }
    arrow = imageIn(*bgView, CGRectZero, "Details_Btn_Right");
    line = panelIn(*bgView, CGRectZero, grey(230));
}

void TLFPPTXDDPeiSongFSCell::peiSongFSCell(double height, const Json& info)
{
    auto width = screenWidth();
    bgView->setFrame(CGRectMake(0, 0, width, height));
    titleLabel->setFrame(CGRectMake(10, (height - 14) / 2, 60, 14));
    arrow->setFrame(CGRectMake(width - 24, (height - 14) / 2, 9, 14));
    auto pixel = TLBUITools::scaleAdaptWidth(1);
    line->setFrame(CGRectMake(10, height - pixel, width - 10, pixel));
    const double lineY[] = { 14, 32, 50 };
    Ref<UILabel> labels[] = { methodLabel, firstTimeLabel, secondTimeLabel };
    for (size_t index = 0; index < 3; ++index) {
        labels[index]->setText("");
        labels[index]->setFrame(CGRectMake(98, lineY[index], width - 131, 13));
    }
    auto method = JsonField::plainDescription(info, "shippingMethod");
    if (method.empty())
        return;
    methodLabel->setText(method);
    auto g3pp = JsonField::plainDescription(info, "shippingTimeG3pp");
    auto smi = JsonField::plainDescription(info, "shippingTimeSmi");
    if (!g3pp.empty() && !smi.empty()) {
        firstTimeLabel->setText(g3pp);
        secondTimeLabel->setText(smi);
    } else {
        firstTimeLabel->setText(g3pp.empty() ? smi : g3pp);
    }
}
