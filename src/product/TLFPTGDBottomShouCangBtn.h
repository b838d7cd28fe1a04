#pragma once

#include "src/product/Forward.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Json.h"

#include <functional>
#include <string>

class SBRequest;

// The heart that grows, bounces and settles over the favourite button while a favourite is added or removed. It
// takes no touches and removes itself when its two chains of scaling and fading end (0.542 s).
class TLFPTGDBottomShouCangAnimationView : public TLBView {
    TULO_OBJECT(TLFPTGDBottomShouCangAnimationView, TLBView)
public:
    // Receives the state to show, 0.208 s into the animation.
    using AnimationBlock = std::function<void(unsigned long long state)>;

    void initWithFrame(const CGRect& frame, const Ref<UIImageView>& realImage);
    void favorite();
    void cancelFavorite();
    // 1 animates towards favourited, 0 towards not favourited.
    void beginAnimateWithFavoriteType(unsigned long long type);

    AnimationBlock blockAnimation;
    Ref<UIImageView> imgReal;
    Ref<UIImageView> imgXuYingHeart;
    Ref<UIImageView> imgEnlargeHeart;

private:
    void scaleHeart(const Ref<UIImageView>& heart, double scale);
    void runEnlargeStep(size_t step);
    void runGhostStep(size_t step);
    void finishChain();
    int _chainsRunning { 0 };
    unsigned long long _newState { 1 };
};

// The favourite heart with its caption in the goods page's bottom bar. Unlike the bar's other buttons it acts on
// its own: it checks the network and the login, adds the current SKU to the user's favourites or removes it,
// animates the heart and records the outcome for tracking. Main thread only.
class TLFPTGDBottomShouCangBtn : public TLBButton {
    TULO_OBJECT(TLFPTGDBottomShouCangBtn, TLBButton)
    TLB_BUTTON_FACTORIES(TLFPTGDBottomShouCangBtn)
public:
    static constexpr unsigned long long favourited = 0;
    static constexpr unsigned long long notFavourited = 1;

    ~TLFPTGDBottomShouCangBtn() override;
    // initWithFrame with a zero frame.
    void init();
    void initWithFrame(const CGRect& frame) override;
    void initWithFrame(const CGRect& frame, const TLBControlAction& action) override;
    void layoutSubviews() override;

    // Stores the state; 0 and 1 also change caption and heart.
    void changeBtnImageAndTitleWithState(unsigned long long state);
    void btnShouChangTouchDown(UIControl& sender);
    void btnShouCangClick(UIControl& sender);
    void btnShouChangTouchDownCancel(UIControl& sender);
    // Non-zero adds the current SKU, 0 removes it.
    void post_addUserCollection_URL_WithFavoriteType(unsigned long long type);
    void req_AddUserCollection_URL(const Json& params);
    void req_DeleteUserCollection_URL(const Json& params);
    void animationForShouCang();
    // A 1.5 s toast on the button's window.
    void showToastWithMessage(const std::string& message);

    Ref<TLMPTGDModel> modelPTGD;
    Ref<SBRequest> reqAddUserCollection;
    Ref<SBRequest> reqDeleteUserCollection;
    unsigned long long shouCangBtnType { notFavourited };
    Ref<UIImageView> imgShouCang;
    Ref<TLBLabel> labShouCang;

private:
    void setUpUI();
    void sendCollectionRequest(Ref<SBRequest> TLFPTGDBottomShouCangBtn::*slot,
        Ref<SBRequest> TLFPTGDBottomShouCangBtn::*opposite, const std::string& path, const Json& params, bool isAdd);
    void collectionRequestFailed(SBRequest& request, bool isAdd, unsigned long long tap);
    // Counts the taps that started a request, and records the last one a failed reply settled: an animation
    // started by an earlier or the same tap then leaves the state alone.
    unsigned long long _tapCount { 0 };
    unsigned long long _settledTap { 0 };
};
