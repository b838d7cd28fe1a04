/*
 * Runs the favourite button: a tap sends an add or delete request and at the same time plays a
 * heart animation over the button. The button takes its new state when the animation's first step
 * ends, without waiting for the reply; a success reply changes nothing visible, while a failure
 * sets the state the store's answer implies. Tap numbers tie the two together, so that an
 * animation still running cannot overwrite a failure already handled. The animation view hides the
 * real heart, runs two chains of steps and removes itself once both have finished.
 */
#include "src/product/TLFPTGDBottomShouCangBtn.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/analytics/tables/TLPTGDBCL.h"
#include "src/network/LatestRequest.h"
#include "src/network/RequestFailure.h"
#include "src/network/SBRequest.h"
#include "src/network/TLCNetworkManager.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/product/TLMPTGDModel.h"
#include "src/product/TLMPTGDProductShow.h"
#include "src/shell/TPTabBarManager.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

TULO_REGISTER_CLASS(TLFPTGDBottomShouCangAnimationView)
TULO_REGISTER_CLASS(TLFPTGDBottomShouCangBtn)

namespace {

constexpr double shouCangHeartSide = 20; // Points.
constexpr float shouCangToastSeconds = 1.5f;
constexpr const char* shouCangAddPath = "/mobile/profile/addUserCollection.jsp";
constexpr const char* shouCangDeletePath = "/mobile/profile/deleteUserCollection.jsp";

// Each step's seconds and its end value (a scale for the enlarge chain; scale then opacities for the ghost).
constexpr std::array<std::pair<double, double>, 5> shouCangEnlargeSteps { { { 0.208, 1.8 }, { 0.125, 0.9 },
    { 0.084, 1.05 }, { 0.083, 0.95 }, { 0.042, 1.0 } } };
// Both chains last 0.542 seconds: 0.208 + 0.125 + 0.084 + 0.083 + 0.042 and 0.208 + 0.209 + 0.125.
// Changing one alone leaves one heart standing after the other is done.
constexpr std::array<std::pair<double, double>, 3> shouCangGhostSteps { { { 0.208, 1.8 }, { 0.209, 0.2 },
    { 0.125, 0 } } };

const char* shouCangNormalImage(unsigned long long state)
{
    return state == TLFPTGDBottomShouCangBtn::favourited ? "tabr_07shoucang_2Normal" : "tabr_07shoucang_1Normal";
}

// The digits run opposite to those of the normal images: a favourited heart uses 2Normal at rest
// and 1down while pressed.
const char* shouCangPressedImage(unsigned long long state)
{
    return state == TLFPTGDBottomShouCangBtn::favourited ? "tabr_07shoucang_1down" : "tabr_07shoucang_2down";
}

void shouCangAppWindowToast(const std::string& message)
{
    TLBUITools::showToastWithView(UIApplication::sharedApplication()->keyWindow(), message, shouCangToastSeconds);
}

}

// The animation view.

void TLFPTGDBottomShouCangAnimationView::initWithFrame(const CGRect& frame, const Ref<UIImageView>& realImage)
{
    TLBView::initWithFrame(frame);
    // The view covers the whole button, so it must let touches through for the button to stay
    // tappable during the animation.
    userInteractionEnabled = false;
    setBackgroundColor(UIColor::clearColor());
    imgReal = realImage;
    // The frame is in the button's coordinates, so the hearts lie exactly over the real one only
    // if this view has the button's bounds as its frame.
    auto heartFrame = realImage ? realImage->frame() : CGRectZero;
    imgXuYingHeart = std::make_shared<UIImageView>();
    imgXuYingHeart->initWithFrame(heartFrame);
    imgXuYingHeart->setImage(UIImage::imageNamed("tabr_07shoucang_1Normal"));
    imgXuYingHeart->setAlpha(0.3);
    // Added before the enlarging heart, so the faint ghost is drawn behind it.
    addSubview(imgXuYingHeart);
    imgEnlargeHeart = std::make_shared<UIImageView>();
    imgEnlargeHeart->initWithFrame(heartFrame);
    imgEnlargeHeart->setImage(UIImage::imageNamed("tabr_07shoucang_1Normal"));
    addSubview(imgEnlargeHeart);
}

