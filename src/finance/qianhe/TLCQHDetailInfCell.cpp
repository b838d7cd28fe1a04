#include "src/finance/qianhe/TLCQHDetailInfCell.h"

#include "src/finance/qianhe/TLMQHDetail.h"
#include "src/finance/qianhe/TLMQHTZFS.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

constexpr const char* qianHeArrowImage = "goodsDetail_jiantou";
constexpr const char* qianHeServiceCaption = "服务 : ";

double qianHeArrowWidth()
{
    return UIImage::imageNamed(qianHeArrowImage) ? UIImage::imageNamed(qianHeArrowImage)->size().width : 0;
}

// The height of the text in the font at the width, as a label sized to fit shows it.
Ref<TLBLabel> qianHeMeasuredLabel(const CGRect& frame, const std::string& text, double fontSize, long lines)
{
    auto label = TLBLabel::getWithFrame(frame, text, UIColor::blackColor(), UIFont::systemFontOfSize(fontSize));
    label->numberOfLines = lines;
    label->sizeToFit();
    return label;
}

}

TULO_REGISTER_CLASS(TLCQHDetailInfCell)

void TLCQHDetailInfCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    setClipsToBounds(true);
    style = 1;
    setFltCommonDividerX(15);
    selectionStyle = UITableViewCellSelectionStyle::None;
    labTitle
        = TLBLabel::getWithFrame(CGRectZero, "", ControlStyle::rgbColor(102, 102, 102), UIFont::systemFontOfSize(14));
    labTitle->numberOfLines = 0;
    contentView()->addSubview(labTitle);
    labContent
        = TLBLabel::getWithFrame(CGRectZero, "", ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(12));
    labContent->numberOfLines = 0;
    contentView()->addSubview(labContent);
    btnTouZiDate = std::make_shared<UIButton>();
    btnTouZiDate->initWithFrame(CGRectZero);
    contentView()->addSubview(btnTouZiDate);
    imgvAssist = std::make_shared<UIImageView>();
    imgvAssist->initWithImage(UIImage::imageNamed(qianHeArrowImage));
    contentView()->addSubview(imgvAssist);
}

void TLCQHDetailInfCell::setContent(const Ref<TLMQHDetail>& detail, long infType)
{
    if (detail)
        modDetailInfo = detail;
    enumQHInf = infType;
    labContent->setTextAlignment(NSTextAlignment::Left);
    auto add = [this](const Ref<UIView>& view) { contentView()->addSubview(view); };
    switch (infType) {
    case 0:
        btnTouZiDate->removeFromSuperview();
        layoutName();
        add(labContent);
        add(imgvAssist);
        break;
    case 1:
        btnTouZiDate->removeFromSuperview();
        labContent->removeFromSuperview();
        layoutAttributes();
        add(imgvAssist);
        break;
    case 2:
    case 4:
    case 5:
        imgvAssist->removeFromSuperview();
        btnTouZiDate->removeFromSuperview();
        if (infType == 2) {
            layoutCaption("需存放金额");
            if (modTZInf && modTZInf->buyMoney_column.empty())
                modTZInf->buyMoney_column = "--";
            layoutRedValue(modTZInf ? modTZInf->buyMoney_column : std::string());
            hideDivider();
        } else if (infType == 4) {
            layoutCaption("年化利率");
            layoutRedValue(modTZInf ? modTZInf->bankRate : std::string());
        } else
            layoutService();
        add(labContent);
        break;
    case 3:
        imgvAssist->removeFromSuperview();
        layoutPeriod();
        break;
    default:
        break;
    }
}

std::string TLCQHDetailInfCell::chosenAttributesText(const Ref<TLMQHDetail>& detail)
{
    std::string text = "已选：";
    bool appended = false;
    if (detail && detail->skuList.is_array()) {
        for (const auto& sku : detail->skuList) {
            auto id = sku.is_object() ? sku.find("skuID") : sku.end();
            if (id == sku.end() || !id->is_string() || id->get<std::string>() != detail->skuId)
                continue;
            auto attributes = sku.find("attributeList");
            if (attributes == sku.end() || !attributes->is_array())
                continue;
            for (const auto& attribute : *attributes) {
                auto value = attribute.is_object() ? attribute.find("saValue") : attribute.end();
                text += " " + (value != attribute.end() && value->is_string() ? value->get<std::string>() : "");
                appended = true;
            }
        }
    }
    return appended ? text : text + "--";
}

void TLCQHDetailInfCell::hideDivider()
{
    if (auto divider = imgvDivider())
        divider->setHidden(true);
}

void TLCQHDetailInfCell::layoutName()
{
    auto width = ControlStyle::screenWidth();
    auto arrow = imgvAssist->frame().size;
    imgvAssist->setFrame(CGRect { width - 15 - arrow.width, 15, arrow.width, arrow.height });
    auto textWidth = width - qianHeArrowWidth() - 43;
    labTitle->setFrame(CGRect { 15, 15, textWidth, 0 });
    labTitle->setFont(UIFont::systemFontOfSize(15));
    labTitle->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    labTitle->numberOfLines = 0;
    labTitle->setText(modDetailInfo ? modDetailInfo->proNm : std::string());
    labTitle->sizeToFit();
    labContent->setFrame(CGRect { 15, CGRectGetMaxY(labTitle->frame()) + 10, textWidth, 0 });
    labContent->setFont(UIFont::systemFontOfSize(12));
    labContent->setTextColor(ControlStyle::rgbColor(153, 153, 153));
    labContent->setText(modTZInf ? modTZInf->proDesc : std::string());
    labContent->sizeToFit();
    hideDivider();
}

