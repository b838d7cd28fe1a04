#include "src/orders/detail/TLFPaymentCell.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

#include <cmath>

TULO_REGISTER_CLASS(TLFPaymentCell, TULO_CLASS_METHOD("getCellHeightModel:", [](const Values& arguments) {
    return Value(TLFPaymentCell::getCellHeightModel(arguments.empty() ? nullptr : arguments[0].objectAs<NSObject>()));
}))

namespace {

constexpr long long paymentPickUpKind = 3;

// The title column's width and the line height.
CGSize paymentTitleSize() { return OrderDetailLayout::titleSize("支付方式:"); }

bool paymentShowsDeliveryTime(const TLDDXQ_JiBenXinXiModel& model)
{
    return !model.delivery().userDeliveryType.empty() && model.delivery().deliveryKind() != paymentPickUpKind;
}

bool paymentShowsConfirmation(const TLDDXQ_JiBenXinXiModel& model)
{
    return !model.delivery().confirm.empty() && model.delivery().deliveryKind() != paymentPickUpKind;
}

}

double TLFPaymentCell::getCellHeightModel(const Ref<NSObject>& model)
{
    auto detail = std::dynamic_pointer_cast<TLDDXQ_JiBenXinXiModel>(model);
    if (!detail)
        return 0;
    using namespace OrderDetailLayout;
    auto title = paymentTitleSize();
    double lineHeight = std::ceil(title.height);
    double column = screenWidth() - 28 - title.width;
    auto font = systemFont(13);
    double height = 2 * lineHeight + 35;
    if (paymentShowsDeliveryTime(*detail))
        height += lineHeight + 5;
    if (paymentShowsConfirmation(*detail))
        height += lineHeight + 5;
    if (auto& mark = detail->delivery().mark; !mark.empty())
        height += std::ceil(measure(mark, font, column).height) + 5;
    double method = std::ceil(measure(detail->order().paymentMethod, font, column).height);
    if (method > lineHeight)
        height += method - lineHeight;
    return height;
}

void TLFPaymentCell::setupCellModel(const Ref<NSObject>& model, double height)
{
    auto detail = std::dynamic_pointer_cast<TLDDXQ_JiBenXinXiModel>(model);
    if (!detail || height == 0)
        return;
    using namespace OrderDetailLayout;
    removeSubViews();
    labPayment = deliveryType = deliveryTime = labConfirmTime = labMark = nullptr;

    double width = screenWidth();
    auto titleSize = paymentTitleSize();
    double titleWidth = titleSize.width;
    double lineHeight = titleSize.height;
    auto grey = rgb(153, 153, 153);
    auto dark = rgb(51, 51, 51);
    auto addTitle = [&](double y, const std::string& text) {
        auto title = label(CGRectMake(10, y, titleWidth, lineHeight), text, grey, 13);
        contentView()->addSubview(title);
        return title;
    };
    auto addContent = [&](const CGRect& frame, const std::string& text) {
        auto content = label(frame, text, dark, 13);
        contentView()->addSubview(content);
        return content;
    };

    auto& delivery = detail->delivery();
    addTitle(10, "支付方式:");
    double contentX = 18 + titleWidth;
    labPayment = addContent(CGRectMake(contentX, 10, width - 10 - contentX, lineHeight), detail->order().paymentMethod);
    fitToText(*labPayment);
    double contentWidth = labPayment->frame().size.width;
    double y = CGRectGetMaxY(labPayment->frame());

    auto methodTitle = addTitle(y + 5, "配送方式:");
    deliveryType
        = addContent(CGRectMake(contentX, methodTitle->frame().origin.y, contentWidth, lineHeight), delivery.method);
    y += lineHeight + 5;

    if (paymentShowsDeliveryTime(*detail)) {
        auto title = addTitle(y + 5, "配送时间:");
        deliveryTime = addContent(
            CGRectMake(contentX, title->frame().origin.y, contentWidth, lineHeight), delivery.userDeliveryType);
        y += lineHeight + 5;
    }
    if (paymentShowsConfirmation(*detail)) {
        auto title = addTitle(y + 5, "是否送货前电话确认:");
        auto frame = title->frame();
        frame.size.width = std::ceil(measure(title->text(), title->font(), width - 20).width);
        title->setFrame(frame);
        labConfirmTime = addContent(CGRectMake(CGRectGetMaxX(frame) + 8, frame.origin.y, contentWidth, lineHeight),
            delivery.confirm == "Y" ? "是" : "否");
        y += lineHeight + 5;
    }
    if (!delivery.mark.empty()) {
        auto title = addTitle(y + 5, "备注:");
        labMark = addContent(CGRectMake(contentX, title->frame().origin.y, contentWidth, lineHeight), delivery.mark);
        fitToText(*labMark);
    }
    showViewGapSpace(true, height);
}
