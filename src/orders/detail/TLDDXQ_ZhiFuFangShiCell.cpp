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
    view_Bg = std::make_shared<UIView>();
    view_Bg->initWithFrame(CGRectZero);
    view_Bg->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(view_Bg);
}

void TLDDXQ_ZhiFuFangShiCell::zhiFuFangShiCell(double height, const Ref<TLDDXQ_JiBenXinXiModel>& model)
{
    if (!model) {
        view_Bg->setFrame(CGRectZero);
        return;
    }
    using namespace OrderDetailLayout;
    double width = screenWidth();
    view_Bg->setFrame(CGRectMake(0, 0, width, height));
    auto subviews = view_Bg->subviews();
    for (auto& subview : subviews)
        subview->removeFromSuperview();

    auto dark = rgb(51, 51, 51);
    auto title = label(CGRectMake(14, 17, 60, 15), "支付方式", dark, 15);
    title->setFont(UIFont::boldSystemFontOfSize(15));
    view_Bg->addSubview(title);
    auto& order = model->order();
    auto method = order.paymentMethod == "门店付款" ? order.paymentMethod + "(" + order.storeAddress + ")"
                                                    : order.paymentMethod;
    view_Bg->addSubview(label(CGRectMake(14, 54, width - 28, 13), method, dark, 13));

    view_Bg->addSubview(gapStrip(CGRectMake(0, height - 10, width, 10)));
}
