#include "src/finance/qianhe/TLCQianHeFillOrderGoodsInfoCell.h"

#include "src/finance/qianhe/QianHeSupport.h"
#include "src/finance/qianhe/TLMQianHeFillOrderGoodsInfoModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLCQianHeFillOrderGoodsInfoCell)

void TLCQianHeFillOrderGoodsInfoCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    imgGoods = TLBImageView::getTypeI00WithFrame(CGRect { 15, 15, 60, 60 });
    contentView()->addSubview(imgGoods);
    labGoodsName = TLBLabel::getWithFrame(
        CGRectZero, "", ControlStyle::rgbColor(153, 153, 153), UIFont::fontWithName("Arial", 12));
    labGoodsName->numberOfLines = 0;
    contentView()->addSubview(labGoodsName);
    for (auto* label : { &labShouYi, &labDate, &labTouZiMoney, &labInterest }) {
        *label = TLBLabel::getWithFrame(
            CGRectZero, "", ControlStyle::rgbColor(51, 51, 51), UIFont::fontWithName("Arial", 12));
        contentView()->addSubview(*label);
    }
}

void TLCQianHeFillOrderGoodsInfoCell::goodsInfoCellAddsubviewWithDic(const Ref<TLMQianHeFillOrderGoodsInfoModel>& goods)
{
    if (!goods)
        return;
    auto width = ControlStyle::screenWidth() - 95;
    imgGoods->setImageURL(qianHeFirstImage(goods->mainProImages));
    labGoodsName->setFrame(CGRect { 90, 15, width, goods->fltGoodsNameHeigh });
    labGoodsName->setText(goods->proNm);
    const std::pair<Ref<TLBLabel>, std::string> lines[] = { { labShouYi, "年化收益：" + goods->bankRate },
        { labDate, "锁定期限：" + goods->periodAndUnit }, { labTouZiMoney, "投资金额：" + goods->buyMoney_column },
        { labInterest, "到期本息：" + goods->princeAndInterest } };
    auto y = CGRectGetMaxY(labGoodsName->frame());
    for (const auto& [label, text] : lines) {
        label->setFrame(CGRect { 90, y + 10, width, 13 });
        label->setText(text);
        y = CGRectGetMaxY(label->frame());
    }
}
