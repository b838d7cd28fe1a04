#include "src/checkout/fillorder/TLFPPTXDDFaPiaoXXCell.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <vector>

TULO_REGISTER_CLASS(TLFPPTXDDFaPiaoXXCell)

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;

void TLFPPTXDDFaPiaoXXCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    prepareRow(*this);
    bgView = panelIn(*contentView(), CGRectZero, grey(242));
    whitePanel = panelIn(*bgView, CGRectZero, UIColor::whiteColor());
    titleLabel = labelIn(*whitePanel, CGRectZero, "发票信息", UIFont::systemFontOfSize(14), grey(153));
    for (auto* label : { &typeLabel, &headLabel, &contextLabel, &descLabel }) {
        *label = labelIn(*whitePanel, CGRectZero, "", UIFont::systemFontOfSize(13), grey(51));
        (*label)->setTextAlignment(NSTextAlignment::Right);
    }
    arrow = imageIn(*whitePanel, CGRectZero, "Details_Btn_Right");
}

void TLFPPTXDDFaPiaoXXCell::faPiaoXXCell(double height, const Json& info, long type)
{
    auto width = screenWidth();
    auto whiteHeight = height - 10;
    bgView->setFrame(CGRectMake(0, 0, width, height));
    whitePanel->setFrame(CGRectMake(0, 0, width, whiteHeight));
    titleLabel->setFrame(CGRectMake(10, (height - 24) / 2, 60, 14));
    arrow->setFrame(CGRectMake(width - 24, (whiteHeight - 14) / 2, 9, 14));
    arrow->setHidden(type == 2);
    for (auto& label : { typeLabel, headLabel, contextLabel, descLabel }) {
        label->setText("");
        label->setFrame(CGRectMake(94, 0, width - 127, 13));
    }
    if (auto desc = JsonField::plainDescription(info, "onInviceDesc"); !desc.empty()) {
        descLabel->setFrame(CGRectMake(94, (whiteHeight - 13) / 2, width - 127, 13));
        descLabel->setText(desc);
        return;
    }
    std::vector<std::pair<Ref<UILabel>, std::string>> shown;
    for (auto& [label, key] : { std::pair { typeLabel, "invoiceType" }, std::pair { headLabel, "invoiceHead" },
             std::pair { contextLabel, "invoiceContext" } }) {
        if (auto value = JsonField::plainDescription(info, key); !value.empty())
            shown.emplace_back(label, value);
    }
    // A single value alone is not shown.
    if (shown.size() < 2)
        return;
    const double lineY[] = { 14, 32, 50 };
    for (size_t index = 0; index < shown.size(); ++index) {
        shown[index].first->setFrame(CGRectMake(94, lineY[index], width - 127, 13));
        shown[index].first->setText(shown[index].second);
    }
}

void TLFPPTXDDFaPiaoXXCell::setHiddenArrow(bool hidden) { arrow->setHidden(hidden); }
