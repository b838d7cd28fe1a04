/*
 * Builds small view trees and checks geometry, hit testing, child order, move hooks, layout,
 * touches, first responder and drawing through the views' own calls. Several tests use subclasses
 * that append a line to a list of strings owned by the test; comparing the whole list catches a
 * missing, extra or misplaced call. Such a view needs its list set before it joins a tree or is
 * laid out, because its hooks write to it straight away. Drawing is checked by running the shared
 * main run loop for one turn by hand, so nothing here waits for real time.
 */
#include "platform/ui/UIView.h"
#include "platform/core/NSRunLoop.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The frame is given in a second step, after the shared pointer exists. Tag 0 is what a view
// carries when the test does not need to tell it from others.
Ref<UIView> makeView(const CGRect& frame, long long tag = 0)
{
    auto view = std::make_shared<UIView>();
    view->initWithFrame(frame);
    view->tag = tag;
    return view;
}

// Lists the tags from the back view to the front one, so that a single comparison checks order,
// count and duplicates.
std::vector<long long> tagsOf(const UIView& view)
{
    std::vector<long long> tags;
    for (auto& subview : view.subviews())
        tags.push_back(subview->tag);
    return tags;
}

// A view that answers touches only inside a circle of its bounds.
class RoundView final : public UIView {
public:
    // The point is in the view's own coordinates and the radius is half the width. Squares are
    // compared, so no root is needed. For bounds of 100 by 100, (50, 50) gives 0, within 2500,
    // while (5, 5) gives 45² + 45² = 4050 and falls outside.
    bool pointInside(CGPoint point, const UIEvent*) override
    {
        CGFloat dx = point.x - bounds().size.width / 2;
        CGFloat dy = point.y - bounds().size.height / 2;
        return dx * dx + dy * dy <= (bounds().size.width / 2) * (bounds().size.width / 2);
    }
};

// The hooks write their line and do not call UIView's own versions, so what a test sees besides
// the log comes from the calls around the hooks. The list is borrowed, not owned: it has to
// outlive the view, which is why the tests declare it first.
class RecordingView final : public UIView {
public:
    std::vector<std::string>* log { nullptr };
    std::string name;

    // A removal gets its own text, so the log tells leaving the tree from going straight to
    // another parent.
    void willMoveToSuperview(const Ref<UIView>& superview) override
    {
        log->push_back(name + (superview ? " willMoveToSuperview" : " willMoveToSuperview(nil)"));
    }
    void didMoveToSuperview() override { log->push_back(name + " didMoveToSuperview"); }
    void didAddSubview(const Ref<UIView>&) override { log->push_back(name + " didAddSubview"); }
    void willRemoveSubview(const Ref<UIView>&) override { log->push_back(name + " willRemoveSubview"); }
    void layoutSubviews() override { log->push_back(name + " layoutSubviews"); }
    void touchesBegan(const UITouchSet&, const UIEvent*) override { log->push_back(name + " touchesBegan"); }
};

// A responder that is no view. It stands in for a screen's controller at the end of the chain and
// does not pass the touch on.
class Controller final : public UIResponder {
public:
    std::vector<std::string>* log { nullptr };
    void touchesBegan(const UITouchSet&, const UIEvent*) override { log->push_back("controller touchesBegan"); }
};

// A plain UIView refuses to become first responder, so the focus test needs a view that accepts.
class Field final : public UIView {
public:
    bool canBecomeFirstResponder() const override { return true; }
};

}

TEST(UIView, FrameFollowsCentreBoundsAndTransform)
{
    auto view = makeView(CGRectMake(10, 20, 100, 50));
    // The centre is the origin plus half the size: 10 + 100 / 2 = 60 and 20 + 50 / 2 = 45.
    EXPECT_EQ(view->center(), CGPointMake(60, 45));
    EXPECT_EQ(view->bounds(), CGRectMake(0, 0, 100, 50));

    view->setTransform(CGAffineTransformMakeScale(2, 2));
    // The frame is worked out from centre, bounds and transform. Scaling by 2 about (60, 45) gives
    // 200 by 100, with its origin at 60 - 100 = -40 and 45 - 50 = -5. The bounds do not change.
    EXPECT_EQ(view->frame(), CGRectMake(-40, -5, 200, 100));
    EXPECT_EQ(view->bounds(), CGRectMake(0, 0, 100, 50));

    view->setTransform(CGAffineTransformIdentity);
    view->setCenter(CGPointMake(0, 0));
    EXPECT_EQ(view->frame(), CGRectMake(-50, -25, 100, 50));

    // The centre stays at (0, 0), but it now names the top left corner instead of the middle, so
    // the frame's origin moves from (-50, -25) to (0, 0).
    view->layer()->anchorPoint = CGPointMake(0, 0);
    EXPECT_EQ(view->frame(), CGRectMake(0, 0, 100, 50));
}