void TLFPTGDBottomShouCangAnimationView::favorite() { beginAnimateWithFavoriteType(1); }

void TLFPTGDBottomShouCangAnimationView::cancelFavorite() { beginAnimateWithFavoriteType(0); }

// Type 1 plays the change to favourited, any other value the change back. Both moving hearts show
// the new state's image from the start, while the button itself still holds the old state.
void TLFPTGDBottomShouCangAnimationView::beginAnimateWithFavoriteType(unsigned long long type)
{
    if (imgReal)
        imgReal->setHidden(true);
    auto image = UIImage::imageNamed(type == 1 ? "tabr_07shoucang_2Normal" : "tabr_07shoucang_1Normal");
    imgXuYingHeart->setImage(image);
    imgEnlargeHeart->setImage(image);
    // Set before the chains start, because each chain counts it down once when it ends.
    _chainsRunning = 2;
    _newState = type == 1 ? TLFPTGDBottomShouCangBtn::favourited : TLFPTGDBottomShouCangBtn::notFavourited;
    runEnlargeStep(0);
    runGhostStep(0);
}

void TLFPTGDBottomShouCangAnimationView::scaleHeart(const Ref<UIImageView>& heart, double scale)
{
    heart->setTransform(CGAffineTransformMakeScale(scale, scale));
}

// Runs one step and calls itself from the completion with the next index; the index past the last
// step ends the chain. The completion ignores its flag, so an interrupted step also leads on to
// the next.
void TLFPTGDBottomShouCangAnimationView::runEnlargeStep(size_t step)
{
    if (step == shouCangEnlargeSteps.size()) {
        // The real heart comes back before finishChain, which may remove this view and the copy
        // that stood in for it.
        if (imgReal)
            imgReal->setHidden(false);
        finishChain();
        return;
    }
    // Weak, so that a pending step does not keep the view alive; the callbacks do nothing once it
    // is gone.
    WeakRef<TLFPTGDBottomShouCangAnimationView> weakSelf = self<TLFPTGDBottomShouCangAnimationView>();
    // The bindings are captured as copies by name: clang 14 cannot capture a structured binding itself.
    auto [seconds, scale] = shouCangEnlargeSteps[step];
    UIView::animateWithDuration(
        seconds,
        [weakSelf, scale = scale] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->scaleHeart(strongSelf->imgEnlargeHeart, scale);
        },
        [weakSelf, step](bool) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The button turns here, 0.208 seconds in, while its real heart is still hidden, so
            // the image change is not seen. The block is copied first so that it survives if the
            // call replaces or clears the member.
            if (step == 0 && strongSelf->blockAnimation) {
                auto block = strongSelf->blockAnimation;
                block(strongSelf->_newState);
            }
            strongSelf->runEnlargeStep(step + 1);
        });
}

void TLFPTGDBottomShouCangAnimationView::runGhostStep(size_t step)
{
    if (step == shouCangGhostSteps.size()) {
        finishChain();
        return;
    }
    WeakRef<TLFPTGDBottomShouCangAnimationView> weakSelf = self<TLFPTGDBottomShouCangAnimationView>();
    auto [seconds, value] = shouCangGhostSteps[step];
    UIView::animateWithDuration(
        seconds,
        [weakSelf, step, value = value] {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The first value is a scale, the later ones opacities: the ghost grows to 1.8, then
            // fades from 0.3 to 0.2 and to 0.
            if (step == 0)
                strongSelf->scaleHeart(strongSelf->imgXuYingHeart, value);
            else
                strongSelf->imgXuYingHeart->setAlpha(value);
        },
        [weakSelf, step](bool) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->runGhostStep(step + 1);
        });
}

void TLFPTGDBottomShouCangAnimationView::finishChain()
{
    // Whichever chain ends last removes the view, so neither is cut off if their durations differ.
    if (--_chainsRunning > 0)
        return;
    // Leaving the superview can drop the last outside reference; this one keeps the object alive
    // until the method returns.
    auto protectedSelf = self<TLFPTGDBottomShouCangAnimationView>();
    removeFromSuperview();
}

