/*
 * Drives a load-more row through its states: setCellState picks the text and runs or stops the
 * spinner, and tapped reads the stored state to decide whether to ask the delegate for more. The
 * registered methods let a caller that knows the class by name alone do the same, with arguments
 * of the wrong kind turned into defaults. initWithStyle must run first, as it makes the spinner
 * setCellState uses.
 */
#include "src/promotions/channel/TLQGLoadMoreCell.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLQGLoadMoreCell,
    TULO_METHOD("initWithStyle:reuseIdentifier:",
        [](TLQGLoadMoreCell& self, const Values& arguments) {
            auto* identifier = arguments.size() > 1 ? arguments[1].json() : nullptr;
            // The style argument is ignored and the row keeps the default style.
            self.initWithStyle(UITableViewCellStyle::Default,
                identifier && identifier->is_string() ? identifier->get<std::string>() : std::string());
            return Value();
        }),
    TULO_METHOD("setCellState:",
        [](TLQGLoadMoreCell& self, const Values& arguments) {
            auto state = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
            self.setCellState(state.is_number() ? state.get<long>() : 0);
            return Value();
        }),
    TULO_METHOD("setDelegate:", [](TLQGLoadMoreCell& self, const Values& arguments) {
        self.delegate = arguments.empty() ? nullptr : arguments[0].object();
        return Value();
    }))

void TLQGLoadMoreCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto label = textLabel();
    label->setBackgroundColor(UIColor::clearColor());
    label->setFont(UIFont::systemFontOfSize(15));
    label->setTextColor(UIColor::whiteColor());
    label->setTextAlignment(NSTextAlignment::Center);
    spinner = std::make_shared<UIActivityIndicatorView>();
    spinner->initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle::White);
    auto bounds = this->bounds();
    // Placed once from the bounds at init: in a 320 by 44 row the spinner sits at x 100, y 12,
    // left of the centred text.
    spinner->setFrame(CGRectMake(CGRectGetMidX(bounds) - 60, CGRectGetMidY(bounds) - 10, 20, 20));
    contentView()->addSubview(spinner);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLQGLoadMoreCell>(), &TLQGLoadMoreCell::tapped);
    addGestureRecognizer(tap);
}

void TLQGLoadMoreCell::setCellState(long state)
{
    _cellState = state;
    if (state == stateLoading) {
        textLabel()->setText("加载中...");
        spinner->startAnimating();
    } else if (state == stateTapToLoad) {
        textLabel()->setText("加载更多...");
        spinner->stopAnimating();
    } else {
        spinner->stopAnimating();
    }
}

void TLQGLoadMoreCell::tapped(UIGestureRecognizer&)
{
    // Taps while loading end here, so one page is not asked for twice.
    if (_cellState != stateTapToLoad)
        return;
    auto listener = delegate.lock();
    if (!listener)
        return;
    // The delegate may drop this row during loadMore, and setCellState still follows.
    auto protectedSelf = self<TLQGLoadMoreCell>();
    if (listener->respondsToSelector("loadMore"))
        listener->performSelector("loadMore", {});
    setCellState(stateLoading);
}