TEST(UIView, HitTestingSkipsHiddenTransparentInertAndOutsideViews)
{
    auto root = makeView(CGRectMake(0, 0, 320, 480));
    auto back = makeView(CGRectMake(0, 0, 100, 100), 1);
    auto front = makeView(CGRectMake(0, 0, 100, 100), 2);
    root->addSubview(back);
    root->addSubview(front);

    // Both views cover the same square, and each row makes at most one change to the front one.
    // Tag 1 therefore means the touch fell through to the back view.
    struct Case {
        const char* name;
        std::function<void()> change;
        long long expectedTag;
    } cases[] = {
        { "front view wins", [] {}, 2 },
        { "hidden", [&] { front->setHidden(true); }, 1 },
        { "alpha 0", [&] { front->setAlpha(0); }, 1 },
        { "alpha just under 0.01", [&] { front->setAlpha(0.009); }, 1 },
        { "alpha 0.01 still counts", [&] { front->setAlpha(0.01); }, 2 },
        { "user interaction off", [&] { front->userInteractionEnabled = false; }, 1 },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The rows share one front view. Without this reset the hidden state of one row would
        // carry over and decide the rows after it.
        front->setHidden(false);
        front->setAlpha(1);
        front->userInteractionEnabled = true;
        row.change();
        auto hit = root->hitTest(CGPointMake(50, 50), nullptr);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->tag, row.expectedTag);
    }

    // An interaction-less parent hides its whole tree from touches.
    auto inert = makeView(CGRectMake(0, 200, 100, 100), 3);
    auto child = makeView(CGRectMake(0, 0, 50, 50), 4);
    inert->addSubview(child);
    root->addSubview(inert);
    inert->userInteractionEnabled = false;
    // The point is (10, 10) inside the inert view and lies in its child too, yet neither answers.
    // The search falls back to the root, which contains the point itself.
    EXPECT_EQ(root->hitTest(CGPointMake(10, 210), nullptr), root);

    // A subview sticking out of its parent is not reached outside the parent, clipping or not.
    auto parent = makeView(CGRectMake(200, 0, 50, 50), 5);
    // In root coordinates the parent covers x from 200 to 250 and this view from 240 to 290. So
    // 245 lies in both and finds tag 6, while 260 lies only in the part that sticks out.
    auto overhang = makeView(CGRectMake(40, 0, 50, 50), 6);
    parent->addSubview(overhang);
    root->addSubview(parent);
    EXPECT_EQ(root->hitTest(CGPointMake(245, 10), nullptr)->tag, 6);
    EXPECT_EQ(root->hitTest(CGPointMake(260, 10), nullptr), root);
    parent->setClipsToBounds(true);
    EXPECT_EQ(root->hitTest(CGPointMake(260, 10), nullptr), root);

    // A point outside the root's 320 points of width finds no view, not even the root.
    EXPECT_EQ(root->hitTest(CGPointMake(400, 10), nullptr), nullptr);
}

TEST(UIView, HitTestingHonoursPointInsideOverridesAndTransforms)
{
    auto root = makeView(CGRectMake(0, 0, 320, 480));
    auto round = std::make_shared<RoundView>();
    round->initWithFrame(CGRectMake(0, 0, 100, 100));
    round->tag = 7;
    root->addSubview(round);
    EXPECT_EQ(root->hitTest(CGPointMake(50, 50), nullptr)->tag, 7);
    EXPECT_EQ(root->hitTest(CGPointMake(5, 5), nullptr), root);

    // Its frame before scaling starts at 200, so the point (185, 185) can only hit if the
    // transform is undone first: 220 + (185 - 220) / 2 = 202.5, which is 2.5 inside the view's own
    // bounds.
    auto scaled = makeView(CGRectMake(200, 200, 40, 40), 8);
    scaled->setTransform(CGAffineTransformMakeScale(2, 2));
    root->addSubview(scaled);
    // Scaled about its centre (220, 220), it now covers 180…260.
    EXPECT_EQ(root->hitTest(CGPointMake(185, 185), nullptr)->tag, 8);
}

