#include "src/catalog/recommend/TLXiangSiSPCell.h"

#include "src/catalog/recommend/SimilarGoodsLayout.h"
#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLXiangSiSPCell)

void TLXiangSiSPCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    auto views = SimilarGoodsLayout::buildRow(*this);
    imgvGoods = views.imageView;
    lblName = views.nameLabel;
    lblPrice = views.priceLabel;
}

void TLXiangSiSPCell::setContent(const Json& product)
{
    imgvGoods->setImageURL(JsonField::text(product, "thumbImgUrl"));
    lblName->setText(JsonField::text(product, "skuName"));
    lblPrice->setText(SimilarGoodsLayout::priceText(product.is_object() ? product.value("skuPrice", Json()) : Json()));
}

void TLXiangSiSPCell::setContentWithModel(const TLMBigDataProductInfo& product)
{
    imgvGoods->setImageURL(product.iurl);
    lblName->setText(product.pn);
    lblPrice->setText(SimilarGoodsLayout::priceText(Json(product.price)));
}
