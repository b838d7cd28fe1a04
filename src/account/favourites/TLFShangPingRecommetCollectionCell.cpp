#include "src/account/favourites/TLFShangPingRecommetCollectionCell.h"

#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLFShangPingRecommetCollectionCell)

void TLFShangPingRecommetCollectionCell::initWithFrame(const CGRect& frame)
{
    TLFShouCangReCommendCell::initWithFrame(frame);
    initMainView();
}

void TLFShangPingRecommetCollectionCell::initMainView()
{
    double width = frame().size.width;
    imgvProductImage = TLBImageView::getWithFrame(CGRectMake(0, 0, width, 80));
    contentView()->addSubview(imgvProductImage);
    labProductName = TLBLabel::getWithFrame(
        CGRectMake(0, 90, width, 31), "", ControlStyle::darkGrey(), UIFont::systemFontOfSize(12));
    labProductName->numberOfLines = 2;
    contentView()->addSubview(labProductName);
    labProductPrice = TLBLabel::getWithFrame(
        CGRectMake(0, 123, width, 15), "", ControlStyle::red(), UIFont::systemFontOfSize(12), NSTextAlignment::Center);
    contentView()->addSubview(labProductPrice);
}

void TLFShangPingRecommetCollectionCell::setModel(const Ref<SBModel>& newModel)
{
    if (newModel)
        model = newModel;
}

void TLFShangPingRecommetCollectionCell::refreshData()
{
    auto product = std::dynamic_pointer_cast<TLMBigDataProductInfo>(model);
    if (!product)
        product = std::make_shared<TLMBigDataProductInfo>();
    imgvProductImage->setImageURL(product->iurl);
    labProductName->setText(product->pn);
    labProductPrice->setText("￥" + product->price);
}