TEST(UIView, SubviewOrderingOperations)
{
    auto root = makeView(CGRectZero);
    // The index in this vector stays fixed while the root's order changes: views[0] has tag 1 and
    // views[3] has tag 4 throughout.
    std::vector<Ref<UIView>> views;
    for (long long tag = 1; tag <= 4; ++tag) {
        views.push_back(makeView(CGRectZero, tag));
        root->addSubview(views.back());
    }
    EXPECT_EQ(tagsOf(*root), (std::vector<long long> { 1, 2, 3, 4 }));

    root->bringSubviewToFront(views[0]);
    EXPECT_EQ(tagsOf(*root), (std::vector<long long> { 2, 3, 4, 1 }));
    root->sendSubviewToBack(views[3]);
    EXPECT_EQ(tagsOf(*root), (std::vector<long long> { 4, 2, 3, 1 }));
    root->insertSubview(makeView(CGRectZero, 5), 1);
    EXPECT_EQ(tagsOf(*root), (std::vector<long long> { 4, 5, 2, 3, 1 }));
    // An index past the end is accepted and puts the view last.
    root->insertSubview(makeView(CGRectZero, 6), 99);
    EXPECT_EQ(tagsOf(*root), (std::vector<long long> { 4, 5, 2, 3, 1, 6 }));
    // The moved view leaves its old place before the new one is counted. Tag 3 sits at index 3 at
    // first and at 2 once tag 4 is out, so tag 4 belongs at index 3. An index taken too early
    // would put it one place too far.
    root->insertSubviewAboveSubview(views[3], views[2]);
    EXPECT_EQ(tagsOf(*root), (std::vector<long long> { 5, 2, 3, 4, 1, 6 }));
    root->insertSubviewBelowSubview(views[0], views[1]);
    EXPECT_EQ(tagsOf(*root), (std::vector<long long> { 5, 1, 2, 3, 4, 6 }));
    // Only the two ends change places, tags 5 and 6; the four views between them keep theirs.
    root->exchangeSubviewAtIndex(0, 5);
    EXPECT_EQ(tagsOf(*root), (std::vector<long long> { 6, 1, 2, 3, 4, 5 }));
    // Adding a view that is already a child moves it to the front and does not list it twice.
    root->addSubview(views[0]);
    EXPECT_EQ(tagsOf(*root), (std::vector<long long> { 6, 2, 3, 4, 5, 1 }));
    views[1]->removeFromSuperview();
    EXPECT_EQ(tagsOf(*root), (std::vector<long long> { 6, 3, 4, 5, 1 }));
    EXPECT_EQ(views[1]->superview(), nullptr);

    // The layers follow the views' order, around a layer added by hand.
    auto extra = CALayer::layer();
    root->layer()->insertSublayer(extra, 0);
    root->bringSubviewToFront(views[2]);
    auto& sublayers = root->layer()->sublayers();
    // Five views and the extra layer make six. The loop below reads up to index 5, so a wrong size
    // has to stop the test here.
    ASSERT_EQ(sublayers.size(), 6u);
    EXPECT_EQ(sublayers.front(), extra);
    EXPECT_EQ(sublayers.back(), views[2]->layer());
    // The extra layer holds index 0, so the layer of subview i is found at i + 1.
    for (size_t i = 0; i < root->subviews().size(); ++i)
        EXPECT_EQ(sublayers[i + 1], root->subviews()[i]->layer());

    // A view cannot be put inside itself or its own subtree.
    views[2]->addSubview(root);
    // The refused call has to leave both sides as they were: the root gains no parent and the
    // would-be parent gains no child. Accepting it would close a loop, since views[2] is a child
    // of the root.
    EXPECT_EQ(root->superview(), nullptr);
    EXPECT_TRUE(views[2]->subviews().empty());
}

