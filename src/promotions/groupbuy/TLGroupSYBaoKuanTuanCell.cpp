#include "src/promotions/groupbuy/TLGroupSYBaoKuanTuanCell.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/promotions/groupbuy/TLGroupDetailVC1405.h"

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
    auto old = contentView()->subviews();
    for (auto& subview : old)
        subview->removeFromSuperview();
    if (goods.empty())
        return;
    double width = GroupBuySupport::screenWidth() / (GroupBuySupport::isPad() ? 3 : 2);
    double height = getCellHeight();
    for (size_t index = 0; index < goods.size(); ++index) {
        const auto& item = goods[index];
        if (!item)
            continue;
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
        const auto& bean = item->goodsBean;
        std::string name = bean ? bean->skuName : "";
        std::string price = bean && bean->priceBean ? bean->priceBean->skuGrouponBuyPrice : "";
        auto nameLabel = TLBLabel::getWithFrame(CGRectMake(10, width - 5, width - 20, 36), name,
            GroupBuySupport::hexColor("333333"), GroupBuySupport::systemFont(13));
        nameLabel->numberOfLines = 2;
        nameLabel->userInteractionEnabled = false;
        tile->addSubview(nameLabel);
        auto priceLabel = TLBLabel::getWithFrame(CGRectMake(10, width + 35, width - 20, 18),
            price.empty() ? "暂无价格" : "¥ " + price, GroupBuySupport::hexColor("EF3030"),
            GroupBuySupport::systemFont(15));
        priceLabel->userInteractionEnabled = false;
        tile->addSubview(priceLabel);
        contentView()->addSubview(tile);
    }
}

void TLGroupSYBaoKuanTuanCell::tileClick(UIControl& sender)
{
    if (sender.tag < 0 || sender.tag >= static_cast<long>(goods.size()) || !goods[static_cast<size_t>(sender.tag)])
        return;
    const auto& itemId = goods[static_cast<size_t>(sender.tag)]->itemId;
    auto owner = rootVc.lock();
    auto navigation = owner ? owner->navigationController() : nullptr;
    if (itemId.empty() || !navigation)
        return;
    auto detail = std::make_shared<TLGroupDetailVC1405>();
    detail->salePromoItemId = itemId;
    detail->superViewController = owner;
    navigation->pushViewController(detail, true);
}
