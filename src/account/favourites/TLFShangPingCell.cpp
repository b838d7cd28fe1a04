#include "src/account/favourites/TLFShangPingCell.h"

#include "src/account/favourites/TLMShouCangShangPinModel.h"
#include "src/catalog/recommend/TLXiangSiSPVC.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLFlagView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>

TULO_REGISTER_CLASS(TLFShangPingCell)

namespace {

constexpr const char* nameIndent = "         ";

// The "自营" flag's tag.
constexpr long long ownShopFlagTag = 100;

Ref<UIColor> savedGreen() { return ControlStyle::rgbColor(78, 169, 93); }

void outline(TLBLabel& label, const Ref<UIColor>& colour)
{
    label.layer()->cornerRadius = 3;
    label.layer()->borderWidth = 1;
    label.layer()->borderColor = colour;
}

// A saved amount shows only when it reads as a number above 0.
bool isPositiveAmount(const std::string& text)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && value > 0;
}

}

void TLFShangPingCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFShouCangCell::initWithStyle(style, reuseIdentifier);
    initMainView();
    selectionStyle = UITableViewCellSelectionStyle::None;
}

void TLFShangPingCell::initMainView()
{
    double width = ControlStyle::screenWidth();
    setFltCommonDividerX(128);

    viewSelectBack = std::make_shared<UIView>();
    viewSelectBack->initWithFrame(CGRectMake(0, 0, width, rowHeight));
    viewSelectBack->setBackgroundColor(UIColor::clearColor());
    viewSelectBack->userInteractionEnabled = true;
    auto selectTap = std::make_shared<UITapGestureRecognizer>();
    selectTap->initWithTarget(self<TLFShangPingCell>(), &TLFShangPingCell::gestapTouchSelect);
    viewSelectBack->addGestureRecognizer(selectTap);
    contentView()->addSubview(viewSelectBack);

    imgvSelect = TLBImageView::getWithFrame(CGRectMake(10, 54, 22, 22), UIImage::imageNamed("icon_duigou0101"));
    imgvSelect->userInteractionEnabled = true;
    viewSelectBack->addSubview(imgvSelect);

    viewBack = std::make_shared<UIView>();
    viewBack->initWithFrame(CGRectMake(0, 1, width, 128));
    viewBack->setBackgroundColor(UIColor::whiteColor());
    auto cardTap = std::make_shared<UITapGestureRecognizer>();
    cardTap->initWithTarget(self<TLFShangPingCell>(), &TLFShangPingCell::gestapTouchShangPing);
    viewBack->addGestureRecognizer(cardTap);
    viewSelectBack->addSubview(viewBack);

    imgvProductImage = TLBImageView::getWithFrame(CGRectMake(10, 10, 105, 105));
    viewBack->addSubview(imgvProductImage);
    imgvNotSale = TLBImageView::getWithFrame(CGRectMake(30, 30, 65, 65));
    imgvNotSale->setHidden(true);
    viewBack->addSubview(imgvNotSale);

    imgZiying = TLFlagView::getPromFlagWithPoint(CGPointMake(130, 15), 1);
    imgZiying->setText("自营");
    imgZiying->tag = ownShopFlagTag;
    imgZiying->setHidden(true);
    viewBack->addSubview(imgZiying);

    auto nameFont = UIFont::systemFontOfSize(13);
    double nameHeight = TLBUITools::getTextFrameWithText(
        "商品\n名称 ", nameFont, CGSizeMake(width - 145, 40), NSLineBreakMode::ByWordWrapping)
                            .height;
    labProductName
        = TLBLabel::getWithFrame(CGRectMake(130, 15, width - 145, nameHeight), "", ControlStyle::darkGrey(), nameFont);
    labProductName->numberOfLines = 2;
    viewBack->addSubview(labProductName);

    labProductPrice = TLBLabel::getWithFrame(
        CGRectMake(130, 15 + nameHeight + 8, 0, 0), "", ControlStyle::red(), UIFont::systemFontOfSize(16));
    viewBack->addSubview(labProductPrice);

    btnAdd = TLBButton::getTypeB41WithFrame(
        CGRectZero, TLBControlAction { self<TLFShangPingCell>(), &TLFShangPingCell::btnClick }, "");
    btnAdd->setImage(UIImage::imageNamed("shoucang_Collection_Add"), UIControlState::Normal);
    viewBack->addSubview(btnAdd);

    btnSimilar = TLBButton::getTypeB41WithFrame(CGRectMake(width - 65, 87, 55, 33),
        TLBControlAction { self<TLFShangPingCell>(), &TLFShangPingCell::btnClickSimilar }, "看相似");
    btnSimilar->setTitleColor(ControlStyle::midGrey(), UIControlState::Normal);
    btnSimilar->titleLabel()->setFont(UIFont::systemFontOfSize(11));
    viewBack->addSubview(btnSimilar);

    imgvProductType = TLBImageView::getWithFrame(CGRectZero);
    imgvProductType->setHidden(true);
    imgvProductType->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
    viewBack->addSubview(imgvProductType);

    labReducePrice
        = TLBLabel::getWithFrame(CGRectZero, "", savedGreen(), UIFont::systemFontOfSize(10), NSTextAlignment::Center);
    labReducePrice->setHidden(true);
    outline(*labReducePrice, savedGreen());
    viewBack->addSubview(labReducePrice);

    labPromptInfo = TLBLabel::getWithFrame(
        CGRectZero, "", ControlStyle::red(), UIFont::systemFontOfSize(10), NSTextAlignment::Center);
    labPromptInfo->setHidden(true);
    outline(*labPromptInfo, ControlStyle::red());
    viewBack->addSubview(labPromptInfo);
}