TEST(UIView, MovingAViewCallsTheHooksInOrder)
{
    std::vector<std::string> log;
    auto makeRecording = [&](const char* name) {
        auto view = std::make_shared<RecordingView>();
        view->log = &log;
        view->name = name;
        return view;
    };
    auto first = makeRecording("first");
    auto second = makeRecording("second");
    auto child = makeRecording("child");
    first->addSubview(child);
    // A direct move is one step for the child: it hears of the new parent before the old parent
    // hears that it leaves, and it is never told of nil in between.
    second->addSubview(child);
    // On a plain removal the order turns round: the parent is told first, and then the child with
    // nil.
    child->removeFromSuperview();
    EXPECT_EQ(log,
        (std::vector<std::string> {
            "child willMoveToSuperview",
            "child didMoveToSuperview",
            "first didAddSubview",
            "child willMoveToSuperview",
            "first willRemoveSubview",
            "child didMoveToSuperview",
            "second didAddSubview",
            "second willRemoveSubview",
            "child willMoveToSuperview(nil)",
            "child didMoveToSuperview",
        }));
}

TEST(UIView, ViewWithTagSearchesDepthFirstSelfFirst)
{
    auto root = makeView(CGRectZero, 1);
    auto a = makeView(CGRectZero, 2);
    auto aChild = makeView(CGRectZero, 3);
    auto b = makeView(CGRectZero, 3);
    // This tag does not fit in 32 bits, so it is found only if the whole long long is stored and
    // compared.
    auto big = makeView(CGRectZero, 201512091811LL);
    root->addSubview(a);
    a->addSubview(aChild);
    root->addSubview(b);
    b->addSubview(big);

    EXPECT_EQ(root->viewWithTag(1), root);
    // Two views have tag 3. The one nested under the first child wins over the second child,
    // although that one is closer to the root, because a subtree is searched to its end before the
    // next sibling.
    EXPECT_EQ(root->viewWithTag(3), aChild);
    EXPECT_EQ(root->viewWithTag(201512091811LL), big);
    EXPECT_EQ(root->viewWithTag(99), nullptr);
    // The search goes down only. Tag 2 belongs to a sibling of b, so b does not find it.
    EXPECT_EQ(b->viewWithTag(2), nullptr);
}

TEST(UIView, ConvertsPointsAndRectsThroughTheTree)
{
    auto root = makeView(CGRectMake(0, 0, 320, 480));
    auto panel = makeView(CGRectMake(10, 20, 200, 200));
    auto inner = makeView(CGRectMake(5, 5, 50, 50));
    root->addSubview(panel);
    panel->addSubview(inner);
    auto other = makeView(CGRectMake(100, 100, 50, 50));
    root->addSubview(other);

    // Each step up adds the origin of the view's frame: 1 + 5 + 10 = 16 and 2 + 5 + 20 = 27.
    EXPECT_EQ(inner->convertPointToView(CGPointMake(1, 2), root), CGPointMake(16, 27));
    // A null view means the top of the tree. No window is involved here, so the result equals the
    // one for the root.
    EXPECT_EQ(inner->convertPointToView(CGPointMake(1, 2), nullptr), CGPointMake(16, 27));
    EXPECT_EQ(inner->convertPointFromView(CGPointMake(16, 27), nullptr), CGPointMake(1, 2));
    // The two views meet only at the root. The inner origin is (15, 25) there, and taking off the
    // other view's (100, 100) leaves (-85, -75).
    EXPECT_EQ(inner->convertPointToView(CGPointMake(0, 0), other), CGPointMake(-85, -75));
    EXPECT_EQ(other->convertRectFromView(CGRectMake(0, 0, 10, 10), inner), CGRectMake(-85, -75, 10, 10));

    // A scrolled parent (bounds origin moved) shifts its subviews the other way.
    panel->setBounds(CGRectMake(0, 30, 200, 200));
    // The vertical sum is 5 - 30 + 20 = -5; the horizontal one is unaffected at 5 + 10 = 15.
    EXPECT_EQ(inner->convertPointToView(CGPointZero, root), CGPointMake(15, -5));

    // A scaled view doubles distances about its centre.
    panel->setBounds(CGRectMake(0, 0, 200, 200));
    panel->setTransform(CGAffineTransformMakeScale(2, 2));
    EXPECT_EQ(panel->convertPointToView(CGPointMake(100, 100), root), CGPointMake(110, 120));
    // The panel's centre is (110, 120) in the root. Its corner lies 100 away on both axes, which
    // doubles to 200: 110 - 200 = -90 and 120 - 200 = -80.
    EXPECT_EQ(panel->convertPointToView(CGPointMake(0, 0), root), CGPointMake(-90, -80));
    EXPECT_EQ(panel->convertRectToView(CGRectMake(0, 0, 10, 10), root), CGRectMake(-90, -80, 20, 20));
}

