#include "src/finance/qianhe/TLCQHCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/qianhe/QianHeSupport.h"
#include "src/finance/qianhe/TLMQHGoodInf.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLCQHCell)

void TLCQHCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    TLBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    auto W = financeScreenWidth();
    auto red = ControlStyle::rgbColor(239, 48, 48);
    imgvTX = TLBImageView::getTypeI10WithFrame(CGRect { 10, 10, 110, 110 });
    imgvTX->setImage(UIImage::imageNamed("banner_zuituluo"));
    contentView()->addSubview(imgvTX);
    labTitle = TLBLabel::getWithFrame(
        CGRect { 132, 10, W - 142, 15 }, "", ControlStyle::rgbColor(86, 86, 85), UIFont::systemFontOfSize(14));
    contentView()->addSubview(labTitle);
    labDesc = TLBLabel::getWithFrame(
        CGRect { 132, 35, W - 142, 24 }, "", ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(11));
    labDesc->numberOfLines = 2;
    contentView()->addSubview(labDesc);
    labPrice = TLBLabel::getWithFrame(CGRect { 132, 71, W - 142, 13 }, "参考价：--",
        ControlStyle::rgbColor(102, 102, 102), UIFont::systemFontOfSize(12));
    contentView()->addSubview(labPrice);
    labQX = TLBLabel::getWithFrame(CGRect { 132, 96, W - 217, 24 }, " ", red, UIFont::systemFontOfSize(12));
    labQX->setTextAlignment(NSTextAlignment::Center);
    labQX->layer()->cornerRadius = 2;
    labQX->layer()->borderWidth = 0.5;
    labQX->layer()->borderColor = red;
    labQX->setClipsToBounds(true);
    contentView()->addSubview(labQX);
    btnQH = TLBButton::getTypeB20WithFrame(CGRect { W - 75, 96, 65, 24 }, TLBControlAction(), "千合");
    btnQH->userInteractionEnabled = false;
    contentView()->addSubview(btnQH);
}

void TLCQHCell::setModQHInf(const Ref<TLMQHGoodInf>& model)
{
    modQHInf = model;
    auto summary = model ? model : std::make_shared<TLMQHGoodInf>();
    imgvTX->setImageURL(qianHeFirstImage(summary->mainProImages));
    labTitle->setText(summary->proNm);
    labDesc->setText(summary->proDesc);
    auto titleWidth = labTitle->frame().size.width;
    labDesc->sizeToFit();
    auto descFrame = labDesc->frame();
    descFrame.size.width = titleWidth;
    labDesc->setFrame(descFrame);
    labPrice->setText("参考价：" + summary->proPrice);
    labQX->setText(summary->proMinPrice);
    setQHButtonStateWithState(summary->proStat);
    auto enough = summary->qianheIsEnough == "Y";
    labQX->setHidden(!enough);
    btnQH->setEnabled(enough);
}

void TLCQHCell::setQHButtonStateWithState(const std::string& state)
{
    btnQH->setEnabled(false);
    if (state == "010" || state == "040")
        btnQH->setTitle("即将开始", UIControlState::Normal);
    else if (state == "020") {
        btnQH->setTitle("千合", UIControlState::Normal);
        btnQH->setEnabled(true);
    } else if (state == "030")
        btnQH->setTitle("已抢光", UIControlState::Normal);
}
