#include "src/catalog/recommend/TLFXiangsiGoodsCell.h"

#include "src/catalog/recommend/SimilarGoodsLayout.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFXiangsiGoodsCell)

void TLFXiangsiGoodsCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    auto views = SimilarGoodsLayout::buildRow(*this);
    imgvGoods = views.imageView;
    lblName = views.nameLabel;
    lblPrice = views.priceLabel;
}

void TLFXiangsiGoodsCell::setContent(const Json& goods)
{
    imgvGoods->setImageURL(JsonField::text(goods, "iurl"));
    lblName->setText(JsonField::text(goods, "pn"));
    lblPrice->setText(SimilarGoodsLayout::priceText(goods.is_object() ? goods.value("price", Json()) : Json()));
}