void TLCQHDetailInfCell::layoutAttributes()
{
    auto width = ControlStyle::screenWidth();
    auto arrow = imgvAssist->frame().size;
    imgvAssist->setFrame(CGRect { width - 15 - arrow.width, 15, arrow.width, arrow.height });
    labTitle->setFrame(CGRect { 15, 15, width - qianHeArrowWidth() - 43, 16 });
    labTitle->setFont(UIFont::systemFontOfSize(14));
    labTitle->setTextColor(ControlStyle::rgbColor(102, 102, 102));
    labTitle->numberOfLines = 1;
    if (strSheetChoice)
        labTitle->setText(strSheetChoice->empty() ? "已选：--" : "已选： " + *strSheetChoice);
    else
        labTitle->setText(chosenAttributesText(modDetailInfo));
}

void TLCQHDetailInfCell::layoutCaption(const std::string& title)
{
    labTitle->setFrame(CGRect { 15, 15, ControlStyle::screenWidth() / 2, 15 });
    labTitle->setFont(UIFont::systemFontOfSize(14));
    labTitle->setTextColor(ControlStyle::rgbColor(102, 102, 102));
    labTitle->numberOfLines = 1;
    labTitle->setText(title);
    labTitle->sizeToFit();
}

void TLCQHDetailInfCell::layoutRedValue(const std::string& text)
{
    auto x = CGRectGetMaxX(labTitle->frame()) + 14;
    labContent->setFrame(CGRect { x, labTitle->frame().origin.y, ControlStyle::screenWidth() - 15 - x, 17 });
    labContent->setTextColor(ControlStyle::rgbColor(239, 48, 48));
    labContent->setFont(UIFont::systemFontOfSize(16));
    labContent->numberOfLines = 1;
    labContent->setTextAlignment(NSTextAlignment::Right);
    labContent->setText(text);
}

void TLCQHDetailInfCell::layoutPeriod()
{
    auto width = ControlStyle::screenWidth();
    layoutCaption("需存放时间");
    if (modDetailInfo && modDetailInfo->qianheIsEnough == "Y") {
        btnTouZiDate->setFrame(CGRect { width - 109, 6.5, 94, 31 });
        btnTouZiDate->layer()->cornerRadius = 2;
        btnTouZiDate->layer()->borderWidth = 0.5;
        btnTouZiDate->layer()->borderColor = ControlStyle::rgbColor(210, 210, 210);
        btnTouZiDate->setTitleColor(ControlStyle::rgbColor(51, 51, 51), UIControlState::Normal);
        btnTouZiDate->titleLabel()->setFont(UIFont::fontWithName("Arial", 14));
        btnTouZiDate->titleLabel()->setTextAlignment(NSTextAlignment::Left);
        btnTouZiDate->setTitle(modTZInf ? modTZInf->periodAndUnit : std::string(), UIControlState::Normal);
        btnTouZiDate->setImage(UIImage::imageNamed("WQD_xialajiantou"), UIControlState::Normal);
        btnTouZiDate->setImageEdgeInsets(UIEdgeInsets { 0, 70, 0, 0 });
        btnTouZiDate->setTitleEdgeInsets(UIEdgeInsets { 0, -45, 0, 15 });
        labContent->removeFromSuperview();
        contentView()->addSubview(btnTouZiDate);
        return;
    }
    btnTouZiDate->removeFromSuperview();
    if (modTZInf && modTZInf->periodAndUnit.empty())
        modTZInf->periodAndUnit = "--";
    labContent->setFrame(CGRect { width - 109, labTitle->frame().origin.y, 94, 17 });
    labContent->setTextColor(ControlStyle::rgbColor(239, 48, 48));
    labContent->setFont(UIFont::systemFontOfSize(16));
    labContent->numberOfLines = 1;
    labContent->setTextAlignment(NSTextAlignment::Right);
    labContent->setText(modTZInf ? modTZInf->periodAndUnit : std::string());
    contentView()->addSubview(labContent);
}

void TLCQHDetailInfCell::layoutService()
{
    layoutCaption(qianHeServiceCaption);
    if (modDetailInfo && modDetailInfo->serverMessage.empty())
        modDetailInfo->serverMessage = "--";
    auto title = labTitle->frame();
    auto x = CGRectGetMaxX(title);
    labContent->setFrame(CGRect { x, title.origin.y, ControlStyle::screenWidth() - 15 - x, title.size.height });
    labContent->setTextColor(labTitle->textColor());
    labContent->setFont(labTitle->font());
    labContent->numberOfLines = 0;
    labContent->setTextAlignment(NSTextAlignment::Left);
    labContent->setText(modDetailInfo ? modDetailInfo->serverMessage : std::string());
    labContent->sizeToFit();
}

double TLCQHDetailInfCell::getCellHeightWithInfType(long infType, const std::string& title, const std::string& content)
{
    auto width = ControlStyle::screenWidth();
    if (infType == 0) {
        auto textWidth = width - 43 - qianHeArrowWidth();
        auto name = qianHeMeasuredLabel(CGRect { 15, 15, textWidth, 0 }, title, 15, 0);
        auto top = CGRectGetMaxY(name->frame()) + 10;
        auto description = qianHeMeasuredLabel(CGRect { 15, top, textWidth, 0 }, content, 12, 0);
        return top + description->frame().size.height + 15;
    }
    if (infType == 5) {
        auto caption = qianHeMeasuredLabel(CGRect { 15, 15, width / 2, 15 }, qianHeServiceCaption, 14, 1);
        auto captionHeight = caption->frame().size.height;
        auto text
            = qianHeMeasuredLabel(CGRect { 0, 0, width - 15 - CGRectGetMaxX(caption->frame()), 0 }, content, 14, 0);
        return std::max(text->frame().size.height, captionHeight) + 30;
    }
    return 44;
}