TEST(UIView, LayoutRunsOnlyWhenAskedAndResizesAutoresizingSubviews)
{
    std::vector<std::string> log;
    auto parent = std::make_shared<RecordingView>();
    parent->log = &log;
    parent->name = "parent";
    parent->initWithFrame(CGRectMake(0, 0, 100, 100));
    auto child = std::make_shared<RecordingView>();
    child->log = &log;
    child->name = "child";
    child->initWithFrame(CGRectMake(10, 10, 80, 20));
    // With these flags extra width goes to the child's own width and extra height to the gap above
    // it. The left edge and the child's height stay fixed.
    child->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleTopMargin;
    parent->addSubview(child);
    EXPECT_TRUE(log.empty() || log.back() == "parent didAddSubview");
    // Adding the child has already written hook lines. They are dropped so that the comparisons
    // below see layout passes alone.
    log.clear();

    parent->layoutIfNeeded();
    EXPECT_EQ(log, (std::vector<std::string> { "parent layoutSubviews", "child layoutSubviews" }));
    log.clear();
    parent->layoutIfNeeded();
    // The first pass used up the request for layout, so a second call finds nothing to do.
    EXPECT_TRUE(log.empty());

    parent->setFrame(CGRectMake(0, 0, 200, 150));
    // The parent grew by 100 by 50, so the width goes from 80 to 180 and the top from 10 to 60.
    // This happens within setFrame; only the call to layoutSubviews waits until layout is asked
    // for.
    EXPECT_EQ(child->frame(), CGRectMake(10, 60, 180, 20));
    EXPECT_TRUE(log.empty());
    parent->layoutIfNeeded();
    EXPECT_EQ(log, (std::vector<std::string> { "parent layoutSubviews", "child layoutSubviews" }));
    log.clear();

    // Moving without resizing needs no layout.
    parent->setCenter(CGPointMake(300, 300));
    parent->layoutIfNeeded();
    EXPECT_TRUE(log.empty());
}

TEST(UIView, TouchesTravelUpTheResponderChainToTheController)
{
    std::vector<std::string> log;
    auto controller = std::make_shared<Controller>();
    controller->log = &log;
    auto root = makeView(CGRectMake(0, 0, 100, 100));
    root->setViewDelegate(controller);
    auto middle = makeView(CGRectMake(0, 0, 50, 50));
    auto leaf = makeView(CGRectMake(0, 0, 10, 10));
    root->addSubview(middle);
    middle->addSubview(leaf);

    EXPECT_TRUE(leaf->isKindOfClass("UIResponder"));
    EXPECT_EQ(leaf->nextResponder(), middle);
    EXPECT_EQ(root->nextResponder(), controller);
    // None of the three plain views handles the touch, so it climbs from leaf to middle to root
    // and then to the delegate, which writes exactly one line.
    leaf->touchesBegan({ std::make_shared<UITouch>() }, nullptr);
    EXPECT_EQ(log, (std::vector<std::string> { "controller touchesBegan" }));

    // This drops the only strong reference. The root does not keep its delegate alive, and its
    // chain then ends in null instead of a dead object.
    controller.reset();
    EXPECT_EQ(root->nextResponder(), nullptr);
}

TEST(UIView, TouchLocationsAreReadInAnyView)
{
    auto root = makeView(CGRectMake(0, 0, 320, 480));
    auto panel = makeView(CGRectMake(10, 20, 100, 100));
    root->addSubview(panel);
    auto touch = std::make_shared<UITouch>();
    // Set twice on purpose: the second call turns the first location into the previous one. In the
    // panel they read as 30 - 10 = 20 and 15 - 10 = 5 across.
    touch->setLocationInWindow(CGPointMake(15, 25));
    touch->setLocationInWindow(CGPointMake(30, 40));
    EXPECT_EQ(touch->locationInView(panel), CGPointMake(20, 20));
    EXPECT_EQ(touch->previousLocationInView(panel), CGPointMake(5, 5));
    EXPECT_EQ(touch->locationInView(nullptr), CGPointMake(30, 40));
}

