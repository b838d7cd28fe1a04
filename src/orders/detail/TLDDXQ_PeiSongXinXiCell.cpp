/*
 * Keeps the frame, title and modify control for the cell's whole life, while the text lines live
 * in a separate container that is emptied and rebuilt on every peiSongXinXiCell call.
 * strShowXiuGaiBtn is read during that call, so it has to be set before it. A tap on the modify
 * control is passed to the delegate.
 */
#include "src/orders/detail/TLDDXQ_PeiSongXinXiCell.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"

TULO_REGISTER_CLASS(TLDDXQ_PeiSongXinXiCell)

void TLDDXQ_PeiSongXinXiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    using namespace OrderDetailLayout;
    selectionStyle = UITableViewCellSelectionStyle::None;
    _frame.install(*contentView());
    _frame.background->addSubview(rowTitle("配送信息"));
    _lines = plainView(CGRectZero, UIColor::clearColor());
    _frame.background->addSubview(_lines);
    _frame.installModify(
        *contentView(), { self<TLDDXQ_PeiSongXinXiCell>(), &TLDDXQ_PeiSongXinXiCell::btnXiuGaiClicked });
}

void TLDDXQ_PeiSongXinXiCell::peiSongXinXiCell(double height, const Ref<TLDDXQ_JBXX_DeliveryInfoModel>& model)
{
    using namespace OrderDetailLayout;
    double width = screenWidth();
    _frame.layout(height);
    _frame.layoutModify(strShowXiuGaiBtn);
    // The lines are created anew below, so without this the texts of the previous call would stay
    // under the new ones. It runs before the model check, which leaves the row without lines when
    // there is no model.
    removeAllSubviews(*_lines);
    if (!model) {
        _lines->setFrame(CGRectZero);
        return;
    }
    _lines->setFrame(CGRectMake(0, 0, width, height));
    auto dark = UIColor::colorWithWhite(0.2, 1);
    auto add = [&](const CGRect& frame, const std::string& text, const Ref<UIColor>& color) {
        auto line = label(frame, text, color, 13);
        _lines->addSubview(line);
        return line;
    };
    add(CGRectMake(14, 54, 65, 13), "配送方式:", dark);
    add(CGRectMake(79, 54, width - 134, 13), model->method, dark);
    add(CGRectMake(14, 77, 65, oneLineHeight(13)), "送货时间:", dark);
    // The height of the delivery time moves everything below it: at 16 points the confirmation
    // line sits at 103 and the remark at 126, at 32 points they sit at 119 and 142.
    double timeHeight = twoRowHeight(model->userDeliveryType, width - 94);
    add(CGRectMake(79, 77, width - 94, timeHeight), model->userDeliveryType, dark)->numberOfLines = 0;
    // Anything but exactly "Y", an empty text included, shows as "否".
    add(CGRectMake(14, timeHeight + 87, width - 134, 13),
        model->confirm == "Y" ? "是否送货前电话确认: 是" : "是否送货前电话确认: 否", dark);
    // The remark's caption is split in two so that it fills the same column as the longer
    // captions: "注:" spans 53 to 79, where the values begin.
    if (!model->mark.empty()) {
        double y = timeHeight + 110;
        add(CGRectMake(14, y, 13, 13), "备", dark);
        add(CGRectMake(53, y, 26, 13), "注:", dark);
        add(CGRectMake(79, y, width - 94, 13), model->mark, UIColor::colorWithWhite(0.4, 1));
    }
}

void TLDDXQ_PeiSongXinXiCell::btnXiuGaiClicked(UIControl&)
{
    // Holds the cell through the callback, since the listener may rebuild the table and drop its
    // last other reference.
    auto protectedSelf = self<TLDDXQ_PeiSongXinXiCell>();
    // The delegate is held weakly; once it is gone the tap does nothing.
    if (auto listener = delegate.lock())
        listener->enterPeiSongFangShi();
}
