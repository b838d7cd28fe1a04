#include "src/promotions/groupbuy/TLGroupSYBaoKuanTuanCell.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/promotions/groupbuy/TLGroupDetailVC1405.h"
#include "src/promotions/groupbuy/TLMTGGoodsDetail.h"

#include "src/home/content/TLMGoodsBean.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMPriceBean.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"

TULO_REGISTER_CLASS(TLGroupSYBaoKuanTuanCell)

double TLGroupSYBaoKuanTuanCell::getCellHeight()
{
    return GroupBuySupport::screenWidth() / (GroupBuySupport::isPad() ? 3 : 2) + 46 + 55;
}

void TLGroupSYBaoKuanTuanCell::setModel(const std::vector<Ref<TLMGoodsListItem>>& row)
{
    goods = row;
    groupGoods.clear();
    dateLabels.clear();
    auto old = contentView()->subviews();
    for (auto& subview : old)
        subview->removeFromSuperview();
    for (size_t index = 0; index < goods.size(); ++index) {
        const auto& item = goods[index];
        if (!item)
            continue;
        const auto& bean = item->goodsBean;
        std::string price = bean && bean->priceBean ? bean->priceBean->skuGrouponBuyPrice : "";
        addTile(index, bean ? bean->skuName : "", price.empty() ? "暂无价格" : "¥ " + price);
    }
}

void TLGroupSYBaoKuanTuanCell::setGroupModel(const std::vector<Ref<TLMTGGoodsDetail>>& row)
{
    goods.clear();
    groupGoods = row;
    dateLabels.clear();
    auto old = contentView()->subviews();
    for (auto& subview : old)
        subview->removeFromSuperview();
    double width = GroupBuySupport::screenWidth() / (GroupBuySupport::isPad() ? 3 : 2);
    for (size_t index = 0; index < groupGoods.size(); ++index) {
        const auto& item = groupGoods[index];
        if (!item) {
            dateLabels.push_back(nullptr);
            continue;
        }
        auto tile = addTile(
            index, item->skuName, item->skuGrouponBuyPriceDesc.empty() ? "暂无价格" : item->skuGrouponBuyPriceDesc);
        auto date = TLBLabel::getWithFrame(CGRectMake(10, width - 30, width - 20, 20),
            item->saleState == 0 ? " 未开始" : "", UIColor::whiteColor(), GroupBuySupport::systemFont(11));
        date->setBackgroundColor(GroupBuySupport::hexColor("FF8A00"));
        date->userInteractionEnabled = false;
        tile->addSubview(date);
        dateLabels.push_back(date);
    }
}

void TLGroupSYBaoKuanTuanCell::updateLableDates(const std::vector<std::string>& texts)
{
    for (size_t index = 0; index < texts.size() && index < dateLabels.size() && index < groupGoods.size(); ++index) {
        const auto& label = dateLabels[index];
        const auto& item = groupGoods[index];
        // A sale not yet started keeps its own strip.
        if (!label || !item || item->saleState == 0)
            continue;
        label->setText(texts[index]);
        label->setBackgroundColor(GroupBuySupport::hexColor(texts[index] == "已结束" ? "999999" : "FF8A00"));
    }
}

Ref<UIButton> TLGroupSYBaoKuanTuanCell::addTile(size_t index, const std::string& name, const std::string& price)
{
    double width = GroupBuySupport::screenWidth() / (GroupBuySupport::isPad() ? 3 : 2);
    double height = getCellHeight();
    auto tile = UIButton::buttonWithType(UIButtonType::Custom);
    tile->setFrame(CGRectMake(static_cast<double>(index) * width, 0, width, height));
    tile->tag = static_cast<long>(index);
    tile->setBackgroundColor(UIColor::whiteColor());
    tile->addTarget(
        self<TLGroupSYBaoKuanTuanCell>(), &TLGroupSYBaoKuanTuanCell::tileClick, UIControlEvents::TouchUpInside);
    auto picture = std::make_shared<UIView>();
    picture->initWithFrame(CGRectMake(10, 10, width - 20, width - 20));
    picture->setBackgroundColor(GroupBuySupport::hexColor("F5F5F5"));
    picture->userInteractionEnabled = false;
    tile->addSubview(picture);
    auto nameLabel = TLBLabel::getWithFrame(CGRectMake(10, width - 5, width - 20, 36), name,
        GroupBuySupport::hexColor("333333"), GroupBuySupport::systemFont(13));
    nameLabel->numberOfLines = 2;
    nameLabel->userInteractionEnabled = false;
    tile->addSubview(nameLabel);
    auto priceLabel = TLBLabel::getWithFrame(CGRectMake(10, width + 35, width - 20, 18), price,
        GroupBuySupport::hexColor("EF3030"), GroupBuySupport::systemFont(15));
    priceLabel->userInteractionEnabled = false;
    tile->addSubview(priceLabel);
    contentView()->addSubview(tile);
    return tile;
}

void TLGroupSYBaoKuanTuanCell::tileClick(UIControl& sender)
{
    if (sender.tag < 0)
        return;
    auto at = static_cast<size_t>(sender.tag);
    std::string itemId;
    if (at < goods.size() && goods[at])
        itemId = goods[at]->itemId;
    else if (at < groupGoods.size() && groupGoods[at])
        itemId = groupGoods[at]->salePromoItemId;
    auto owner = rootVc.lock();
    auto navigation = owner ? owner->navigationController() : nullptr;
    if (itemId.empty() || !navigation)
        return;
    auto detail = std::make_shared<TLGroupDetailVC1405>();
    detail->salePromoItemId = itemId;
    detail->superViewController = owner;
    navigation->pushViewController(detail, true);
}
