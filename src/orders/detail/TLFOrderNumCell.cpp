/*
 * Shows the order number, an optional second number and the order time as caption and value pairs,
 * and copies the order number on a tap. Labels and button are created on first use and kept in
 * fields; later calls of setupCellModel only renew their texts and frames. actionCopy reads the
 * label instead of the model, so what is copied is what the row displays.
 */
#include "src/orders/detail/TLFOrderNumCell.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIPasteboard.h"

TULO_REGISTER_CLASS(TLFOrderNumCell, TULO_CLASS_METHOD("getCellHeightModel:", [](const Values& arguments) {
    return Value(TLFOrderNumCell::getCellHeightModel(arguments.empty() ? nullptr : arguments[0].objectAs<NSObject>()));
}))

double TLFOrderNumCell::getCellHeightModel(const Ref<NSObject>& model)
{
    auto detail = std::dynamic_pointer_cast<TLDDXQ_JiBenXinXiModel>(model);
    if (!detail)
        return 0;
    // Both texts are needed for the base; with the 25 for the second number a full row is 82.
    double height = !detail->order().orderId.empty() && !detail->orderHead().submittedTime.empty() ? 57 : 0;
    return detail->order().sgId.empty() ? height : height + 25;
}

void TLFOrderNumCell::setupCellModel(const Ref<NSObject>& model, double height)
{
    auto detail = std::dynamic_pointer_cast<TLDDXQ_JiBenXinXiModel>(model);
    // The views leave the cell but the fields keep them, and the next call with a model adds the
    // same ones again.
    if (!detail || height == 0) {
        removeSubViews();
        return;
    }
    using namespace OrderDetailLayout;
    double width = screenWidth();
    auto dark = rgb(51, 51, 51);
    auto grey = rgb(153, 153, 153);
    // One line: the caption sized to its text at x = 10, the value 8 points right of it up to 10 from the edge.
    auto line = [&](Ref<TLBLabel>& caption, Ref<TLBLabel>& value, const std::string& title, const std::string& text,
                    const Ref<UIColor>& color, double fontSize, double y) {
        // The measured caption also gives the height of the value beside it, so the value has room
        // for one line.
        auto size = measureCeil(title, systemFont(fontSize), unlimited);
        if (!caption)
            caption = label(CGRectZero, {}, color, fontSize);
        // Set on every call, because a kept label still has the text of the previous order.
        caption->setText(title);
        caption->setFrame(CGRectMake(10, y, size.width, size.height));
        if (!value)
            value = label(CGRectZero, {}, color, fontSize);
        value->setText(text);
        // A caption 60 wide puts the value at x = 78, and on a screen of 375 leaves it 375 - 10 -
        // 78 = 287.
        double x = 10 + size.width + 8;
        value->setFrame(CGRectMake(x, y, width - 10 - x, size.height));
        // Repeated on every call since the label may have been taken out of the cell earlier while
        // its field lived on.
        contentView()->addSubview(caption);
        contentView()->addSubview(value);
        return y + size.height;
    };
    double bottom = line(labOrderTitle, labOrderId, "订单编号:", detail->order().orderId, dark, 13, 10);
    double orderLineY = 10;
    double orderLineHeight = bottom - 10;
    if (!detail->order().sgId.empty()) {
        bottom = line(labGroupTitle, labGroupId, "配送单号:", detail->order().sgId, dark, 13, bottom + 8);
    } else {
        // A reused cell may still show the second number of another order. Its labels are only
        // taken off the screen and stay ready for an order that has one.
        if (labGroupTitle)
            labGroupTitle->removeFromSuperview();
        if (labGroupId)
            labGroupId->removeFromSuperview();
    }
    // Hangs below whichever line came last. With lines of 16 the time starts at 34, or at 58 when
    // the second number is shown.
    line(labTimeTitle, labTime, "下单时间:", detail->orderHead().submittedTime, grey, 11, bottom + 8);

    if (!btnCopy) {
        btnCopy = TLBButton::getTypeB40WithFrame(
            CGRectMake(0, 0, 60, 19), TLBControlAction { self<TLFOrderNumCell>(), &TLFOrderNumCell::actionCopy }, "复制");
        btnCopy->titleLabel()->setFont(systemFont(11));
        btnCopy->setTitleColor(dark, UIControlState::Normal);
    }
    // Centred on the order number line: a line of 16 gives 10 + (16 - 19) / 2 = 8.5.
    btnCopy->setFrame(CGRectMake(width - 10 - 60, orderLineY + (orderLineHeight - 19) / 2, 60, 19));
    // Added after the labels so that it lies on top of the order number, whose frame reaches to
    // the same right edge.
    contentView()->addSubview(btnCopy);
}

void TLFOrderNumCell::actionCopy(TLBButton&)
{
    auto orderId = labOrderId ? labOrderId->text() : std::string();
    auto pasteboard = UIPasteboard::generalPasteboard();
    pasteboard->setString(orderId);
    // The pasteboard is read back and compared, so the success message appears only when it really
    // holds the number.
    TLBUITools::showToastWithMessage(
        pasteboard->string() == orderId ? std::string("复制成功") : std::string("复制失败，请重试"));
}
