#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBView.h"

#include <functional>
#include <vector>

class TLFYSViewRefVC;

// Points back to its screen without owning it.
class TLFYSRefView2 : public TLBView {
    TULO_OBJECT(TLFYSRefView2, TLBView)
    TLB_VIEW_FACTORIES(TLFYSRefView2)
public:
    WeakRef<TLFYSViewRefVC> viewRefVC;
};

// Holds a callback that must not own the screen.
class TLFYSRefView3 : public TLBView {
    TULO_OBJECT(TLFYSRefView3, TLBView)
    TLB_VIEW_FACTORIES(TLFYSRefView3)
public:
    std::function<void()> block;
};

class TLFYSRefView4 : public TLBView {
    TULO_OBJECT(TLFYSRefView4, TLBView)
    TLB_VIEW_FACTORIES(TLFYSRefView4)
};

// Keeps views for the rest of the process: the lesson's example of an array that holds views.
class TLFYSRefViewInstance : public NSObject {
    TULO_OBJECT(TLFYSRefViewInstance, NSObject)
public:
    static Ref<TLFYSRefViewInstance> shareInstance();
    // Empties the array.
    static void resetForTesting();

    std::vector<Ref<UIView>> maryViews;
};

// A lesson on which references a screen may hold strongly: a long label with the rules, and four views held
// in the four ways it names.
class TLFYSViewRefVC : public SBViewController {
    TULO_OBJECT(TLFYSViewRefVC, SBViewController)
public:
    void viewDidLoad() override;
    // Hides the tab bar.
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void initVariable();
    void initViews();
    void initNavView();
    void initMainViews();
    void example();
    void testFunc();
    void btnClickBack(UIControl& sender);

    // The lesson's text.
    static std::string lessonText();

    WeakRef<TLFYSRefView2> viewTest2;
    WeakRef<TLFYSRefView3> viewTest3;
    WeakRef<TLFYSRefView4> viewTest4;
    // Owned: its life is the screen's.
    Ref<TLBView> viewTest1_;
};