// The button.

TLFPTGDBottomShouCangBtn::~TLFPTGDBottomShouCangBtn()
{
    // Requests still running are cancelled together with the button that would have handled their
    // answers.
    if (reqAddUserCollection)
        reqAddUserCollection->cancelRequest();
    if (reqDeleteUserCollection)
        reqDeleteUserCollection->cancelRequest();
}

// Starts with no width; layoutSubviews centres the heart and widens the caption once the button
// has a real size.
void TLFPTGDBottomShouCangBtn::init() { initWithFrame(CGRectZero); }

void TLFPTGDBottomShouCangBtn::initWithFrame(const CGRect& frame)
{
    TLBButton::initWithFrame(frame);
    setUpUI();
}

void TLFPTGDBottomShouCangBtn::initWithFrame(const CGRect& frame, const TLBControlAction& action)
{
    TLBButton::initWithFrame(frame, action);
    setUpUI();
}

void TLFPTGDBottomShouCangBtn::setUpUI()
{
    // A second pass would register the touch handlers again, and one tap would then run the click
    // handler twice.
    if (labShouCang)
        return;
    auto me = self<TLFPTGDBottomShouCangBtn>();
    addTarget(me, &TLFPTGDBottomShouCangBtn::btnShouCangClick, UIControlEvents::TouchUpInside);
    addTarget(me, &TLFPTGDBottomShouCangBtn::btnShouChangTouchDown, UIControlEvents::TouchDown);
    addTarget(me, &TLFPTGDBottomShouCangBtn::btnShouChangTouchDownCancel, UIControlEvents::TouchUpOutside);
    double width = bounds().size.width;
    labShouCang = TLBLabel::getWithFrame(CGRectMake(0, 31, width, 20), "收藏", ControlStyle::rgbColor(102, 102, 102),
        UIFont::systemFontOfSize(10), NSTextAlignment::Center);
    addSubview(labShouCang);
    imgShouCang = std::make_shared<UIImageView>();
    imgShouCang->initWithFrame(CGRectMake((width - shouCangHeartSide) / 2, 10, shouCangHeartSide, shouCangHeartSide));
    imgShouCang->setImage(UIImage::imageNamed("tabr_07shoucang_1Normal"));
    addSubview(imgShouCang);
}

void TLFPTGDBottomShouCangBtn::layoutSubviews()
{
    TLBButton::layoutSubviews();
    // Only the horizontal placement follows the button: at a width of 50 the heart starts at (50 -
    // 20) / 2 = 15. The vertical positions stay as setUpUI set them.
    double width = bounds().size.width;
    auto heart = imgShouCang->frame();
    imgShouCang->setFrame(
        CGRectMake((width - shouCangHeartSide) / 2, heart.origin.y, heart.size.width, heart.size.height));
    auto caption = labShouCang->frame();
    labShouCang->setFrame(CGRectMake(caption.origin.x, caption.origin.y, width, caption.size.height));
}

void TLFPTGDBottomShouCangBtn::changeBtnImageAndTitleWithState(unsigned long long state)
{
    // The state is stored even when it is neither of the two known ones; caption and image then
    // stay as they are, and a tap sends no request.
    shouCangBtnType = state;
    if (state != favourited && state != notFavourited)
        return;
    labShouCang->setText(state == favourited ? "已收藏" : "收藏");
    imgShouCang->setImage(UIImage::imageNamed(shouCangNormalImage(state)));
}

void TLFPTGDBottomShouCangBtn::btnShouChangTouchDown(UIControl&)
{
    if (!TLCNetworkManager::shareManager()->isConneted()) {
        shouCangAppWindowToast(RequestFailure::networkMessage);
        return;
    }
    if (shouCangBtnType == favourited || shouCangBtnType == notFavourited)
        imgShouCang->setImage(UIImage::imageNamed(shouCangPressedImage(shouCangBtnType)));
}

void TLFPTGDBottomShouCangBtn::btnShouChangTouchDownCancel(UIControl&)
{
    // Applying the stored state again replaces the pressed image with the normal one; the state
    // itself does not change.
    changeBtnImageAndTitleWithState(shouCangBtnType);
}

