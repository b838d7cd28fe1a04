/*
 * Lays out the shop line, the goods picture with its name, and a call button, at fixed offsets
 * divided by two thin lines. The views are built once with empty content; each assignment then
 * fills them from an order and sets the frames that differ from the initial ones.
 */
#include "src/finance/qianhe/TLCQHOrderDetailGoodsCell.h"

#include "src/finance/qianhe/QianHeSupport.h"
#include "src/finance/qianhe/TLMQHOrderDetailModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLCQHOrderDetailGoodsCell)

void TLCQHOrderDetailGoodsCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = ControlStyle::screenWidth();
    auto grey51 = ControlStyle::rgbColor(51, 51, 51);
    imgTuloLittle = TLBImageView::getTypeI20WithFrame(CGRect { 15, 15, 15, 15 });
    contentView()->addSubview(imgTuloLittle);
    labGoodsFrom
        = TLBLabel::getWithFrame(CGRect { 35, 15, width - 50, 15 }, "", grey51, UIFont::boldSystemFontOfSize(15));
    contentView()->addSubview(labGoodsFrom);
    contentView()->addSubview(qianHeLine(ControlStyle::rgbColor(229, 229, 229), CGRect { 15, 45, width - 15, 0.5 }));
    imgGoods = TLBImageView::getTypeI20WithFrame(CGRect { 15, 60.5, 60, 60 });
    contentView()->addSubview(imgGoods);
    labGoodsName
        = TLBLabel::getWithFrame(CGRect { 85, 60.5, width - 100, 15 }, "", grey51, UIFont::fontWithName("Arial", 12));
    labGoodsName->numberOfLines = 0;
    contentView()->addSubview(labGoodsName);
    contentView()->addSubview(qianHeLine(ControlStyle::rgbColor(229, 229, 229), CGRect { 15, 135.5, width - 15, 0.5 }));
    // Created with an empty action. With 135 points of width starting at width - 150, it keeps a
    // 15-point margin on the right.
    btnKeFuPhone = TLBButton::getTypeB40WithFrame(CGRect { width - 150, 146, 135, 30 }, TLBControlAction(), "客服电话");
    btnKeFuPhone->setImage(UIImage::imageNamed("icon_dianhua_small"), UIControlState::Normal);
    contentView()->addSubview(btnKeFuPhone);
}

void TLCQHOrderDetailGoodsCell::assignmentToSubviewWithModel(const Ref<TLMQHOrderDetailModel>& order)
{
    // A missing order is replaced by a fresh model, so the code below needs no null checks and
    // still overwrites what a reused cell showed.
    auto model = order ? order : std::make_shared<TLMQHOrderDetailModel>();
    auto width = ControlStyle::screenWidth();
    imgTuloLittle->setImageURL(model->shopIcon);
    // The icon grows from 15 to 25 points. Starting at 10 it stays centred at 22.5, level with the
    // shop name, which moves right to 45 to make room.
    imgTuloLittle->setFrame(CGRect { 15, 10, 25, 25 });
    labGoodsFrom->setFrame(CGRect { 45, 15, width - 60, 15 });
    labGoodsFrom->setText(model->shopName);
    imgGoods->setImageURL(qianHeFirstImage(model->mainProImages));
    labGoodsName->setText(model->proNm);
    // A measured height of 30 is used as it is, while 80 becomes 60, so the name ends at 120.5
    // with the picture and stays above the line at 135.5.
    labGoodsName->setFrame(CGRect { 85, 60.5, width - 100, std::min(model->fltGoodsName, maxGoodsNameHeight) });
}
