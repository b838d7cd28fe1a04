/*
 * Builds the header of one cart shop and turns its taps into events. The owner sets the model and
 * the blocks, then calls the setup method, which makes the background once, puts a fresh shop bar
 * on it and fills the bar with tick, name, coupon button and separator. The tap handlers work from
 * the same model and from the section and mode stored by the last full setup. The tick's state
 * lives in the model, in one field for normal use and another for editing or manual choice.
 */
#include "src/cart/views/TLCSCHomeCellHeaderView.h"

#include "src/analytics/tables/TLFSCHomeMaiMa.h"
#include "src/cart/TLMSCShopInfoModel.h"
#include "src/cart/TLMShopInfoModel.h"
#include "src/cart/views/CartViewSupport.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

TULO_REGISTER_CLASS(TLCSCHomeCellHeaderView)

using namespace CartViewSupport;

// The header itself is clear, so the 10 points above the white strip in later sections show what
// lies behind. Section 2, for example, is 60 high with its strip from 10 to 60.
void TLCSCHomeCellHeaderView::initHeaderView(unsigned long headerSection)
{
    double width = cartScreenWidth();
    initWithFrame(CGRectMake(0, 0, width, headerSection == 0 ? 50 : 60));
    setBackgroundColor(UIColor::clearColor());
    viewBg_ = TLBView::getWithFrame(CGRectMake(0, headerSection == 0 ? 0 : 10, width, 50));
    viewBg_->setBackgroundColor(UIColor::whiteColor());
    addSubview(viewBg_);
}

// A missing model or missing shop info counts as an ordinary shop, which gets a tick.
bool TLCSCHomeCellHeaderView::isKdpPromotion() const
{
    return modelSCShopInfo && modelSCShopInfo->shopInfo && modelSCShopInfo->shopInfo->isKdpPromShop == "Y";
}

void TLCSCHomeCellHeaderView::setupPuTongShoppingCartCellHeaderViewWithStatus(
    bool isCartEmpty, bool isLoggedIn, long headerSection, bool editing, bool isAllSelected, bool manualChoice)
{
    double width = cartScreenWidth();
    if (!viewBg_)
        initHeaderView(static_cast<unsigned long>(std::max(0L, headerSection)));
    // The return comes before section, modes and model are touched, so those keep their earlier
    // values.
    if (isCartEmpty && !isLoggedIn) {
        viewBg_->setFrame(CGRectMake(0, 0, width, 44));
        // Laid out again, the banner replaces the one before.
        auto earlier = viewBg_->subviews();
        for (auto& view : earlier)
            view->removeFromSuperview();
        addLoginButtonInView(viewBg_);
        return;
    }
    // Stored before anything is built, because the tick, the coupon button and the separator read
    // these fields, not the arguments.
    section = headerSection;
    isEditing = editing;
    isManualChoice = manualChoice;
    if (modelSCShopInfo)
        modelSCShopInfo->isAllSelectedForEditing = isAllSelected;

    // The tag ties a bar to its section: section 3 gives 22225. Setting up the same section again
    // finds the old bar by it and removes it with its controls, so they don't pile up.
    long barTag = headerSection + shopBarTagBase;
    if (auto old = viewBg_->viewWithTag(barTag))
        old->removeFromSuperview();
    auto bar = TLBView::getWithFrame(bounds());
    bar->setBackgroundColor(UIColor::clearColor());
    bar->tag = barTag;
    viewBg_->addSubview(bar);

    // The guest's first header is 94 high: the banner takes 0 to 44 and the bar moves down to 44
    // to 94. The banner goes in at index 0, behind the bar.
    if (headerSection == 0 && !isLoggedIn) {
        setFrame(CGRectMake(0, 0, width, 94));
        viewBg_->setFrame(bounds());
        bar->setFrame(CGRectMake(0, 44, width, 50));
        if (viewWeiDengLu_)
            viewWeiDengLu_->removeFromSuperview();
        viewWeiDengLu_ = TLBView::getWithFrame(CGRectMake(0, 0, width, 44));
        viewWeiDengLu_->setBackgroundColor(UIColor::clearColor());
        viewBg_->insertSubview(viewWeiDengLu_, 0);
        addLoginButtonInView(viewWeiDengLu_);
    }

    if (!isKdpPromotion())
        addSelectedButtonOfAllProductOfDianPuInView(bar);
    addDianPuNameAndTotalAmountInView(bar);
    addSeparator();
}

