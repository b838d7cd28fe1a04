#include "src/account/favourites/TLFDianPuCell.h"

#include "src/account/favourites/TLMShouCangDianPuModel.h"
#include "src/foundation/NamedSetters.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <cmath>

TULO_REGISTER_CLASS(TLFDianPuCell)

namespace {

}

double TLFDianPuCell::goodsSide() { return (ControlStyle::screenWidth() - 62) / 3; }

double TLFDianPuCell::rowHeight() { return goodsSide() + 70; }

void TLFDianPuCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFShouCangCell::initWithStyle(style, reuseIdentifier);
    initMainViews();
    selectionStyle = UITableViewCellSelectionStyle::None;
}

void TLFDianPuCell::initMainViews()
{
    double width = ControlStyle::screenWidth();
    double side = goodsSide();
    double height = rowHeight();
    auto row = self<TLFDianPuCell>();

    viewSelectBack = std::make_shared<UIView>();
    viewSelectBack->initWithFrame(CGRectMake(0, 0, width, height));
    viewSelectBack->setBackgroundColor(UIColor::whiteColor());
    viewSelectBack->userInteractionEnabled = true;
    auto selectTap = std::make_shared<UITapGestureRecognizer>();
    selectTap->initWithTarget(row, &TLFDianPuCell::gestapTouchSelect);
    viewSelectBack->addGestureRecognizer(selectTap);
    contentView()->addSubview(viewSelectBack);

    imgvSelect
        = TLBImageView::getWithFrame(CGRectMake(10, (height - 23) / 2, 22, 22), UIImage::imageNamed("icon_duigou0101"));
    imgvSelect->userInteractionEnabled = true;
    viewSelectBack->addSubview(imgvSelect);

    viewBack = std::make_shared<UIView>();
    viewBack->initWithFrame(CGRectMake(0, 0, width, height));
    viewBack->setBackgroundColor(UIColor::whiteColor());
    viewSelectBack->addSubview(viewBack);

    viewOfDianPu = TLBView::getWithFrame(CGRectMake(0, 0, width, 43));
    auto headerTap = std::make_shared<UITapGestureRecognizer>();
    headerTap->initWithTarget(row, &TLFDianPuCell::gestapTouchDianPu);
    viewOfDianPu->addGestureRecognizer(headerTap);
    viewBack->addSubview(viewOfDianPu);
    imgvDianPuLogo = TLBImageView::getWithFrame(CGRectMake(15, 8, 55, 28));
    // The loaded logo is drawn in the view's common mode, so aspect fit is set there: a wide frame must not squash a
    // square logo.
    imgvDianPuLogo->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
    viewOfDianPu->addSubview(imgvDianPuLogo);
    // Centred vertically on the logo.
    labDianPuName = TLBLabel::getWithFrame(CGRectMake(80, 8 + (28 - 20) / 2.0, width - 98, 20), "",
        ControlStyle::darkGrey(), UIFont::systemFontOfSize(15));
    viewOfDianPu->addSubview(labDianPuName);

    imgvJiantou
        = TLBImageView::getWithFrame(CGRectMake(width - 20, 17, 5, 10), UIImage::imageNamed("goodListPromoArrows"));
    viewBack->addSubview(imgvJiantou);
    auto line = TLBImageView::getWithFrame(CGRectMake(0, 44, width, TLBUITools::scaleAdaptWidth(1)));
    line->setBackgroundColor(ControlStyle::lightGrey());
    viewBack->addSubview(line);

    using Handler = void (TLFDianPuCell::*)(UIGestureRecognizer&);
    constexpr Handler handlers[] = { &TLFDianPuCell::gestapTouchShangPing1, &TLFDianPuCell::gestapTouchShangPing2,
        &TLFDianPuCell::gestapTouchShangPing3 };
    Ref<TLBImageView>* pictures[] = { &imgvGood1, &imgvGood2, &imgvGood3 };
    Ref<TLBLabel>* prices[] = { &labPrice1, &labPrice2, &labPrice3 };
    double x = 15;
    for (size_t slot = 0; slot < 3; ++slot) {
        auto picture = TLBImageView::getWithFrame(CGRectMake(x, 57, side, side));
        picture->tag = firstGoodsPictureTag + static_cast<long long>(slot);
        picture->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
        auto tap = std::make_shared<UITapGestureRecognizer>();
        tap->initWithTarget(row, handlers[slot]);
        picture->addGestureRecognizer(tap);
        viewBack->addSubview(picture);
        auto price = TLBLabel::getWithFrame(CGRectMake(0, side - 18, side, 20), "",
            ControlStyle::rgbColor(254, 254, 254), UIFont::systemFontOfSize(14));
        price->setBackgroundColor(UIColor::blackColor());
        price->setAlpha(0.4);
        price->tag = firstGoodsPriceTag + static_cast<long long>(slot);
        picture->addSubview(price);
        *pictures[slot] = picture;
        *prices[slot] = price;
        x = std::floor(x + side + 16);
    }

    double stampX = CGRectGetMaxX(imgvGood2->frame()) + 7;
    imgvDianPuClose = TLBImageView::getWithFrame(
        CGRectMake(stampX, 65, width - stampX, height - 65), UIImage::imageNamed("dianPuguanbi"));
    viewBack->addSubview(imgvDianPuClose);

    auto noticeFont = UIFont::systemFontOfSize(12);
    auto notice = TLBUITools::getTextFrameWithText(
        noGoodsText, noticeFont, CGSizeMake(width, 1000), NSLineBreakMode::ByWordWrapping);
    viewNoRecommend = TLBView::getWithFrame(
        CGRectMake((width - notice.width - 28) / 2, (side - 23) / 2 + 57, notice.width + 28, 23));
    viewNoRecommend->setHidden(true);
    viewNoRecommend->addSubview(
        TLBImageView::getWithFrame(CGRectMake(0, 0, 23, 23), UIImage::imageNamed("TL_Shoucang_lian")));
    viewNoRecommend->addSubview(
        TLBLabel::getWithFrame(CGRectMake(28, (23 - notice.height) / 2, notice.width, notice.height), noGoodsText,
            ControlStyle::lightGrey(), noticeFont, NSTextAlignment::Center));
    viewBack->addSubview(viewNoRecommend);
}

