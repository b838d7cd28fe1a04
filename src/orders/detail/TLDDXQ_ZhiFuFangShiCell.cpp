/*
 * Draws the payment row from scratch at each fill: the white card is made once, clearBackground
 * prepares it, and the title, the method and the closing strip are added to it again.
 */
#include "src/orders/detail/TLDDXQ_ZhiFuFangShiCell.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLDDXQ_ZhiFuFangShiCell)

void TLDDXQ_ZhiFuFangShiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    view_Bg = OrderDetailLayout::plainView(CGRectZero, UIColor::whiteColor());
    contentView()->addSubview(view_Bg);
}

void TLDDXQ_ZhiFuFangShiCell::zhiFuFangShiCell(double height, const Ref<TLDDXQ_JiBenXinXiModel>& model)
{
    using namespace OrderDetailLayout;
    // A false result ends the fill before the model is read, so the null model must be reported
    // here.
    if (!clearBackground(*view_Bg, model != nullptr, height))
        return;
    double width = screenWidth();

    auto dark = rgb(51, 51, 51);
    view_Bg->addSubview(rowTitle("支付方式"));
    auto& order = model->order();
    // Payment in a store appends the address: "门店付款" with the address "A" reads "门店付款(A)". Other
    // methods are shown as they came.
    auto method = order.paymentMethod == "门店付款" ? order.paymentMethod + "(" + order.storeAddress + ")"
                                                    : order.paymentMethod;
    view_Bg->addSubview(label(CGRectMake(14, 54, width - 28, 13), method, dark, 13));

    view_Bg->addSubview(gapStrip(CGRectMake(0, height - 10, width, 10)));
}