TEST(UIView, EndEditingAndRemovalResignTheFirstResponderInTheTree)
{
    auto root = makeView(CGRectZero);
    auto field = std::make_shared<Field>();
    root->addSubview(field);
    auto outside = std::make_shared<Field>();

    EXPECT_FALSE(root->becomeFirstResponder());
    ASSERT_TRUE(field->becomeFirstResponder());
    // This view is not in the root's tree and holds no focus, so the call reports false and leaves
    // the field's focus alone.
    EXPECT_FALSE(outside->endEditing(true));
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_TRUE(root->endEditing(true));
    EXPECT_FALSE(field->isFirstResponder());

    field->becomeFirstResponder();
    // There is one first responder at a time, so a second view taking it makes the first one lose
    // it.
    ASSERT_TRUE(outside->becomeFirstResponder());
    EXPECT_FALSE(field->isFirstResponder());
    root->addSubview(outside);
    // The current first responder is shared by the whole program. Removal has to clear it, or a
    // view no longer in the tree would go on holding the focus.
    outside->removeFromSuperview();
    EXPECT_EQ(UIResponder::currentFirstResponder(), nullptr);
}

namespace {

class CountingDrawView : public UIView {
    TULO_OBJECT(CountingDrawView, UIView)
public:
    void drawRect(const CGRect&) override { ++passes; }
    int passes { 0 };
};

}

TEST(UIView, SetNeedsDisplayDrawsOnceAtTheEndOfTheTurn)
{
    auto view = std::make_shared<CountingDrawView>();
    view->setNeedsDisplay();
    view->setNeedsDisplay();
    EXPECT_EQ(view->passes, 0) << "nothing is drawn inside the turn";
    NSRunLoop::mainRunLoop().runOnce();
    // Two requests within one turn make a single pass.
    EXPECT_EQ(view->passes, 1);

    // A pass asked for directly first leaves nothing for the end of the turn.
    view->setNeedsDisplay();
    view->displayIfNeeded();
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(view->passes, 2);

    // A view gone before the end of the turn is not drawn.
    auto gone = std::make_shared<CountingDrawView>();
    gone->setNeedsDisplay();
    gone.reset();
    // Nothing is compared here. The step holds if the turn runs through although the view that
    // asked no longer exists.
    NSRunLoop::mainRunLoop().runOnce();
}

namespace {

// Records its passes in a shared list; its drawing may ask another view for a pass.
class OrderedDrawView : public UIView {
    TULO_OBJECT(OrderedDrawView, UIView)
public:
    void drawRect(const CGRect&) override
    {
        // The name is written before the other view is asked, so the list shows the order of the
        // passes themselves. The weak reference is empty for most views, and then nobody is asked.
        log->push_back(name);
        if (auto other = asksWhenDrawn.lock())
            other->setNeedsDisplay();
    }
    std::vector<std::string>* log { nullptr };
    std::string name;
    WeakRef<UIView> asksWhenDrawn;
};

}

TEST(UIView, ViewsAskingInOneTurnAreDrawnAtItsEndInTheOrderTheyAsked)
{
    std::vector<std::string> log;
    auto make = [&](const char* name) {
        auto view = std::make_shared<OrderedDrawView>();
        view->log = &log;
        view->name = name;
        return view;
    };
    auto first = make("first");
    auto second = make("second");
    auto third = make("third");
    auto late = make("late");
    second->asksWhenDrawn = late;
    third->setNeedsDisplay();
    first->setNeedsDisplay();
    second->setNeedsDisplay();
    // A second request does not move the view: it keeps the place of its first one, ahead of the
    // others, and is still drawn once.
    third->setNeedsDisplay();
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(log, (std::vector<std::string> { "third", "first", "second", "late" }))
        << "one pass each; a view asked for by a drawing is drawn after the views that asked before it";

    // A view asking again after its pass is drawn again; one drawn directly is not drawn twice.
    log.clear();
    first->setNeedsDisplay();
    third->setNeedsDisplay();
    // The direct pass writes its line at once, which is why third comes before first although
    // first asked earlier.
    third->displayIfNeeded();
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(log, (std::vector<std::string> { "third", "first" }));

    // Passes dropped with the queue's blocks do not keep later asks from being drawn.
    log.clear();
    auto dropped = make("dropped");
    dropped->setNeedsDisplay();
    NSRunLoop::mainRunLoop().resetForTesting();
    // If the dropped pass left a mark that drawing was already scheduled, this request would
    // schedule nothing and the log would stay empty.
    first->setNeedsDisplay();
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(log, (std::vector<std::string> { "first" }));
}

