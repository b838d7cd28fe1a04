#pragma once

#include "src/ui/controls/TLCommonSearchBar.h"

#include "platform/ui/CAAnimation.h"
#include "platform/ui/UIView.h"

#include <optional>
#include <string>
#include <vector>

class SBRequest;
class TLBButton;
class UIControl;
class UIImageView;

// The screens of the money-rain game.
enum TLMoneyViewType : long long {
    TLMoneyViewJoin = 0,
    TLMoneyViewLogIn = 1,
    TLMoneyViewVerifyPhone = 2,
    TLMoneyViewCaptcha = 3,
    TLMoneyViewEnvelope = 4,
    TLMoneyViewPrize = 5,
    TLMoneyViewNoPrize = 6,
};

// The buttons of the money-rain game, as its delegate hears them.
enum TLMoneyBtnType : long long {
    TLMoneyBtnJoin = 0,
    TLMoneyBtnLogIn = 1,
    TLMoneyBtnVerifyPhone = 2,
    TLMoneyBtnOpen = 3,
    TLMoneyBtnRules = 5,
    TLMoneyBtnCoupons = 6,
};

class TLMoneyViewDelegate {
public:
    virtual ~TLMoneyViewDelegate() = default;
    virtual void tldBtnClickWithType(long long type) = 0;
    virtual void tldYZMWithText(const std::string& text) = 0;
};

// The full-screen overlay of the money-rain game: an intro with its action button (join, log in, verify the
// phone or type a captcha), the red envelope with the flying money god, and the result. Its controller says which
// screen to show; the view reports its buttons, checks the typed captcha, fetches the captcha picture and removes
// itself when closed. Main thread.
class TLMoneyView : public UIView, public TLCommonSearchBarDelegate, public CAAnimationDelegate {
    TULO_OBJECT(TLMoneyView, UIView)
public:
    static constexpr long actionButtonTag = 1001;
    static constexpr long messageTag = 1002;
    static constexpr const char* rulesTitle = "查看活动说明";
    static constexpr const char* couponsTitle = "查看我的红券";
    static constexpr const char* captchaPath = "/mobile/profile/pictureCheckCode.jsp";

    ~TLMoneyView() override;

    void initWithType(long long type);
    void setUpViewWithType(long long type);
    void changeViewsWithTypeTips(long long type, const std::optional<std::string>& tips);
    void changeViewsWithType(long long type);
    void noAnimationChangeViewsWithType(long long type);
    void req_URL_ImgYanZhengMa();
    void showWeiBaView();

    void searchTextShouldBegin(TLCommonSearchBar&, const std::string& text) override;
    void searchTextFinish(TLCommonSearchBar&, const std::string& text) override;
    void animationDidStop(CAAnimation& animation, bool finished) override;

    void btnLoadcyClick(UIControl&);
    void btnLoadupClick(UIControl&);
    void btnLoadyzsjClick(UIControl&);
    void btnChaiClick(UIControl&);
    void btnTipsClick(UIControl&);
    void btnYanZhengMaImgClick(UIControl&);
    void btnRemoveClick(UIControl&);
    // The game's veil dims the app's tab bar too while the game is in a window: the bar is drawn over the home
    // screen's view that holds the game, so the veil's shade is laid on the bar, where it takes the tabs' touches.
    void didMoveToWindow() override;

    // The animations of the game's screens.
    static Ref<CABasicAnimation> opacityForever_Animation(double duration, float repeatCount);
    static Ref<CABasicAnimation> scale(double to, double from, double duration, float repeatCount);
    static Ref<CAKeyframeAnimation> posAnimWithDurTimes(double duration, CGPoint from, CGPoint to, CGPoint center);
    static Ref<CABasicAnimation> rotateAnimationWithDurTimes(double duration);
    static Ref<CABasicAnimation> moveYWithDurTimes(double duration, double y);
    Ref<CAAnimationGroup> groupAnimation(
        const std::vector<Ref<CAAnimation>>& animations, double duration, float repeatCount);

    WeakRef<TLMoneyViewDelegate> delegate;
    Ref<UIView> viewMoneyBg;
    Ref<UIImageView> ivMoneygod_fly;
    Ref<UIImageView> ivWeiba;
    Ref<TLCommonSearchBar> searchView;
    Ref<TLBButton> btnYanZhengMa;
    Ref<SBRequest> reqImgYanZhengMa;
    Ref<SBRequest> reqImageData;
    std::string tips;

private:
    WeakRef<UIView> _tabBarShade;
    void addIntro(long long type);
    void addEnvelope();
    void addResult(long long type);
    // Sets the intro's message and action button for a screen of the intro (join, log in, verify the phone).
    void applyIntro(long long type, const Ref<UIButton>& button);
    Ref<UIImageView> addPicture(const char* name, const CGRect& frame);
    Ref<UIButton> addButton(const CGRect& frame, void (TLMoneyView::*action)(UIControl&));
    void addSmallEnvelopes(bool forResult);
    void removeContent();
    void send(long long type);
    void toast(const std::string& text);
    void showCaptchaPicture(const Ref<UIImage>& picture);
};
