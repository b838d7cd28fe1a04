#include "src/finance/qianhe/TLCQianHeFillOrderPrompCell.h"

#include "src/finance/qianhe/TLMQianHeFillOrderGoodsInfoModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLCQianHeFillOrderPrompCell)

void TLCQianHeFillOrderPrompCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    labBiaoQian = TLBLabel::getWithFrame(
        CGRect { 10, 10, 80, 15 }, "风险提示", ControlStyle::rgbColor(239, 48, 48), UIFont::fontWithName("Arial", 14));
    contentView()->addSubview(labBiaoQian);
    labPromp = TLBLabel::getWithFrame(CGRect { 10, 35, ControlStyle::screenWidth() - 20, 0 }, "",
        ControlStyle::rgbColor(51, 51, 51), UIFont::fontWithName("Arial", 13));
    labPromp->numberOfLines = 0;
    contentView()->addSubview(labPromp);
}

void TLCQianHeFillOrderPrompCell::updateSubviewsWithModel(const Ref<TLMQianHeFillOrderGoodsInfoModel>& goods)
{
    auto frame = labPromp->frame();
    frame.size.height = goods ? goods->fltFXPrompHeigh : 0;
    labPromp->setFrame(frame);
    labPromp->setText(goods ? goods->riskAdvise : std::string());
}