// Needs the bar in place and section up to date, since it finds the bar by its tag; with no bar
// the line goes on the background.
void TLCSCHomeCellHeaderView::addSeparator()
{
    double width = cartScreenWidth();
    double h = cartHairline();
    // Both kinds are removed, as the choice can differ from the last call once the mode or the
    // model has changed.
    for (long tag : { fullSeparatorTag, shortSeparatorTag }) {
        if (auto old = viewWithTag(tag))
            old->removeFromSuperview();
    }
    // The separator sits at the foot of the shop bar, wherever the bar is.
    Ref<UIView> bar = viewBg_->viewWithTag(section + shopBarTagBase);
    Ref<UIView> holder = bar ? bar : Ref<UIView>(viewBg_);
    // The short line starts at 10 and still reaches the right edge; editing gets the full one
    // whatever the model says.
    if (!isEditing && modelSCShopInfo && modelSCShopInfo->isNeedShortSeparateLine) {
        auto line = TLBView::getWithFrame(CGRectMake(10, 50 - h, width - 10, h));
        line->setBackgroundColor(cartHex("#e6e6e6"));
        line->tag = shortSeparatorTag;
        holder->addSubview(line);
    } else {
        auto line = TLBImageView::getWithFrame(CGRectMake(0, 50 - h, width, h));
        line->setBackgroundColor(cartHex("#d2d2d2"));
        line->tag = fullSeparatorTag;
        holder->addSubview(line);
    }
}

void TLCSCHomeCellHeaderView::addLoginButtonInView(const Ref<UIView>& view)
{
    double width = cartScreenWidth();
    auto banner = TLBView::getWithFrame(CGRectMake(0, 0, width, 44));
    banner->setBackgroundColor(cartRGB(255, 247, 210));
    view->addSubview(banner);
    auto button = TLBButton::getWithFrame(CGRectMake(0, 0, width, 44),
        TLBControlAction { self<TLCSCHomeCellHeaderView>(), &TLCSCHomeCellHeaderView::loginBtnClicked });
    banner->addSubview(button);
    auto arrow = TLBImageView::getWithFrame(CGRectMake(width - 31, 11.5, 21, 21));
    arrow->setImage(CartViewSupport::cartBundleImage("icon_jiantou_small"));
    banner->addSubview(arrow);
    std::string text = "立即登录，同步电脑和手机购物车中的商品";
    // The measured height centres the text in the banner: a height of 15 gives a top of 14.5.
    auto size = TLBUITools::getTextFrameWithText(
        text, cartFont(12), CGSize { width - 101, std::numeric_limits<float>::max() }, NSLineBreakMode::ByWordWrapping);
    auto label = TLBLabel::getWithFrame(
        CGRectMake(15, (44 - size.height) / 2, size.width, size.height), text, cartRGB(153, 153, 153), cartFont(12));
    label->setBackgroundColor(UIColor::clearColor());
    label->adjustsFontSizeToFitWidth = true;
    // The text is a little wider than its room on a narrow screen; without a floor the label would cut it.
    label->minimumScaleFactor = 0.5;
    banner->addSubview(label);
}

// The 22-point picture is centred in the 50-point bar, and the clear button laid over it widens
// the tap area to 44 by 50. Both fields must be set before the status call at the end, which
// returns early without them.
void TLCSCHomeCellHeaderView::addSelectedButtonOfAllProductOfDianPuInView(const Ref<UIView>& view)
{
    imgvSelectedBg = TLBImageView::getWithFrame(CGRectMake(10, 14, 22, 22));
    view->addSubview(imgvSelectedBg);
    btnSelectedAll = TLBButton::getWithFrame(CGRectMake(0, 0, 44, 50),
        TLBControlAction { self<TLCSCHomeCellHeaderView>(), &TLCSCHomeCellHeaderView::allSelectedBtn });
    btnSelectedAll->setBackgroundColor(UIColor::clearColor());
    view->addSubview(btnSelectedAll);
    imageViewBackgroundAccrodingStatus();
}

