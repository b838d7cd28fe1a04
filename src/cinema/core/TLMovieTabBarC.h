#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"

#include "platform/core/Json.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITabBarController.h"

#include <string>
#include <vector>

class TLSiteConfigGetRequest;
class UIImageView;

// One button of the cinema root's bottom bar: its title and the names of its two images.
class TLTabBarItem : public NSObject {
    TULO_OBJECT(TLTabBarItem, NSObject)
public:
    static Ref<TLTabBarItem> tabBarItemWithTitle(
        const std::string& title, const std::string& normalImage, const std::string& highlightedImage);
    static Ref<TLTabBarItem> tabBarItemWithNormalImage(
        const std::string& normalImage, const std::string& highlightedImage);

    std::string title;
    std::string normalImage;
    std::string highlightedImage;
};

// A button of the cinema root's bottom bar: its item's title over its image, the highlighted image also when
// selected.
class TLTabBarItemBtn : public UIButton {
    TULO_OBJECT(TLTabBarItemBtn, UIButton)
public:
    void initWithFrame(const CGRect& frame, const Ref<TLTabBarItem>& item);
    using UIButton::initWithFrame;
};

// The cinema module's root: three tabs (films, cinemas, my tickets), each in its own navigation stack, under a
// bottom bar of its own with a sliding red marker, pushed as one screen on the app's stack. My tickets needs a
// login. It fetches and holds the site settings that the screens inside it read. Main thread.
class TLMovieTabBarC : public UITabBarController, public TLFMovieRequestOwner, public UINavigationControllerDelegate {
    TULO_OBJECT(TLMovieTabBarC, UITabBarController)
public:
    static constexpr long firstButtonTag = 1000;
    static constexpr double barHeight = 49;
    static constexpr double buttonWidth = 92;
    static constexpr const char* loginNotification = "LoginSuccessNotifactionUpdateMainPageMovieListColectState";

    ~TLMovieTabBarC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void buttonClickAction(UIControl& sender);
    // Selects the tab as a tap would, without the login check and without popping the tab's stack.
    void jumpToIndex(long index);
    void showTabBar();
    void hiddenTabBar();

    void tldOp_loginSuccessAndWillDismiss();
    void tldOp_noLoginAndCancel() { }

    void requestFinished(const Json& result, TLFMovieBaseReq& request) override;
    void requestFail(const Json& result, TLFMovieBaseReq& request) override;

    Ref<UIViewController> movieVC;
    Ref<UIViewController> yingYuanVC;
    Ref<UIViewController> myMovieVC;
    WeakRef<UIButton> selectedBtn;
    Ref<UIImageView> baseBottomView;
    Ref<UIImageView> lineImage;
    Json movieShareMessageSetDic;
    std::string prop27;
    std::vector<Ref<TLTabBarItemBtn>> tabBtnArray;
    Ref<TLSiteConfigGetRequest> requestSiteConfig;

private:
    // The screen of the class when it is in the program; a plain cinema screen otherwise.
    static Ref<UIViewController> makeTabRoot(const char* className);
    void makeMyMovieTheThirdRoot();
    void selectButton(const Ref<TLTabBarItemBtn>& button);
    void loadSiteConfig();
};