void TLFPTGDBottomShouCangBtn::btnShouCangClick(UIControl&)
{
    // Keeps the button alive until the handler returns, whatever the login screen or a toast sets
    // off.
    auto protectedSelf = self<TLFPTGDBottomShouCangBtn>();
    if (!TLCNetworkManager::shareManager()->isConneted()) {
        shouCangAppWindowToast(RequestFailure::networkMessage);
        return;
    }
    if (!TLFBaseUserInfo::shared()->isLogined) {
        TLFLoginTool::toLoginVCWithCurrentVC(TPTabBarManager::share()->curNavController(), nullptr, Json(), {});
        // The tap ends here without a request, so the pressed image has to be put back.
        changeBtnImageAndTitleWithState(shouCangBtnType);
        return;
    }
    // The heart turns only when its animation ends: a tap of the same kind before then would send the intention
    // again, and the store would answer the second add that the goods is kept already.
    if ((shouCangBtnType == favourited && reqDeleteUserCollection)
        || (shouCangBtnType == notFavourited && reqAddUserCollection))
        return;
    if (shouCangBtnType == favourited) {
        // The request must go first: sending it raises _tapCount, which animationForShouCang then
        // takes as its own tap number. In the other order the animation would carry the number of
        // the tap before. Removing a favourite skips the sale and inventory checks that adding one
        // needs.
        post_addUserCollection_URL_WithFavoriteType(0);
        animationForShouCang();
        return;
    }
    if (shouCangBtnType != notFavourited)
        return;
    const auto* sku = modelPTGD ? modelPTGD->modelCurrentSku.get() : nullptr;
    const auto* inventory = modelPTGD ? modelPTGD->modelInventory.get() : nullptr;
    // Adding needs a successful inventory answer, and missing inventory refuses it too. A missing
    // SKU does not; only one marked "N" for sale does.
    if ((sku && sku->onSale == "N") || !inventory || inventory->isSuccess != "Y") {
        changeBtnImageAndTitleWithState(shouCangBtnType);
        shouCangAppWindowToast("该商品不支持收藏");
        return;
    }
    post_addUserCollection_URL_WithFavoriteType(1);
    animationForShouCang();
}

void TLFPTGDBottomShouCangBtn::post_addUserCollection_URL_WithFavoriteType(unsigned long long type)
{
    // Both kinds send the same entry: an add sends it bare, a delete wraps it in an array under
    // delCollectionList. A missing product or SKU simply leaves its key out.
    Json entry = Json::object();
    const auto* product = modelPTGD && modelPTGD->modelProduct ? modelPTGD->modelProduct->itemInfo.get() : nullptr;
    const auto* sku = modelPTGD ? modelPTGD->modelCurrentSku.get() : nullptr;
    if (product)
        entry["goodsNo"] = product->goodsNo;
    if (sku)
        entry["skuID"] = sku->skuID;
    if (type != 0)
        req_AddUserCollection_URL(entry);
    else
        req_DeleteUserCollection_URL(Json { { "delCollectionList", Json::array({ entry }) } });
}

void TLFPTGDBottomShouCangBtn::req_AddUserCollection_URL(const Json& params)
{
    sendCollectionRequest(&TLFPTGDBottomShouCangBtn::reqAddUserCollection,
        &TLFPTGDBottomShouCangBtn::reqDeleteUserCollection, shouCangAddPath, params, true);
}

void TLFPTGDBottomShouCangBtn::req_DeleteUserCollection_URL(const Json& params)
{
    sendCollectionRequest(&TLFPTGDBottomShouCangBtn::reqDeleteUserCollection,
        &TLFPTGDBottomShouCangBtn::reqAddUserCollection, shouCangDeletePath, params, false);
}

