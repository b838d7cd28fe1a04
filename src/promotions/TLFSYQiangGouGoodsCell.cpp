/*
 * Lays out a fixed cell of picture, price and stock text once in initWithFrame, then fills it from
 * a goods entry in handleModel. The discount badge lies on the picture and is the only part whose
 * size depends on the content. Since cells are reused, handleModel sets the badge's visibility
 * both ways. initWithFrame must have run first, because handleModel uses the subviews unchecked.
 */
#include "src/promotions/TLFSYQiangGouGoodsCell.h"

#include "src/home/content/TLMGoodsBean.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMPriceBean.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFSYQiangGouGoodsCell, TULO_CLASS_METHOD("sizeWithModel:", [](const Values&) -> Value {
    auto size = TLFSYQiangGouGoodsCell::sizeWithModel(nullptr);
    return Value(Json { { "width", size.width }, { "height", size.height } });
}))

namespace {

constexpr double qiangGouPictureSide = 68;
constexpr double qiangGouBadgeHeight = 12;

Ref<TLBLabel> qiangGouCentredLabel(const CGRect& frame, std::string_view color, double fontSize)
{
    auto label = TLBLabel::getWithFrame(frame);
    label->setTextColor(TLBExtension::tlColorWithHexString(color));
    label->setFont(UIFont::systemFontOfSize(fontSize));
    label->setTextAlignment(NSTextAlignment::Center);
    return label;
}

}

void TLFSYQiangGouGoodsCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    contentView()->setBackgroundColor(UIColor::whiteColor());
    double width = frame.size.width;
    // In a cell 88 wide the picture starts at (88 - 68) / 2 = 10.
    imgvGoods_ = TLBImageView::getTypeI10WithFrame(
        CGRectMake((width - qiangGouPictureSide) / 2, 0, qiangGouPictureSide, qiangGouPictureSide));
    imgvGoods_->setIsShowPlaceholderImg(false);
    // Without clipping, a badge wider than the 68-point picture is still drawn in full.
    imgvGoods_->setClipsToBounds(false);
    imgvGoods_->userInteractionEnabled = false;
    contentView()->addSubview(imgvGoods_);

    // 56 + 12 = 68 sets the badge on the picture's bottom edge. Its width stays 0 until
    // handleModel measures the text.
    labZheKou_ = qiangGouCentredLabel(CGRectMake(0, 56, 0, qiangGouBadgeHeight), "FFFFFF", 10);
    labZheKou_->setBackgroundColor(TLBExtension::tlColorWithHexString("EF3030"));
    labZheKou_->layer()->cornerRadius = 1;
    labZheKou_->setHidden(true);
    imgvGoods_->addSubview(labZheKou_);

    // The price runs from 68 + 10 = 78 to 93 and the stock text from 93 to 108, which is exactly
    // cellHeight; a change to any of these heights has to be carried over to that constant.
    labPrice_ = qiangGouCentredLabel(CGRectMake(0, CGRectGetMaxY(imgvGoods_->frame()) + 10, width, 15), "333333", 13);
    contentView()->addSubview(labPrice_);
    labNumDesc_ = qiangGouCentredLabel(CGRectMake(0, CGRectGetMaxY(labPrice_->frame()), width, 15), "999999", 10);
    contentView()->addSubview(labNumDesc_);
}

void TLFSYQiangGouGoodsCell::handleModel(const Ref<NSObject>& model)
{
    auto goods = std::dynamic_pointer_cast<TLMGoodsListItem>(model);
    if (!goods)
        return;
    auto bean = goods->goodsBean;
    auto price = bean ? bean->priceBean : nullptr;
    if (bean)
        imgvGoods_->setImageURL(bean->skuThumbImgUrl);
    // With no price bean the label shows the currency sign alone.
    labPrice_->setText("￥" + (price ? price->skuRushBuyPrice : std::string()));
    std::string discount = price ? price->discountRate : std::string();
    if (discount.empty()) {
        labZheKou_->setHidden(true);
    } else {
        labZheKou_->setHidden(false);
        labZheKou_->setText(discount);
        // Only the width changes, so the badge keeps its left and bottom edges. The extra 6 points
        // leave 3 on either side of the centred text: a text 24 wide gives a badge 30 wide.
        auto frame = labZheKou_->frame();
        frame.size.width = TLBUITools::getTextFrameWithText(discount, labZheKou_->font(),
                               CGSizeMake(UIScreen::mainScreen()->bounds().size.width, qiangGouBadgeHeight),
                               NSLineBreakMode::ByCharWrapping)
                               .width
            + 6;
        labZheKou_->setFrame(frame);
    }
    labNumDesc_->setText(price ? price->remainNumDesc : std::string());
}
