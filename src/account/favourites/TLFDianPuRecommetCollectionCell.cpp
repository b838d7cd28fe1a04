#include "src/account/favourites/TLFDianPuRecommetCollectionCell.h"

#include "src/account/centre/TLMRecommendDianPuModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLFDianPuRecommetCollectionCell)

void TLFDianPuRecommetCollectionCell::initWithFrame(const CGRect& frame)
{
    TLFShouCangReCommendCell::initWithFrame(frame);
    initMainView();
}

void TLFDianPuRecommetCollectionCell::initMainView()
{
    double width = frame().size.width;
    imgvDianPuLogo = TLBImageView::getWithFrame(CGRectMake(0, 0, width, 40));
    contentView()->addSubview(imgvDianPuLogo);
    labDianPuName = TLBLabel::getWithFrame(
        CGRectMake(0, 50, width, 31), "", ControlStyle::darkGrey(), UIFont::systemFontOfSize(12));
    labDianPuName->numberOfLines = 2;
    contentView()->addSubview(labDianPuName);
}

void TLFDianPuRecommetCollectionCell::setModel(const Ref<SBModel>& newModel)
{
    if (newModel)
        model = newModel;
}

void TLFDianPuRecommetCollectionCell::refreshData()
{
    auto shop = std::dynamic_pointer_cast<TLMRecommendDianPuModel>(model);
    if (!shop)
        shop = std::make_shared<TLMRecommendDianPuModel>();
    imgvDianPuLogo->setImageURL(shop->shopLogoURL);
    labDianPuName->setText(shop->merchantName);
}