void TLCSCHomeCellHeaderView::imageViewBackgroundAccrodingStatus()
{
    if (!imgvSelectedBg || !btnSelectedAll || !modelSCShopInfo)
        return;
    bool selected = (isEditing || isManualChoice) ? modelSCShopInfo->isAllSelectedForEditing
                                                  : modelSCShopInfo->shopIsAllSelected == "Y";
    imgvSelectedBg->setImage(UIImage::imageNamed(selected ? "icon_duigou0102" : "icon_duigou0101"));
    // allSelectedBtn sends this number as checkStatus, so it has to match the picture drawn here.
    btnSelectedAll->tag = selected ? 2 : 3;
    btnSelectedAll->setSelected(selected);
}

void TLCSCHomeCellHeaderView::addDianPuNameAndTotalAmountInView(const Ref<UIView>& view)
{
    double width = cartScreenWidth();
    btnLingQuan = TLBButton::getTypeB30WithFrame(CGRectMake(width - 60, 11, 50, 28),
        TLBControlAction { self<TLCSCHomeCellHeaderView>(), &TLCSCHomeCellHeaderView::btnClickLingQuan }, "领券");
    btnLingQuan->titleLabel()->setFont(cartFont(14));
    view->addSubview(btnLingQuan);

    bool isPromotionShop = isKdpPromotion();
    // A promotion shop has no tick, so its name moves left into the free space.
    double x = isPromotionShop ? 10 : 44;
    labShopName = TLBLabel::getWithFrame(CGRectMake(x, 18, width - x - 120, 14), "", cartRGB(51, 51, 51), cartFont(14));
    labShopName->setBackgroundColor(UIColor::clearColor());
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLCSCHomeCellHeaderView>(), &TLCSCHomeCellHeaderView::tapGestureGoToShop);
    labShopName->addGestureRecognizer(tap);
    view->addSubview(labShopName);
    // Cleared first, since the early returns below add no arrow and the field would otherwise keep
    // the one from the former bar.
    imgvArrow = nullptr;

    if (modelSCShopInfo && modelSCShopInfo->isTulo == "Y") {
        labShopName->setText("途洛在线");
        btnLingQuan->setHidden(true);
        labShopName->userInteractionEnabled = false;
        return;
    }
    // The coupon button shows only with a model, canFetchCoupon at "Y" and editing off.
    btnLingQuan->setHidden(!(modelSCShopInfo && modelSCShopInfo->canFetchCoupon == "Y" && !isEditing));
    labShopName->userInteractionEnabled = !isEditing;
    auto shop = modelSCShopInfo ? modelSCShopInfo->shopInfo : nullptr;
    std::string name = shop ? shop->bbcShopName : "";
    labShopName->setText(name);
    if (isPromotionShop) {
        labShopName->userInteractionEnabled = false;
        return;
    }
    auto size = TLBUITools::getTextFrameWithText(name, cartFont(14),
        CGSize { std::numeric_limits<float>::max(), std::numeric_limits<float>::max() },
        NSLineBreakMode::ByWordWrapping);
    // The label takes the width of its text so that the arrow can follow it, up to a limit that
    // leaves 44 points on the left and 120 on the right. On a 320-point screen a name measuring
    // 80.3 gets 81 and puts the arrow at 131; a long one gets 156 and its arrow ends at 215,
    // before the coupon button at 260.
    double nameWidth = std::min(std::ceil(size.width), width - 164);
    auto frame = labShopName->frame();
    frame.size.width = nameWidth;
    labShopName->setFrame(frame);
    imgvArrow = TLBImageView::getWithFrame(CGRectMake(44 + nameWidth + 6, 18, 9, 14));
    imgvArrow->setImage(UIImage::imageNamed("Details_Btn_Right"));
    imgvArrow->setHidden(isEditing);
    view->addSubview(imgvArrow);
}