void TLFDianPuCell::setModel(const Ref<SBModel>& newModel)
{
    if (std::dynamic_pointer_cast<TLMShouCangDianPuModel>(newModel))
        model = newModel;
}

Ref<TLMShouCangDianPuModel> TLFDianPuCell::shopModel() const
{
    return std::dynamic_pointer_cast<TLMShouCangDianPuModel>(model);
}

bool TLFDianPuCell::isShopOpen() const
{
    auto shop = shopModel();
    return shop && shop->isOn == "Y";
}

Ref<UIImage> TLFDianPuCell::grayscale(const Ref<UIImage>& image) { return image ? image->grayscaleImage() : nullptr; }

void TLFDianPuCell::loadPicture(const Ref<TLBImageView>& view, const std::string& url)
{
    WeakRef<TLFDianPuCell> weakSelf = self<TLFDianPuCell>();
    WeakRef<TLBImageView> weakView = view;
    view->setImageURL(
        url,
        [weakSelf, weakView](const Ref<UIImage>& image) {
            auto strongSelf = weakSelf.lock();
            auto strongView = weakView.lock();
            if (!strongSelf || !strongView || strongSelf->isShopOpen())
                return;
            if (auto grey = grayscale(image))
                strongView->setImage(grey);
        },
        nullptr);
}

