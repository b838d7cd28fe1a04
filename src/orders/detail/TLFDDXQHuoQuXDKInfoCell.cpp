/*
 * Offers the card number and password of a finished prepaid-card order as a row to tap. Whether an
 * order qualifies is decided in getCellHeightModel alone; setupCellModel trusts the height it is
 * given and does not look at the model. A tap on the button over the row reaches btnAction, which
 * calls DDXQBlock.
 */
#include "src/orders/detail/TLFDDXQHuoQuXDKInfoCell.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLFDDXQHuoQuXDKInfoCell, TULO_CLASS_METHOD("getCellHeightModel:", [](const Values& arguments) {
    return Value(
        TLFDDXQHuoQuXDKInfoCell::getCellHeightModel(arguments.empty() ? nullptr : arguments[0].objectAs<NSObject>()));
}))

double TLFDDXQHuoQuXDKInfoCell::getCellHeightModel(const Ref<NSObject>& model)
{
    auto detail = std::dynamic_pointer_cast<TLDDXQ_JiBenXinXiModel>(model);
    // The status is compared as exact text, so any other wording hides the row. A null model or
    // one of another class gives 0 as well.
    return detail && detail->order().orderKind() == 82 && detail->orderHead().state == "已完成" ? 45 : 0;
}

void TLFDDXQHuoQuXDKInfoCell::setupCellModel(const Ref<NSObject>&, double height)
{
    if (height == 0) {
        removeSubViews();
        return;
    }
    using namespace OrderDetailLayout;
    double width = screenWidth();
    // Text and frames do not depend on the order, so the views are built once and only added again
    // when the cell is reused.
    if (!labTitle)
        labTitle = label(CGRectMake(10, 0, width / 2, height), "获取卡号/卡密", rgb(51, 51, 51), 14);
    contentView()->addSubview(labTitle);
    if (!imgvArrow)
        imgvArrow = TLBImageView::getWithFrame(
            CGRectMake(width - 25, (height - 15) / 2, 15, 15), UIImage::imageNamed("icon_jiantou_small"));
    contentView()->addSubview(imgvArrow);
    if (!cellActionButton) {
        // Covers the whole row and is added last, so that it lies above title and arrow and
        // receives the taps.
        cellActionButton = TLBButton::getWithFrame(CGRectMake(0, 0, width, height),
            TLBControlAction { self<TLFDDXQHuoQuXDKInfoCell>(), &TLFDDXQHuoQuXDKInfoCell::btnAction });
        // The button lies over the row's title and shows none of its own: it is named by the title.
        cellActionButton->accessibilityLabel = "获取卡号/卡密";
    }
    contentView()->addSubview(cellActionButton);
}

void TLFDDXQHuoQuXDKInfoCell::btnAction(TLBButton&)
{
    // Keeps the cell alive until the block has returned.
    auto protectedSelf = self<TLFDDXQHuoQuXDKInfoCell>();
    if (DDXQBlock)
        DDXQBlock(Value());
}