void TLFShangPingCell::setModel(const Ref<SBModel>& newModel)
{
    if (std::dynamic_pointer_cast<TLMShouCangShangPinModel>(newModel))
        model = newModel;
}

Ref<TLMShouCangShangPinModel> TLFShangPingCell::goodsModel() const
{
    return std::dynamic_pointer_cast<TLMShouCangShangPinModel>(model);
}

void TLFShangPingCell::refreshData()
{
    auto goods = goodsModel();
    if (!goods)
        goods = std::make_shared<TLMShouCangShangPinModel>();
    btnSimilar->setHidden(false);
    btnAdd->setHidden(false);
    imgvNotSale->setHidden(true);
    imgvProductType->setHidden(true);
    labReducePrice->setHidden(true);
    labPromptInfo->setHidden(true);

    imgvProductImage->setImageURL(goods->productImgURL);

    bool isMarketplace = goods->isBbc == "Y";
    labProductName->setText(isMarketplace ? goods->skuName : nameIndent + goods->skuName);
    imgZiying->setHidden(isMarketplace);
    labProductName->alignToTop();

    labProductPrice->setText("￥" + goods->salePrice);
    // Sized afresh, not within the size a reused row's earlier price left.
    auto price = labProductPrice->frame();
    labProductPrice->setFrame(CGRectMake(price.origin.x, CGRectGetMaxY(labProductName->frame()) + 8, 0, 0));
    labProductPrice->sizeToFit();

    refreshBadge(*goods);
    refreshSavedAmount(*goods);
    refreshPromotion(*goods);

    bool isOffShelf = goods->isOnSale == "N";
    bool isOutOfStock = goods->isAvailable == "N";
    if (goods->goodsType == "103" || goods->goodsType == "104" || isOffShelf || isOutOfStock) {
        btnAdd->setHidden(true);
        btnAdd->setFrame(CGRectZero);
    } else {
        btnAdd->setHidden(false);
        btnAdd->setFrame(addButtonFrame());
    }

    if (!isOffShelf && !isOutOfStock) {
        imgvNotSale->setHidden(true);
        imgvNotSale->clearImage();
    } else {
        imgvNotSale->setHidden(false);
        if (isOffShelf)
            imgvNotSale->setImage(UIImage::imageNamed("shoucang_yixiajia"));
        if (isOutOfStock)
            imgvNotSale->setImage(UIImage::imageNamed("shoucang_wuhuo"));
    }

    if (isEditing) {
        imgvSelect->setImage(UIImage::imageNamed(goods->isSelect ? "icon_duigou0102" : "icon_duigou0101"));
        btnSimilar->setHidden(true);
        btnAdd->setHidden(true);
        viewBack->userInteractionEnabled = false;
    } else {
        btnSimilar->setHidden(false);
        btnAdd->setHidden(false);
        viewBack->userInteractionEnabled = true;
    }
    animateCell(isEditing);
}

void TLFShangPingCell::refreshBadge(const TLMShouCangShangPinModel& goods)
{
    const char* picture = nullptr;
    if (goods.isSkuPalmVipPrice == "Y")
        picture = "goodListPromoType_2";
    else if (goods.goodsType == "28")
        picture = "biaoqian";
    else if (goods.goodsType == "3")
        picture = "shoucang_Collection_tuangou";
    else if (goods.goodsType == "4")
        picture = "shoucang_Collection_qianggou";
    else if (goods.goodsType == "6")
        picture = "shoucang_collection_vip";
    if (!picture)
        return;
    auto price = labProductPrice->frame();
    imgvProductType->setHidden(false);
    imgvProductType->setImage(UIImage::imageNamed(picture));
    imgvProductType->setFrame(CGRectMake(CGRectGetMaxX(price) + 5, price.origin.y, 70, 14));
    auto centre = imgvProductType->center();
    centre.y = CGRectGetMidY(price);
    imgvProductType->setCenter(centre);
    auto placed = imgvProductType->frame();
    imgvProductType->setFrame(CGRectMake(std::ceil(placed.origin.x), std::ceil(placed.origin.y), 70, 14));
}

