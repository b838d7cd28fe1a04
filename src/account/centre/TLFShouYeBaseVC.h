#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>

class TLMJumpToMyTuloParam;
class UINavigationController;

// The base of the account tab's root screen: it holds the table that turns an account page code into a screen
// and the state of the last jump. Main thread.
class TLFShouYeBaseVC : public SBViewController {
    TULO_OBJECT(TLFShouYeBaseVC, SBViewController)
public:
    // The tracking source of a page opened without one that has none of its own.
    static constexpr const char* defaultPageSource = "我的途洛:首页:已登录";

    // Takes over a jump: nothing for no parameter or a code below 100; otherwise keeps its source, code, caller
    // kind and navigation controller, and opens the page.
    void pushToMyTulosVC(const Ref<TLMJumpToMyTuloParam>& parameter);
    // Builds the page of a code and pushes it, animated, on the navigation controller (this screen's own when
    // nullptr). A code below 100 or one that builds nothing opens nothing.
    void pushSubNavigation(const Ref<UINavigationController>& navigation, long long code);
    // The builders, one per hundred of codes; nullptr for a code that opens nothing here.
    Ref<UIViewController> getFloor1VC(long long code);
    Ref<UIViewController> getFloor2VC(long long code);
    Ref<UIViewController> getFloor3VC(long long code);
    Ref<UIViewController> getFloor4VC(long long code);
    Ref<UIViewController> getFloor5VC(long long code);

    // The last jump's navigation controller, also when it was nullptr. Held weakly: it may be the one holding this
    // screen.
    WeakRef<UINavigationController> nav;
    // The source handed to the next page built; cleared once used.
    std::string strComeProper27;
    long long toMyTuloVCType { 0 };
    std::string strFromVCType;
    WeakRef<UINavigationController> currentNav;
    // The page went onto the account tab's own navigation controller.
    bool isComeFromInSide { false };
};
