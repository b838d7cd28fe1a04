/*
 * Shows which shop sold the order and reports a tap on it. setupCellModel derives picture, title,
 * arrow and tappability from two flags of the order detail, and creates each view once, then
 * refreshes it for every order the reused cell shows. The button is added last and covers the row,
 * so taps arrive at actionEnterShop, which calls DDXQBlock.
 */
#include "src/orders/detail/TLFDDXQDianPuCell.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFDDXQDianPuCell, TULO_CLASS_METHOD("getCellHeightModel:", [](const Values& arguments) {
    return Value(TLFDDXQDianPuCell::getCellHeightModel(arguments.empty() ? nullptr : arguments[0].objectAs<NSObject>()));
}))

double TLFDDXQDianPuCell::getCellHeightModel(const Ref<NSObject>& model)
{
    // The 55 points are the grey gap of 10 at the top and 45 for the row itself.
    return std::dynamic_pointer_cast<TLDDXQ_JiBenXinXiModel>(model) ? 55 : 0;
}

void TLFDDXQDianPuCell::setupCellModel(const Ref<NSObject>& model, double height)
{
    auto detail = std::dynamic_pointer_cast<TLDDXQ_JiBenXinXiModel>(model);
    if (!detail || height == 0) {
        removeSubViews();
        return;
    }
    using namespace OrderDetailLayout;
    double width = screenWidth();
    const auto& shop = detail->orderDetail().shopInfo;
    bool isOwnStore = detail->orderDetail().isTulo == "Y";
    bool namesShop = shop && shop->showShopName == "Y";
    // The shop's picture needs both a foreign shop and a name to show. An own store with a shown
    // name keeps the logo beside that name; a missing shop gives the logo and "途洛在线".
    std::string picture = !isOwnStore && namesShop ? "list_icon_dianpu" : "list_icon_logo";
    std::string title = namesShop ? shop->bbcShopName : "途洛在线";

    if (!viewGap)
        viewGap = plainView(CGRectZero, rgb(242, 242, 242));
    viewGap->setFrame(CGRectMake(0, 0, width, 10));
    contentView()->addSubview(viewGap);

    // The centre of the part below the gap: for a height of 55 it is 10 + 22.5 = 32.5, so the
    // picture starts at 24.
    double middle = 10 + (height - 10) / 2;
    if (!imgvShop)
        imgvShop = TLBImageView::getWithFrame(CGRectZero);
    imgvShop->setImage(UIImage::imageNamed(picture));
    imgvShop->setFrame(CGRectMake(10.5, middle - 17.0 / 2, 17, 17));
    contentView()->addSubview(imgvShop);

    auto font = systemFont(13);
    auto size = measureCeil(title, font, unlimited);
    if (!labTitle)
        labTitle = label(CGRectZero, {}, rgb(51, 51, 51), 13);
    labTitle->setText(title);
    // The limit leaves room for the arrow: on a width of 375 the title is at most 293 wide and
    // ends at 330, and the arrow runs from 340 to 355.
    labTitle->setFrame(CGRectMake(37, middle - size.height / 2, std::min(size.width, width - 82), size.height));
    contentView()->addSubview(labTitle);

    if (!imgvArrow)
        imgvArrow = TLBImageView::getWithFrame(CGRectZero, UIImage::imageNamed("icon_jiantou_small"));
    imgvArrow->setFrame(CGRectMake(CGRectGetMaxX(labTitle->frame()) + 10, middle - 15.0 / 2, 15, 15));
    // The arrow marks a row that can be opened. It has to be taken off explicitly, since the cell
    // may have shown a named shop before.
    if (namesShop)
        contentView()->addSubview(imgvArrow);
    else
        imgvArrow->removeFromSuperview();

    if (!btnShop) {
        btnShop = TLBButton::getWithFrame(
            CGRectZero, TLBControlAction { self<TLFDDXQDianPuCell>(), &TLFDDXQDianPuCell::actionEnterShop });
        btnShop->setBackgroundColor(UIColor::clearColor());
    }
    btnShop->setFrame(CGRectMake(0, 10, width, height));
    // Set on each setup because the button outlives the order; disabled, it keeps a row without a
    // named shop from calling the block.
    btnShop->setEnabled(namesShop);
    contentView()->addSubview(btnShop);
}

void TLFDDXQDianPuCell::actionEnterShop(TLBButton&)
{
    // Holds the cell for the length of the call, in case the block causes it to be released.
    auto protectedSelf = self<TLFDDXQDianPuCell>();
    if (DDXQBlock)
        DDXQBlock(Value());
}