void TLFDianPuCell::refreshData()
{
    auto shop = shopModel();
    if (!shop)
        shop = std::make_shared<TLMShouCangDianPuModel>();
    loadPicture(imgvDianPuLogo, shop->shopLogoURL);
    labDianPuName->setText(shop->merchantName);
    if (isEditing)
        imgvSelect->setImage(UIImage::imageNamed(shop->isSelect ? "icon_duigou0102" : "icon_duigou0101"));
    setEnableByIsEditing(isEditing, shop->isOn == "Y");
    refreshGood();
    animateCell(isEditing);
}

void TLFDianPuCell::setEnableByIsEditing(bool editing, bool isOn)
{
    for (size_t slot = 0; slot < 3; ++slot)
        goodsPrice(slot)->setHidden(!isOn);
    imgvJiantou->setHidden(!isOn);
    imgvDianPuClose->setHidden(isOn);
    bool takesTouches = isOn && !editing;
    viewOfDianPu->userInteractionEnabled = takesTouches;
    for (size_t slot = 0; slot < 3; ++slot)
        goodsPicture(slot)->userInteractionEnabled = takesTouches;
}

void TLFDianPuCell::refreshGood()
{
    viewNoRecommend->setHidden(true);
    auto shop = shopModel();
    std::vector<Ref<TLMShouCangDianPuGoodModel>> goods;
    if (shop) {
        for (size_t index = 0; index < shop->shopGoodsList.size() && index < 3; ++index)
            goods.push_back(shop->shopGoodsList[index]);
    }
    bool allEmpty = true;
    for (size_t slot = 0; slot < 3; ++slot) {
        auto picture = goodsPicture(slot);
        auto price = goodsPrice(slot);
        auto entry = slot < goods.size() ? goods[slot] : nullptr;
        if (entry && !entry->imgUrl.empty()) {
            allEmpty = false;
            loadPicture(picture, entry->imgUrl);
            price->setText(" " + entry->price);
        } else {
            picture->setImageURL(std::string());
            picture->clearImage();
            price->setHidden(true);
            picture->userInteractionEnabled = false;
        }
    }
    if (allEmpty)
        viewNoRecommend->setHidden(false);
}

Ref<TLBImageView> TLFDianPuCell::goodsPicture(size_t slot) const
{
    return slot == 0 ? imgvGood1 : slot == 1 ? imgvGood2 : imgvGood3;
}

Ref<TLBLabel> TLFDianPuCell::goodsPrice(size_t slot) const
{
    return slot == 0 ? labPrice1 : slot == 1 ? labPrice2 : labPrice3;
}

void TLFDianPuCell::gestapTouchSelect(UIGestureRecognizer&)
{
    auto shop = shopModel();
    if (!isEditing || !shop)
        return;
    reportSelection(shop->isSelect, *imgvSelect);
}

void TLFDianPuCell::gestapTouchDianPu(UIGestureRecognizer&)
{
    auto shop = shopModel();
    if (isEditing || !shop || shop->isOn != "Y")
        return;
    // The shop screens sit above the favourites; they are reached by name.
    auto home = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLDPHomeVC"));
    if (!home)
        return;
    if (home->respondsToSelector("initWithMerchantId:"))
        home->performSelector("initWithMerchantId:", { Value(shop->merchantId) });
    else
        NamedSetters::setKey(*home, "merchantId", Value(shop->merchantId));
    pushFromRow(home);
}

void TLFDianPuCell::gestapTouchShangPing1(UIGestureRecognizer&) { openGoods(0); }

void TLFDianPuCell::gestapTouchShangPing2(UIGestureRecognizer&) { openGoods(1); }

void TLFDianPuCell::gestapTouchShangPing3(UIGestureRecognizer&) { openGoods(2); }

void TLFDianPuCell::openGoods(size_t slot)
{
    auto shop = shopModel();
    if (isEditing || !shop || slot >= shop->shopGoodsList.size() || !shop->shopGoodsList[slot])
        return;
    auto& goods = *shop->shopGoodsList[slot];
    if (auto detail = GoodsPage::make({ .goodsNo = goods.productId, .skuId = goods.skuId, .prop27 = "我的收藏" }))
        pushFromRow(detail);
}
