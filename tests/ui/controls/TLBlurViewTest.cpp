/*
 * Checks that TLBlurView blurs through a toolbar of which only the layer is placed in the view,
 * beneath the layers of its subviews. The same checks run on views made by each of three
 * initialisers, and a second test covers the tint colour and where touches land. The toolbar takes
 * the view's size at layout, so the tests call layoutIfNeeded before they expect a new frame.
 */
#include "src/ui/controls/TLBlurView.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIToolbar.h"
#include "platform/ui/UIWindow.h"

#include <functional>
#include <string>

namespace {

class TLBlurViewTest : public ControlsTest { };

struct Maker {
    std::string name;
    std::function<Ref<TLBlurView>()> make;
};

}

// Whichever initialiser made it, the view has one translucent toolbar whose layer stays below all content, and
// the blur follows the view's size (a loaded view gets its frame from the loader, after the initialiser).
TEST_F(TLBlurViewTest, EveryInitialiserGivesOneToolbarUnderTheContentThatFollowsTheBounds)
{
    // The coder and init rows set the frame after the initialiser, so the toolbar exists before
    // the view has its size and must catch up at layout.
    const Maker makers[] = {
        { "coder",
            [] {
                auto view = std::make_shared<TLBlurView>();
                view->initWithCoder();
                view->setFrame(CGRectMake(0, 500, 320, 49));
                return view;
            } },
        { "frame",
            [] {
                auto view = std::make_shared<TLBlurView>();
                view->initWithFrame(CGRectMake(0, 500, 320, 49));
                return view;
            } },
        { "init",
            [] {
                auto view = std::make_shared<TLBlurView>();
                view->init();
                view->setFrame(CGRectMake(0, 500, 320, 49));
                return view;
            } },
    };
    for (const auto& maker : makers) {
        SCOPED_TRACE(maker.name);
        auto view = maker.make();
        ASSERT_TRUE(view->toolbar());
        auto toolbar = view->toolbar();
        EXPECT_TRUE(view->clipsToBounds());
        EXPECT_TRUE(toolbar->translucent);
        // The toolbar must not appear among the subviews, or code that counts or indexes them
        // would meet a view it never added.
        EXPECT_TRUE(view->subviews().empty());

        // A repeated setup must keep the toolbar it has. The count of three layers below would
        // also show a second one.
        view->setup();
        EXPECT_EQ(view->toolbar(), toolbar);

        auto front = std::make_shared<UIView>();
        front->initWithFrame(CGRectMake(0, 0, 10, 10));
        auto back = std::make_shared<UIView>();
        back->initWithFrame(CGRectMake(0, 0, 10, 10));
        view->addSubview(front);
        // Index 0 counts subviews only. The inserted view becomes the first subview, yet its layer
        // comes second, because the toolbar's layer keeps the bottom place and the blur stays
        // behind the content.
        view->insertSubview(back, 0);
        ASSERT_EQ(view->layer()->sublayers().size(), 3u);
        EXPECT_EQ(view->layer()->sublayers()[0], toolbar->layer());
        EXPECT_EQ(view->layer()->sublayers()[1], back->layer());

        view->layoutIfNeeded();
        EXPECT_EQ(toolbar->frame(), CGRectMake(0, 0, 320, 49));
        view->setFrame(CGRectMake(0, 460, 375, 89));
        EXPECT_EQ(toolbar->frame(), CGRectMake(0, 0, 320, 49)) << "the blur waits for the next layout";
        view->layoutIfNeeded();
        EXPECT_EQ(toolbar->frame(), CGRectMake(0, 0, 375, 89));
    }
}

TEST_F(TLBlurViewTest, TintColoursTheToolbarAndTouchesReachTheViewNotTheToolbar)
{
    auto view = std::make_shared<TLBlurView>();
    view->initWithFrame(CGRectMake(0, 500, 320, 49));
    EXPECT_FALSE(view->toolbar()->barTintColor);
    auto tint = UIColor::colorWithWhite(1, 0.8);
    view->setBlurTintColor(tint);
    EXPECT_EQ(view->blurTintColor(), tint);
    EXPECT_EQ(view->toolbar()->barTintColor, tint);

    window()->addSubview(view);
    window()->layoutIfNeeded();
    // The point lies inside the view, which spans y 500 to 549. The blur view itself must be hit,
    // since a toolbar answering here would take the touches meant for it.
    EXPECT_EQ(window()->hitTest(CGPointMake(100, 520), nullptr), view);
}