namespace {

// Tells each move of its tree to a window and each layout; one of them takes its last sibling out as it arrives.
class WalkedView final : public UIView {
public:
    void willMoveToWindow(const Ref<UIWindow>& window) override
    {
        UIView::willMoveToWindow(window);
        log->push_back("will " + std::to_string(tag));
    }
    void didMoveToWindow() override
    {
        UIView::didMoveToWindow();
        log->push_back("did " + std::to_string(tag));
        auto parent = superview();
        // The window check limits the removal to arrival, as the hook also tells of leaving a
        // window. The parent has at least this view as a child, so back() has something to return.
        if (removesLastSibling && parent && window())
            parent->subviews().back()->removeFromSuperview();
    }
    void layoutSubviews() override
    {
        UIView::layoutSubviews();
        log->push_back("layout " + std::to_string(tag));
    }
    std::vector<std::string>* log { nullptr };
    bool removesLastSibling { false };
};

}

TEST(UIView, TreeWalksReachEverySubviewInOrderFewOrMany)
{
    for (int count : { 3, 8, 9, 20 }) {
        SCOPED_TRACE(count);
        for (bool changesOnTheWay : { false, true }) {
            std::vector<std::string> log;
            auto parent = makeView(CGRectMake(0, 0, 100, 100));
            for (int index = 1; index <= count; ++index) {
                auto child = std::make_shared<WalkedView>();
                child->initWithFrame(CGRectMake(0, 0, 10, 10));
                child->tag = index;
                child->log = &log;
                // Only the first child removes a sibling. With three or more children the last is
                // never the first itself, so the walk loses a view it has not reached yet.
                child->removesLastSibling = changesOnTheWay && index == 1;
                parent->addSubview(child);
            }
            auto window = std::make_shared<UIWindow>();
            window->initWithFrame(CGRectMake(0, 0, 100, 100));
            window->addSubview(parent);
            parent->layoutIfNeeded();

            // The walks hold the subviews they started with, so a change on the way breaks none; the layout that
            // follows meets only those left.
            int left = count - (changesOnTheWay ? 1 : 0);
            std::vector<std::string> moves;
            std::vector<std::string> layouts;
            for (auto& line : log)
                (line.starts_with("layout ") ? layouts : moves).push_back(line);
            std::vector<std::string> expectedLayouts;
            for (int index = 1; index <= left; ++index)
                expectedLayouts.push_back("layout " + std::to_string(index));
            EXPECT_EQ(layouts, expectedLayouts);
            // The full list of moves is compared for the undisturbed tree only. When a sibling is
            // taken out midway, the layouts and the final tree are checked instead.
            if (!changesOnTheWay) {
                std::vector<std::string> expectedMoves;
                // The whole tree hears "will" before any view hears "did": for three children,
                // will 1, will 2, will 3, did 1, did 2, did 3.
                for (const char* step : { "will ", "did " }) {
                    for (int index = 1; index <= count; ++index)
                        expectedMoves.push_back(step + std::to_string(index));
                }
                EXPECT_EQ(moves, expectedMoves);
            }
            for (auto& subview : parent->subviews())
                EXPECT_EQ(subview->window(), window);
            EXPECT_EQ(parent->subviews().size(), static_cast<size_t>(left));
            // The children all have the same frame, so the point lies in each of them and the last
            // one left has to win.
            EXPECT_EQ(parent->hitTest(CGPointMake(5, 5), nullptr), parent->subviews().back()) << "the topmost";
        }
    }
}
