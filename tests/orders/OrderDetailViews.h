#pragma once

#include "src/ui/base/TLFTableViewCell.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UIWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace OrderDetailViews {

template <class Cell> Ref<Cell> makeCell(double height = 90)
{
    auto cell = std::make_shared<Cell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "row");
    cell->setFrame(CGRectMake(0, 0, 320, height));
    cell->layoutIfNeeded();
    return cell;
}

// A visible key window of the screen's size holding the view, so that taps go through hit testing.
inline Ref<UIWindow> windowHolding(const Ref<UIView>& view)
{
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(CGRectMake(0, 0, 320, 568));
    window->makeKeyAndVisible();
    window->addSubview(view);
    window->layoutIfNeeded();
    return window;
}

// Every text the view's tree shows, in tree order.
inline std::vector<std::string> textsOf(const Ref<UIView>& view)
{
    std::vector<std::string> texts;
    std::vector<Ref<UIView>> pending { view };
    std::function<void(const Ref<UIView>&)> visit = [&](const Ref<UIView>& each) {
        if (each->isHidden())
            return;
        if (auto text = UIDriver::textOf(each); !text.empty())
            texts.push_back(text);
        for (auto& subview : each->subviews())
            visit(subview);
    };
    visit(view);
    return texts;
}

}