// The member pointers name the slot for this kind of request and the one for its opposite, so add
// and delete share one body and either can supersede the other.
void TLFPTGDBottomShouCangBtn::sendCollectionRequest(Ref<SBRequest> TLFPTGDBottomShouCangBtn::*slot,
    Ref<SBRequest> TLFPTGDBottomShouCangBtn::*opposite, const std::string& path, const Json& params, bool isAdd)
{
    auto request = std::make_shared<SBRequest>();
    // The heart settles on the newest tap's answer: the tap before it, of either kind, answers nothing late.
    auto current = keepAsLatestOfOpposites(self<TLFPTGDBottomShouCangBtn>(), slot, opposite, request);
    request->setReqParams(params);
    request->setReqUrl(TLComUtilReqURL::getDefaultUrl() + path);
    request->setIsNotShowToastView(true);
    // Numbers the taps in order; the failure callback keeps its own number to mark that tap as
    // settled.
    unsigned long long tap = ++_tapCount;
    request->reqSuccess(
        [current, isAdd](TLBaseDataRequest&, long long) {
            // An empty result means this answer no longer counts, so it must touch nothing. On
            // success only the analytics event is sent, as the animation turns the heart.
            auto strongSelf = current();
            if (!strongSelf)
                return;
            const auto* sku = strongSelf->modelPTGD ? strongSelf->modelPTGD->modelCurrentSku.get() : nullptr;
            TLPTGDBCL::eVarName("events", isAdd ? "event23" : "event24", sku ? Json(sku->skuName) : Json(""),
                sku ? Json(sku->skuID) : Json(""));
        },
        [current, isAdd, tap](TLBaseDataRequest& request, long long) {
            auto strongSelf = current();
            // The callback gets the base type, but the answer's fail code and message are read
            // from SBRequest.
            auto* collection = dynamic_cast<SBRequest*>(&request);
            if (strongSelf && collection)
                strongSelf->collectionRequestFailed(*collection, isAdd, tap);
        },
        [](TLBaseDataRequest&) {});
}

void TLFPTGDBottomShouCangBtn::collectionRequestFailed(SBRequest& request, bool isAdd, unsigned long long tap)
{
    auto failCode = JsonField::text(request.idHandleredResult, "failCode");
    showToastWithMessage(RequestFailure::ofAnswer(request.idHandleredResult).message());
    // The reply settles the state whenever it comes: a heart the animation has yet to turn must not undo it.
    _settledTap = tap;
    // For an add, E003 means the wanted state already holds, so the heart ends favourited, and
    // other codes take it back. For a delete, E004 plays the same part and the heart ends not
    // favourited, while other codes restore favourited.
    bool alreadyDone = failCode == (isAdd ? "E003" : "E004");
    if (isAdd)
        changeBtnImageAndTitleWithState(alreadyDone ? favourited : notFavourited);
    else
        changeBtnImageAndTitleWithState(alreadyDone ? notFavourited : favourited);
}

void TLFPTGDBottomShouCangBtn::animationForShouCang()
{
    auto animation = std::make_shared<TLFPTGDBottomShouCangAnimationView>();
    animation->initWithFrame(bounds(), imgShouCang);
    unsigned long long tap = _tapCount;
    // The button owns the animation view as a subview, so a strong capture in its block would make
    // a reference cycle.
    WeakRef<TLFPTGDBottomShouCangBtn> weakSelf = self<TLFPTGDBottomShouCangBtn>();
    animation->blockAnimation = [weakSelf, tap](unsigned long long state) {
        auto strongSelf = weakSelf.lock();
        // If tap 3 fails before the first step ends, _settledTap is 3 and 3 < 3 keeps this block
        // from undoing the result. A later tap 4 passes, since 3 < 4.
        if (strongSelf && strongSelf->_settledTap < tap)
            strongSelf->changeBtnImageAndTitleWithState(state);
    };
    // The direction comes from the state before the tap, so this must run before anything changes
    // shouCangBtnType.
    if (shouCangBtnType == favourited)
        animation->cancelFavorite();
    else
        animation->favorite();
    addSubview(animation);
}

void TLFPTGDBottomShouCangBtn::showToastWithMessage(const std::string& message)
{
    // Shows in the button's own window, unlike the toasts of the touch handlers, which go to the
    // application's key window.
    TLBUITools::showToastWithView(window(), message, shouCangToastSeconds);
}
