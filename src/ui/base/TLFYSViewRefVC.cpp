/*
 * Puts a long text about reference cycles on a screen and builds four views, each held in a
 * different way. viewDidLoad runs initVariable and then initViews, which makes the navigation bar,
 * the label and finally the four views of example(). The screen owns the first view, the view tree
 * keeps the second and third, which the screen sees only weakly, and the shared instance's array
 * keeps the fourth. The callbacks end in testFunc, which is empty, so what matters is how they
 * hold the screen.
 */
#include "src/ui/base/TLFYSViewRefVC.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <limits>

TULO_REGISTER_CLASS(TLFYSViewRefVC)
TULO_REGISTER_CLASS(TLFYSRefView2)
TULO_REGISTER_CLASS(TLFYSRefView3)
TULO_REGISTER_CLASS(TLFYSRefView4)
TULO_REGISTER_CLASS(TLFYSRefViewInstance)

namespace {

// Returns the static by reference, because shareInstance fills it and resetForTesting clears it
// through the same function.
Ref<TLFYSRefViewInstance>& sharedRefViewInstance()
{
    static Ref<TLFYSRefViewInstance> instance;
    return instance;
}

}

Ref<TLFYSRefViewInstance> TLFYSRefViewInstance::shareInstance()
{
    auto& instance = sharedRefViewInstance();
    // Made on first use, and again on the first call after a reset; a caller that kept the earlier
    // reference still has the earlier array.
    if (!instance)
        instance = std::make_shared<TLFYSRefViewInstance>();
    return instance;
}

void TLFYSRefViewInstance::resetForTesting() { sharedRefViewInstance() = nullptr; }

std::string TLFYSViewRefVC::lessonText()
{
    return "使用 Strong 的情况：该控件的生命周期和VC是一样的，可以用property的strong关键字声明或在 {} "
           "中声明，但是需要避免循环引用。\n\n"
           "使用weak的情况：除上述情况外，尽量使用weak\n\n"
           "可能会出现循环引用的情况：\n1.自定义的控件中引用了VC的变量；\n2.自定义的空间中需要在vc中进行block回调；\n"
           "3.定义数组来保存多个控件的情况\n\n"
           "在 block 中不需要使用 weak 的规律：block 代码块没有被调用者 copy "
           "持有的情况，一般情况下不需要使用 weak。例如，UIVIew 的动画，GCD 方法等。";
}

void TLFYSViewRefVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initVariable();
    initViews();
}

void TLFYSViewRefVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFYSViewRefVC::viewWillDisappear(bool animated) { SBViewController::viewWillDisappear(animated); }

void TLFYSViewRefVC::initVariable() { }

void TLFYSViewRefVC::initViews()
{
    initNavView();
    initMainViews();
}

void TLFYSViewRefVC::initNavView()
{
    createNavBarViewWithTitle("View引用问题");
    createNavLeftBtnWithItem(std::string(), { self<TLFYSViewRefVC>(), &TLFYSViewRefVC::btnClickBack });
}

void TLFYSViewRefVC::initMainViews()
{
    // Leaves 10 points on each side: a 320-point screen gives a label 300 wide.
    double width = UIScreen::mainScreen()->bounds().size.width - 20;
    auto font = UIFont::systemFontOfSize(14);
    auto text = lessonText();
    auto label = TLBLabel::getWithFrame(CGRectMake(10, 74, width, 0), text, UIColor::blackColor(), font);
    // Zero means no limit on lines, without which the text would not wrap over the height set
    // below.
    label->numberOfLines = 0;
    // Measures with the label's own width and font and an unbounded height, so the result is the
    // height the label needs; the frame was made with height 0.
    auto bounds = TextMetrics::boundingRectWithSize(text, CGSizeMake(width, std::numeric_limits<double>::max()),
        NSStringDrawingUsesLineFragmentOrigin, { { NSFontAttributeName, Value(font) } });
    TLBExtension::setHeight(*label, bounds.size.height);
    view()->addSubview(label);
    example();
}

void TLFYSViewRefVC::example()
{
    auto frame = CGRectMake(0, 64, UIScreen::mainScreen()->bounds().size.width, 100);

    viewTest1_ = TLBView::getWithFrame(frame);
    view()->addSubview(viewTest1_);

    // The local strong reference carries the view until addSubview takes it over. Assigned
    // straight to the weak viewTest2, the new view would be gone at once.
    auto view2 = TLFYSRefView2::getWithFrame(frame);
    view2->viewRefVC = self<TLFYSViewRefVC>();
    view()->addSubview(view2);
    viewTest2 = view2;

    auto view3 = TLFYSRefView3::getWithFrame(frame);
    // The block is stored in view3, which the screen's view tree owns. A strong capture would
    // close a ring from screen to view to block to screen, and none of them would be freed.
    WeakRef<TLFYSViewRefVC> weakSelf = self<TLFYSViewRefVC>();
    view3->block = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->testFunc();
    };
    view()->addSubview(view3);
    viewTest3 = view3;

    auto view4 = TLFYSRefView4::getWithFrame(frame);
    // This view is not added to the view tree, so the array is what keeps it, and viewTest4 valid,
    // after this method returns.
    TLFYSRefViewInstance::shareInstance()->maryViews.push_back(view4);
    viewTest4 = view4;

    // Neither the animation nor the queue keeps its block, so holding the screen strongly here is safe: it only
    // lives until the block has run.
    auto protectedSelf = self<TLFYSViewRefVC>();
    UIView::animateWithDuration(2, [protectedSelf] { protectedSelf->testFunc(); });
    DispatchQueue::main()->after(3, [protectedSelf] { protectedSelf->testFunc(); });
}

void TLFYSViewRefVC::testFunc() { }

void TLFYSViewRefVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
