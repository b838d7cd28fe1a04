#include "src/orders/detail/TLFTuloBeanInfoCell.h"

#include "src/foundation/TLBMoneyCompute.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <algorithm>
#include <cstdio>

TULO_REGISTER_CLASS(TLFTuloBeanInfoCell, TULO_CLASS_METHOD("getCellHeightModel:", [](const Values& arguments) {
    return Value(
        TLFTuloBeanInfoCell::getCellHeightModel(arguments.empty() ? nullptr : arguments[0].objectAs<NSObject>()));
}))

namespace {

std::string beanYuan(long long count)
{
    return TLBMoneyCompute::twoPlaces(Decimal::fromInteger(count) / Decimal::fromInteger(100));
}

}

std::string TLFTuloBeanInfoCell::pointsSentence(long long count)
{
    return "订单赠 " + std::to_string(count) + " 闪星(相当于 " + beanYuan(count) + " 元)";
}

double TLFTuloBeanInfoCell::getCellHeightModel(const Ref<NSObject>& model)
{
    auto detail = std::dynamic_pointer_cast<TLDDXQ_JiBenXinXiModel>(model);
    if (!detail || detail->orderHead().tuloBeanSendCount == 0)
        return 0;
    using namespace OrderDetailLayout;
    double width = screenWidth();
    double height
        = measureCeil(pointsSentence(detail->orderHead().tuloBeanSendCount), systemFont(13), width - 85).height + 10;
    const auto& tip = detail->order().tuloBeanTip;
    if (!tip.empty())
        height += measureCeil(tip, systemFont(12), width - 20).height + 5;
    return height + 20;
}

void TLFTuloBeanInfoCell::setupCellModel(const Ref<NSObject>& model, double height)
{
    auto detail = std::dynamic_pointer_cast<TLDDXQ_JiBenXinXiModel>(model);
    if (!detail || height == 0) {
        removeSubViews();
        return;
    }
    using namespace OrderDetailLayout;
    double width = screenWidth();
    auto count = detail->orderHead().tuloBeanSendCount;
    if (count != 0) {
        auto icon = UIImage::imageNamed("xiangqing_icon_shanxing");
        CGSize iconSize = icon ? icon->size() : CGSizeMake(0, 0);
        if (!imgvIcon)
            imgvIcon = TLBImageView::getWithFrame(CGRectZero);
        imgvIcon->setImage(icon);
        imgvIcon->setFrame(CGRectMake((37 - iconSize.width) / 2, 10, iconSize.width, iconSize.height));
        contentView()->addSubview(imgvIcon);

        auto grey = rgb(153, 153, 153);
        auto captionSize = measureCeil("闪星:", systemFont(13), unlimited);
        if (!labCaption)
            labCaption = label(CGRectZero, "闪星:", grey, 13);
        labCaption->setFrame(CGRectMake(37, 11, captionSize.width, captionSize.height));
        contentView()->addSubview(labCaption);

        // The count and its worth in red, each found with the spaces around it.
        auto sentence = pointsSentence(count);
        auto attributed = NSMutableAttributedString::create(sentence,
            { { NSFontAttributeName, Value(systemFont(13)) },
                { NSForegroundColorAttributeName, Value(rgb(51, 51, 51)) } });
        auto red = rgb(239, 48, 48);
        for (auto& part : { " " + std::to_string(count) + " ", " " + beanYuan(count) + " " }) {
            auto range = Text::rangeOfString(sentence, part);
            if (range.location != NSNotFound)
                attributed->addAttribute(NSForegroundColorAttributeName, Value(red), range);
        }
        double x = CGRectGetMaxX(labCaption->frame()) + 8;
        auto sentenceSize = measureCeil(sentence, systemFont(13), width - 10 - x);
        if (!labSentence)
            labSentence = label(CGRectZero, {}, rgb(51, 51, 51), 13);
        labSentence->numberOfLines = 0;
        labSentence->setAttributedText(attributed);
        labSentence->setFrame(CGRectMake(x, 11, width - 10 - x, sentenceSize.height));
        contentView()->addSubview(labSentence);

        const auto& tip = detail->order().tuloBeanTip;
        double tipY = std::max(CGRectGetMaxY(labSentence->frame()), CGRectGetMaxY(imgvIcon->frame())) + 5;
        auto tipSize = measureCeil(tip, systemFont(12), width - 20);
        if (!labTip)
            labTip = label(CGRectZero, {}, grey, 12);
        labTip->numberOfLines = 0;
        labTip->setText(tip);
        labTip->setFrame(CGRectMake(imgvIcon->frame().origin.x, tipY, width - 20, tipSize.height));
        contentView()->addSubview(labTip);
    } else {
        std::initializer_list<Ref<UIView>> views { imgvIcon, labCaption, labSentence, labTip };
        for (auto& view : views)
            if (view)
                view->removeFromSuperview();
    }
    showViewGapSpace(true, height);
}