void TLCSCHomeCellHeaderView::allSelectedBtn(UIControl&)
{
    // Keeps the header alive until the method returns, even if the event's receiver drops it.
    auto protectedSelf = self<TLCSCHomeCellHeaderView>();
    if (!modelSCShopInfo)
        return;
    auto& shop = *modelSCShopInfo;
    // Editing only flips the flag in the model and reports it; no operation parameters are built.
    if (isEditing) {
        shop.isAllSelectedForEditing = !shop.isAllSelectedForEditing;
        imgvSelectedBg->setImage(
            UIImage::imageNamed(shop.isAllSelectedForEditing ? "icon_duigou0102" : "icon_duigou0101"));
        if (blockAllSelectedForEditing)
            blockAllSelectedForEditing(section, shop.isAllSelectedForEditing, shop.isHaiWaiGou);
        return;
    }
    bool wasSelected = shop.shopIsAllSelected == "Y";
    imgvSelectedBg->setImage(UIImage::imageNamed(wasSelected ? "icon_duigou0101" : "icon_duigou0102"));
    if (shop.shippingId.empty())
        return;
    // For a ticked shop the text holds a shopChecked array with one object and, with the tag at 2,
    // checkStatus "2", while the event's isSelected is false. shopNo is left out when the shop has
    // no id.
    Json shopChecked = { { "shippingId", shop.shippingId } };
    if (shop.shopInfo && !shop.shopInfo->bbcShopId.empty())
        shopChecked["shopNo"] = shop.shopInfo->bbcShopId;
    // The tap area's tag carries the state before the tap: 2 deselects the shop, 3 selects it.
    Json params = { { "shopChecked", Json::array({ shopChecked }) },
        { "checkStatus", std::to_string(btnSelectedAll ? btnSelectedAll->tag : (wasSelected ? 2 : 3)) } };
    if (blockAllSelected)
        blockAllSelected(JsonDescription::jsonText(params), section, !wasSelected, shop.isHaiWaiGou);
    // Changed after the event, so the receiver still finds the old value in the model during the
    // call.
    shop.shopIsAllSelected = wasSelected ? "N" : "Y";
}

void TLCSCHomeCellHeaderView::tapGestureGoToShop(UIGestureRecognizer&)
{
    auto protectedSelf = self<TLCSCHomeCellHeaderView>();
    if (!blockTapGestureGoToShop || !modelSCShopInfo || !modelSCShopInfo->shopInfo)
        return;
    auto& shop = *modelSCShopInfo->shopInfo;
    // A shop marked isFnShop but without a web page falls back to its home by id; with neither,
    // the tap does nothing.
    if (shop.isFnShop == "Y" && !shop.fnShopUrl.empty())
        blockTapGestureGoToShop(1, shop.fnShopUrl, shop.bbcShopName);
    else if (!shop.bbcShopId.empty())
        blockTapGestureGoToShop(0, shop.bbcShopId, shop.bbcShopName);
}

void TLCSCHomeCellHeaderView::btnClickLingQuan(UIControl&)
{
    auto protectedSelf = self<TLCSCHomeCellHeaderView>();
    if (!blockLingQuan)
        return;
    auto shop = modelSCShopInfo ? modelSCShopInfo->shopInfo : nullptr;
    // Without shop info the event carries an empty id. An unset block has already returned above,
    // so the analytics call is skipped too.
    blockLingQuan(shop ? shop->bbcShopId : "");
    TLFSCHomeMaiMa::sendMaiMaFor2LingQuan();
}

void TLCSCHomeCellHeaderView::loginBtnClicked(UIControl&)
{
    auto protectedSelf = self<TLCSCHomeCellHeaderView>();
    if (blockPushLoginView)
        blockPushLoginView();
}
