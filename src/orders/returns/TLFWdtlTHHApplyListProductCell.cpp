/*
 * Creates the row's subviews once and refills them whenever a product is set, so one cell can
 * serve many rows. A tap on the picture or name climbs two weak links, to the list and then to its
 * host, which pushes the goods page. A tap on the button goes to a weak delegate together with the
 * cell's index path. The code that hands out the cell must therefore set the product, superVC, the
 * delegate and the index path each time.
 */
#include "src/orders/returns/TLFWdtlTHHApplyListProductCell.h"

#include "src/foundation/TLBTool.h"
#include "src/orders/list/OrderListByName.h"
#include "src/orders/returns/TLBButtonTHHType31.h"
#include "src/orders/returns/TLFWdtlTHHApplyListVC.h"
#include "src/orders/returns/TLFWdtlTHHMainVC.h"
#include "src/orders/returns/TLMWdtlTHHApplyOrder.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITapGestureRecognizer.h"

TULO_REGISTER_CLASS(TLFWdtlTHHApplyListProductCell)

void TLFWdtlTHHApplyListProductCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setIsDivider(true);
    fltDividerX = 15;
    auto me = self<TLFWdtlTHHApplyListProductCell>();
    auto width = ControlStyle::screenWidth();
    auto dark = ControlStyle::rgbColor(51, 51, 51);
    auto hairline = TLBTool::scaleAdaptWidth(1);
    // Each view gets a recognizer of its own, because a recognizer can be attached to only one
    // view at a time. Interaction is switched on explicitly since labels and image views ignore
    // touches by default.
    auto tapDetail = [&me](UIView& view) {
        auto tap = std::make_shared<UITapGestureRecognizer>();
        tap->initWithTarget(me, &TLFWdtlTHHApplyListProductCell::gesTapDetail);
        view.userInteractionEnabled = true;
        view.addGestureRecognizer(tap);
    };
    imgvProduct = TLBImageView::getWithFrame(CGRectMake(15, 15, 60, 60));
    imgvProduct->layer()->borderWidth = hairline;
    imgvProduct->layer()->borderColor = ControlStyle::rgbColor(236, 236, 236);
    tapDetail(*imgvProduct);
    contentView()->addSubview(imgvProduct);
    // The 99 is the left offset of 84 plus a right margin of 15.
    labProductName = TLBLabel::getWithFrame(
        CGRectMake(84, 16, width - 99, 2 * THHLineHeight(12)), "", dark, UIFont::systemFontOfSize(12));
    labProductName->numberOfLines = 2;
    tapDetail(*labProductName);
    contentView()->addSubview(labProductName);
    // Anchored by its bottom edge at 74, one point above the picture's bottom at 15 + 60 = 75,
    // whatever the line height is.
    labProductNum = TLBLabel::getWithFrame(CGRectMake(84, 74 - THHLineHeight(13), 100, THHLineHeight(13)), "",
        ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(13));
    contentView()->addSubview(labProductNum);
    btnApply = TLBButton::getWithFrame(
        CGRectMake(width - 87, 48, 72, 28), TLBControlAction { me, &TLFWdtlTHHApplyListProductCell::btnClickApply });
    btnApply->layer()->borderWidth = hairline;
    btnApply->layer()->borderColor = ControlStyle::rgbColor(210, 210, 210);
    btnApply->layer()->cornerRadius = 2;
    btnApply->layer()->masksToBounds = true;
    btnApply->setTitle("申请售后", UIControlState::Normal);
    btnApply->setTitleColor(dark, UIControlState::Normal);
    btnApply->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    contentView()->addSubview(btnApply);
}

void TLFWdtlTHHApplyListProductCell::setModelProduct(const Ref<TLMWdtlTHHApplyProduct>& model)
{
    modelProduct = model;
    updateViews();
}

void TLFWdtlTHHApplyListProductCell::updateViews()
{
    btnApply->setAlpha(1);
    // Cleared first, so a reused cell whose new product has no quantity does not keep the last
    // row's number.
    labProductNum->setText("");
    auto product = modelProduct;
    imgvProduct->setImageURL(product ? product->imageurl : std::string());
    labProductName->setText(product ? product->prodName : std::string());
    if (product && !product->quantity.empty())
        labProductNum->setText("x" + product->quantity);
    // Only an exact "Y" enables the button; a null product, an empty flag or any other text dims
    // it to 0.2 and disables it.
    bool canApply = product && product->isShowSubmitReturnRequestButton == "Y";
    btnApply->setAlpha(canApply ? 1 : dimmedAlpha);
    btnApply->setEnabled(canApply);
}

void TLFWdtlTHHApplyListProductCell::gesTapDetail(UIGestureRecognizer&)
{
    // Both links are weak, so the tap does nothing once the list or its host is gone.
    auto list = superVC.lock();
    auto host = list ? list->superVC.lock() : nullptr;
    if (!host)
        return;
    // Without a product the page is asked for with empty ids; the result is tested before it is
    // pushed.
    auto screen = GoodsPage::make({ .goodsNo = modelProduct ? modelProduct->productid : std::string(),
        .skuId = modelProduct ? modelProduct->skuid : std::string(),
        .prop27 = "退款/售后" });
    if (screen)
        host->pushScreen(screen);
}

void TLFWdtlTHHApplyListProductCell::btnClickApply(UIControl&)
{
    // Holds the cell through the delegate call, which might otherwise release the last reference
    // to it.
    auto protectedSelf = self<TLFWdtlTHHApplyListProductCell>();
    auto delegate = delegateApplyTuiHuanHuo.lock();
    // The path is the one the list stored last; a cell that has none reports nothing.
    if (delegate && indexPath())
        delegate->applyTuiHuanHuo(*indexPath());
}
