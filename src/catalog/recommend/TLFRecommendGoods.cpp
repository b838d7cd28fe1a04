/*
 * Lays out one product tile, fills it and answers its taps. The subviews are created once in
 * initWithFrame; setModelBigDataRecommend then rewrites all that depends on the product, so one
 * tile can show many products in turn. The tracking fields and superVC have no effect on the
 * display and are read at the moment of a tap.
 */
#include "src/catalog/recommend/TLFRecommendGoods.h"

#include "src/catalog/recommend/RecommendLayout.h"
#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <cmath>

TULO_REGISTER_CLASS(TLFRecommendGoods)

namespace {

constexpr const char* recommendGoodsManager = "TLFWDTLCommonManager";

}

void TLFRecommendGoods::initWithFrame(const CGRect& frame)
{
    double width = RecommendLayout::tileWidth();
    double side = RecommendLayout::pictureSide();
    TLBView::initWithFrame(CGRect { frame.origin.x, 0, width, RecommendLayout::tileHeight() });
    setBackgroundColor(UIColor::whiteColor());
    userInteractionEnabled = true;
    auto protectedSelf = self<TLFRecommendGoods>();

    imgvGood = TLBImageView::getWithFrame(CGRect { (width - side) / 2, 15, side, side });
    // UIKit image views and labels ignore touches by default, so both tappable views switch them
    // on.
    imgvGood->userInteractionEnabled = true;
    auto pictureTap = std::make_shared<UITapGestureRecognizer>();
    pictureTap->initWithTarget(protectedSelf, &TLFRecommendGoods::gesTapShipingDetail);
    imgvGood->addGestureRecognizer(pictureTap);
    addSubview(imgvGood);

    labGoodName
        = TLBLabel::getWithFrame(CGRect { 9, std::ceil(imgvGood->frame().origin.y + side + 12), width - 18, 33.8 });
    labGoodName->setTextColor(RecommendLayout::grey(51));
    labGoodName->setFont(UIFont::systemFontOfSize(13));
    labGoodName->numberOfLines = 2;
    labGoodName->userInteractionEnabled = true;
    // A second recognizer is needed because, in UIKit, a recognizer belongs to one view at a time;
    // adding the picture's to the name would take it off the picture.
    auto nameTap = std::make_shared<UITapGestureRecognizer>();
    nameTap->initWithTarget(protectedSelf, &TLFRecommendGoods::gesTapShipingDetail);
    labGoodName->addGestureRecognizer(nameTap);
    addSubview(labGoodName);

    // Each position follows from the view above. With a picture side of 130 the name starts at 15
    // + 130 + 12 = 157 and ends at 190.8, the badges start at 199 and the price at 199 + 14 - 5 =
    // 208.
    double badgeY = std::ceil(labGoodName->frame().origin.y + labGoodName->frame().size.height + 8);
    imgvTag1 = TLBImageView::getWithFrame(CGRect { 9, badgeY, 57, 14 });
    imgvTag2 = TLBImageView::getWithFrame(CGRect { 73, badgeY, 57, 14 });
    imgvTag1->setHidden(true);
    imgvTag2->setHidden(true);
    addSubview(imgvTag1);
    addSubview(imgvTag2);

    auto priceFont = UIFont::systemFontOfSize(16);
    // Measured on a sample text, so the label's height does not depend on the product's price.
    double priceHeight = TLBExtension::tlSizeWithFont("99", priceFont, CGSize { width - 18, 20.8 }, 0).height;
    labPrice = TLBLabel::getWithFrame(CGRect { 9, badgeY + 14 - 5, width - 18, priceHeight });
    labPrice->setTextColor(RecommendLayout::rgb(239, 48, 48));
    labPrice->setFont(priceFont);
    labPrice->setTextAlignment(NSTextAlignment::Left);
    addSubview(labPrice);
}

void TLFRecommendGoods::setModelBigDataRecommend(const Ref<TLMBigDataProductInfo>& product)
{
    _modelBigDataRecommend = product;
    imgvTag1->setHidden(true);
    imgvTag2->setHidden(true);
    // The blank tile has the same grey as the strip between the tiles, so the two merge.
    setBackgroundColor(product ? UIColor::whiteColor() : RecommendLayout::grey(242));
    // Without an address the picture must be cleared, or a refilled tile would keep the previous
    // product's.
    if (product && !product->iurl.empty())
        imgvGood->setImageURL(product->iurl);
    else
        imgvGood->clearImage();
    labGoodName->setText(product && !product->pn.empty() ? product->pn : std::string());
    // The currency sign is added only to a price that exists, so it never stands alone.
    labPrice->setText(product && !product->price.empty() ? "￥" + product->price : std::string());
}

std::string TLFRecommendGoods::recommendPosition() const
{
    if (!_modelBigDataRecommend)
        return {};
    // For box "B1", group "7" and index 4 this gives "B1-7-0_5": the position counts from 1, the
    // index from 0.
    return strBoxID + "-" + _modelBigDataRecommend->strGroupID() + "-0_" + std::to_string(intBCLIndex + 1);
}

void TLFRecommendGoods::gesTapShipingDetail(UIGestureRecognizer&)
{
    auto protectedSelf = self<TLFRecommendGoods>();
    // Sent before the product is checked, so a tap on a blank tile is tracked too.
    TLBCommonTool::sendMessageToPodManager(
        recommendGoodsManager, "BCL_RecommendWithEvar13:actionName:", { Value(streVar13), Value(strActionName) });
    // A local reference keeps the product checked here the one that is opened, even if the tile is
    // refilled meanwhile.
    auto product = _modelBigDataRecommend;
    if (!product || product->pid.empty() || product->sid.empty())
        return;
    // Stays an empty value when the owning screen is already gone.
    Value screen;
    if (auto owner = superVC.lock())
        screen = Value(std::static_pointer_cast<NSObject>(owner));
    // The values stand in the order of the selector's five parts.
    TLBCommonTool::sendMessageToPodManager(recommendGoodsManager,
        "gotoShipingDetailWithGoodName:skuID:preViewName:superVC:recommendPostion:",
        { Value(product->pid), Value(product->sid), Value(strProp27), screen, Value(recommendPosition()) });
}