void TLFShangPingCell::refreshSavedAmount(const TLMShouCangShangPinModel& goods)
{
    auto price = labProductPrice->frame();
    double top = CGRectGetMaxY(price) + 6;
    if (!isPositiveAmount(goods.reducePrice)) {
        labReducePrice->setHidden(true);
        labReducePrice->setFrame(CGRectMake(price.origin.x, top, 0.00001, 13));
        return;
    }
    labReducePrice->setHidden(false);
    labReducePrice->setText("已优惠" + goods.reducePrice + "元");
    labReducePrice->setFrame(CGRectMake(price.origin.x, top, 0, 0));
    labReducePrice->sizeToFit();
    auto fitted = labReducePrice->frame();
    labReducePrice->setFrame(CGRectMake(fitted.origin.x, fitted.origin.y, fitted.size.width + 10, 13));
}

void TLFShangPingCell::refreshPromotion(const TLMShouCangShangPinModel& goods)
{
    static constexpr std::pair<const char*, const char*> labels[]
        = { { "20", "满减" }, { "21", "满返" }, { "5", "满赠" }, { "2", "满折" } };
    const char* text = nullptr;
    for (auto& [type, label] : labels) {
        for (auto& promotion : goods.promList) {
            if (promotion && promotion->promType == type) {
                text = label;
                break;
            }
        }
        if (text)
            break;
    }
    if (!text)
        return;
    double width = ControlStyle::screenWidth();
    auto saved = labReducePrice->frame();
    double textWidth = TLBUITools::getTextFrameWithText(text, UIFont::systemFontOfSize(10),
        CGSizeMake(width - 150 - saved.size.width, 100), NSLineBreakMode::ByWordWrapping)
                           .width;
    double x = labReducePrice->isHidden() ? labProductName->frame().origin.x : CGRectGetMaxX(saved) + 5;
    auto frame = CGRectMake(x, CGRectGetMaxY(labProductPrice->frame()) + 6, textWidth + 10, 13);
    // On a narrow screen the label beside a saved amount reaches into the add button's place: it takes the row under
    // the saved amount instead.
    if (!labReducePrice->isHidden() && CGRectIntersectsRect(frame, addButtonFrame()))
        frame = CGRectMake(labProductName->frame().origin.x, CGRectGetMaxY(saved) + 4, frame.size.width, 13);
    labPromptInfo->setHidden(false);
    labPromptInfo->setText(text);
    labPromptInfo->setFrame(frame);
}

CGRect TLFShangPingCell::addButtonFrame() const
{
    return CGRectMake(btnSimilar->frame().origin.x - 10 - 33, 87, 33, 33);
}

void TLFShangPingCell::gestapTouchShangPing(UIGestureRecognizer&)
{
    auto goods = goodsModel();
    if (isEditing || !goods)
        return;
    if (auto detail = GoodsPage::make({ .goodsNo = goods->goodsNo, .skuId = goods->skuID, .prop27 = "我的收藏" }))
        pushFromRow(detail);
}

void TLFShangPingCell::gestapTouchSelect(UIGestureRecognizer&)
{
    auto goods = goodsModel();
    if (!isEditing || !goods)
        return;
    reportSelection(goods->isSelect, *imgvSelect);
}

void TLFShangPingCell::btnClickSimilar(UIControl&)
{
    auto goods = goodsModel();
    if (isEditing || !goods)
        return;
    auto similar = std::make_shared<TLXiangSiSPVC>();
    similar->initWithDic(Json { { "goodsNo", goods->goodsNo }, { "skuID", goods->skuID }, { "skuName", goods->skuName },
        { "skuPrice", goods->salePrice }, { "thumbImgUrl", goods->productImgURL } });
    similar->strBoxid = "box205";
    similar->prop27 = "我的途洛:首页:商品收藏";
    pushFromRow(similar);
}

void TLFShangPingCell::btnClick(UIControl&)
{
    auto protectedSelf = self<TLFShangPingCell>();
    auto list = superview();
    // The picture's centre within the card, read as a point of the row.
    auto centre = imgvProductImage->center();
    auto inList = list ? convertPointToView(centre, list) : centre;
    if (addToGouWuChe)
        addToGouWuChe(imgvProductImage->image(), inList);
}
