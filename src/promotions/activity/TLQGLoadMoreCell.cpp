/*
 * Builds and drives a paging footer whose state number decides its text, its spinner and whether a
 * tap does something. A tap in state 2 goes to the weakly held delegate, through its interface or
 * by method name, and then moves the cell to state 1. Layout separately picks the text colour from
 * whatever lies under the cell. The registered methods offer the same operations by name and turn
 * loosely typed arguments into typed ones first.
 */
#include "src/promotions/activity/TLQGLoadMoreCell.h"

#include "src/ui/base/MBProfressHUD_SubLoadingView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITapGestureRecognizer.h"

TULO_REGISTER_CLASS(TLQGLoadMoreCell,
    TULO_METHOD("initWithStyle:reuseIdentifier:",
        [](TLQGLoadMoreCell& self, const Values& arguments) {
            // A missing or non-string identifier ends up as an empty string, because
            // get<std::string> would throw on another JSON type.
            auto identifier = arguments.size() > 1 ? arguments[1].jsonOr(Json()) : Json();
            self.initWithStyle(
                UITableViewCellStyle::Default, identifier.is_string() ? identifier.get<std::string>() : "");
            return Value();
        }),
    TULO_METHOD("setCellState:",
        [](TLQGLoadMoreCell& self, const Values& arguments) {
            // A missing or non-numeric state counts as 0, which stops the spinner and leaves the
            // text alone.
            auto state = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
            self.setCellState(
                state.is_number() ? static_cast<unsigned long long>(JsonNumber::integerOr<long long>(state, 0LL)) : 0);
            return Value();
        }),
    TULO_METHOD("setDelegate:",
        [](TLQGLoadMoreCell& self, const Values& arguments) {
            self.delegate = arguments.empty() ? nullptr : arguments[0].object();
            return Value();
        }),
    TULO_METHOD("cellState", [](TLQGLoadMoreCell& self, const Values&) { return Value(Json(self.cellState())); }))

void TLQGLoadMoreCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto background = std::make_shared<UIView>();
    background->initWithFrame(CGRectZero);
    setBackgroundView(background);
    auto text = textLabel();
    text->setBackgroundColor(UIColor::clearColor());
    text->setFont(UIFont::systemFontOfSize(15));
    text->setTextColor(UIColor::whiteColor());
    text->setTextAlignment(NSTextAlignment::Center);
    auto size = frame().size;
    mbHudLoadingV_ = std::make_shared<MBProfressHUD_SubLoadingView>();
    mbHudLoadingV_->initWithFrame(CGRectMake(0, 0, 20, 20));
    // The spinner sits left of the centred words: in a cell 320 points wide its centre is at x =
    // 160 - 45 = 115.
    mbHudLoadingV_->setCenter(CGPointMake(size.width * 0.5 - 45, size.height * 0.5));
    mbHudLoadingV_->stopAnimation();
    contentView()->addSubview(mbHudLoadingV_);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLQGLoadMoreCell>(), &TLQGLoadMoreCell::tapped);
    addGestureRecognizer(tap);
}

// States 0 to 3 use the spinner that initWithStyle creates, so that has to run first. The number
// is stored whatever its value, and tapped() reads it later.
void TLQGLoadMoreCell::setCellState(unsigned long long state)
{
    _cellState = state;
    if (state == 1) {
        textLabel()->setText("加载中...");
        mbHudLoadingV_->startAnimation();
    } else if (state == 2) {
        textLabel()->setText("加载更多...");
        mbHudLoadingV_->stopAnimation();
    } else if (state == 0 || state == 3) {
        mbHudLoadingV_->stopAnimation();
    }
}

void TLQGLoadMoreCell::setSelected(bool selected, bool animated) { UITableViewCell::setSelected(selected, animated); }

void TLQGLoadMoreCell::layoutSubviews()
{
    UITableViewCell::layoutSubviews();
    // The white words are made for the activity pages' dark and coloured grounds and their pictures; where the list
    // lies on a pale opaque ground with no picture behind it they would be unreadable, so there they take the store's
    // grey. The ground is what is drawn under the cell, going outwards: a view laid earlier under the whole of the
    // branch holding the cell (a page's coloured backdrop under its clear list), else the branch's container's own
    // opaque background.
    Ref<UIColor> ground;
    // Set when the search meets a picture. That ends the climb, because the brightness of a
    // picture cannot be read from one colour.
    bool isPicture = false;
    // A pattern colour is a picture; a translucent one lets what lies under it show.
    auto take = [&](const Ref<UIColor>& colour) {
        isPicture = colour && colour->patternImage();
        if (colour && !isPicture && colour->alpha() >= 0.99)
            ground = colour;
    };
    // The child of the current ancestor that contains this cell. It moves up one level with each
    // round, so the siblings compared with it share its coordinate space.
    const UIView* branch = this;
    for (auto above = superview(); above && !ground && !isPicture; branch = above.get(), above = above->superview()) {
        for (auto& sibling : above->subviews()) {
            // Subviews are drawn in list order, so those after the branch lie above it and cannot
            // be its ground.
            if (sibling.get() == branch || isPicture)
                break;
            if (sibling->isHidden())
                continue;
            auto* picture = dynamic_cast<UIImageView*>(sibling.get());
            isPicture = picture && picture->image();
            // A sibling that covers just part of the branch is no ground for the whole cell. Among
            // those that cover it, a later opaque one replaces an earlier one, as it does on
            // screen.
            if (!isPicture && CGRectContainsRect(sibling->frame(), branch->frame()))
                take(sibling->backgroundColor());
        }
        if (!ground && !isPicture)
            take(above->backgroundColor());
    }
    // Weighted brightness from 0 to 1: white gives 1 and turns the words grey, pure red gives
    // 0.299 and keeps them white. With no ground found they stay white too.
    bool isPale = ground && 0.299 * ground->red() + 0.587 * ground->green() + 0.114 * ground->blue() > 0.6;
    textLabel()->setTextColor(
        isPale ? UIColor::colorWithRed(153 / 255.0, 153 / 255.0, 153 / 255.0, 1) : UIColor::whiteColor());
}

void TLQGLoadMoreCell::tapped(UIGestureRecognizer&)
{
    // Other states ignore taps, so a page that is already loading is not asked for twice.
    if (_cellState != 2)
        return;
    auto owner = delegate.lock();
    if (!owner)
        return;
    // Loading may make the owner drop this row, so the cell keeps itself alive until the state
    // change below.
    auto protectedSelf = self<TLQGLoadMoreCell>();
    if (auto list = std::dynamic_pointer_cast<TLQGLoadMoreCellDelegate>(owner))
        list->loadMore();
    else if (owner->respondsToSelector("loadMore"))
        owner->performSelector("loadMore", {});
    else
        return;
    // Reached when one of the two calls was made; a delegate that answers neither leaves the retry
    // text in place.
    setCellState(1);
}
