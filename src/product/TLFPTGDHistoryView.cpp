/*
 * Slides a panel of browsed products in from the right over a dimmed screen. init attaches the
 * view to a window and builds the panel out of sight; show, called after it, loads the rows into
 * mayData, reloads the table and moves the panel in. The table callbacks read mayData through
 * modelAt. A tap on the dimmed part or on a row ends in disMiss, which moves the panel out and
 * then takes the view off its parent.
 */
#include "src/product/TLFPTGDHistoryView.h"

#include "src/foundation/TLSqlite.h"
#include "src/product/TLFPTGDHistoryCell.h"
#include "src/product/TLMPTGDHistoryModel.h"
#include "src/shell/TPTabBarManager.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/base/ScreenCover.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFPTGDHistoryView)

namespace {

constexpr double historySlideSeconds = 0.3;
constexpr long long historyRowLimit = 20;
constexpr const char* historyCellIdentifier = "TLFPTGDHistoryCell";

}

void TLFPTGDHistoryView::init()
{
    double w = ControlStyle::screenWidth();
    double h = ControlStyle::screenHeight();
    initWithFrame(CGRectMake(0, 0, w, h));
    setBackgroundColor(UIColor::colorWithWhite(0, 0.7));
    auto application = UIApplication::sharedApplication();
    auto window = application->keyWindow();
    // Without a key window the first window serves instead. If there is none at all, the view is
    // still built but attached to nothing.
    if (!window) {
        auto windows = application->windows();
        if (!windows.empty())
            window = windows.front();
    }
    if (window) {
        window->addSubview(self<TLFPTGDHistoryView>());
        ScreenCover::removesWith(nullptr, self<UIView>());
    }

    // The control covers only the strip left of the panel, so touches on the panel do not dismiss
    // it. It is clear itself; the dimming comes from this view's background.
    auto dimmed = std::make_shared<UIControl>();
    dimmed->initWithFrame(CGRectMake(0, 0, w - panelWidth, h));
    dimmed->setBackgroundColor(UIColor::clearColor());
    dimmed->addTarget(self<TLFPTGDHistoryView>(), &TLFPTGDHistoryView::disMissClick, UIControlEvents::TouchUpInside);
    addSubview(dimmed);

    auto panel = viewBackground();
    addSubview(panel);
    panel->addSubview(TLBLabel::getWithFrame(CGRectMake(0, 20, panelWidth, 44), "我的足迹",
        ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(13), NSTextAlignment::Center));
    panel->addSubview(tabHistory());
}

Ref<TLBView> TLFPTGDHistoryView::viewBackground()
{
    if (!_viewBackground) {
        // Starts exactly at the right screen edge, out of sight. show and disMiss change only its
        // x.
        _viewBackground = TLBView::getWithFrame(
            CGRectMake(ControlStyle::screenWidth(), 0, panelWidth, ControlStyle::screenHeight()));
        _viewBackground->setBackgroundColor(UIColor::whiteColor());
    }
    return _viewBackground;
}

Ref<TLBTableView> TLFPTGDHistoryView::tabHistory()
{
    if (!_tabHistory) {
        // Begins at 64, the bottom of the title label: 20 + 44.
        _tabHistory = TLBTableView::getWithFrame(
            CGRectMake(0, 64, panelWidth, ControlStyle::screenHeight() - 64), self(), UITableViewStyle::Plain);
        _tabHistory->setBackgroundColor(UIColor::clearColor());
        _tabHistory->showsVerticalScrollIndicator = true;
    }
    return _tabHistory;
}

void TLFPTGDHistoryView::show()
{
    // Cleared first, so showing the view again does not list the rows twice. A query without a
    // result, or one that is no array, leaves the list empty.
    mayData.clear();
    if (auto rows = TLSqlite::selectHistoryDescLimitFromIndex(0, historyRowLimit); rows && rows->is_array()) {
        for (const auto& row : *rows) {
            auto model = std::make_shared<TLMPTGDHistoryModel>();
            model->toSelf(row);
            mayData.push_back(model);
        }
    }
    // Comes after the filling, because the reload asks for the row count and the models in
    // mayData.
    tabHistory()->reloadData();
    auto panel = viewBackground();
    UIView::animateWithDuration(historySlideSeconds, [panel] {
        auto frame = panel->frame();
        frame.origin.x = ControlStyle::screenWidth() - panelWidth;
        panel->setFrame(frame);
    });
}

void TLFPTGDHistoryView::disMiss()
{
    auto panel = viewBackground();
    // The animation holds the panel but refers to this view weakly; if the view is gone by then,
    // fading and removal are skipped.
    auto weakSelf = this->weakSelf<TLFPTGDHistoryView>();
    UIView::animateWithDuration(
        historySlideSeconds,
        [panel, weakSelf] {
            auto frame = panel->frame();
            frame.origin.x = ControlStyle::screenWidth();
            panel->setFrame(frame);
            if (auto strongSelf = weakSelf.lock())
                strongSelf->setAlpha(0);
        },
        [weakSelf](bool) {
            // Removal waits for the end of the slide, as the panel would otherwise vanish at once.
            if (auto strongSelf = weakSelf.lock())
                strongSelf->removeFromSuperview();
        });
}

void TLFPTGDHistoryView::disMissClick(UIControl&) { disMiss(); }

// Rows outside the list give null: with 20 models, row 19 is the last one accepted. The callers
// cope with null, as the cell then empties itself and a selection opens no page.
Ref<TLMPTGDHistoryModel> TLFPTGDHistoryView::modelAt(long row) const
{
    if (row < 0 || static_cast<size_t>(row) >= mayData.size())
        return nullptr;
    return mayData[static_cast<size_t>(row)];
}

long TLFPTGDHistoryView::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(mayData.size());
}

Ref<UITableViewCell> TLFPTGDHistoryView::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLFPTGDHistoryCell>(
        tableView.dequeueReusableCellWithIdentifier(historyCellIdentifier));
    // No cell class is registered with the table here, so an empty reuse queue gives null and the
    // cell is made by hand.
    if (!cell) {
        cell = std::make_shared<TLFPTGDHistoryCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, historyCellIdentifier);
    }
    cell->setModelHistory(modelAt(indexPath.row()));
    return cell;
}

std::optional<CGFloat> TLFPTGDHistoryView::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return TLFPTGDHistoryCell::getCellheight();
}

void TLFPTGDHistoryView::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Holds the view until the method ends, since opening a page could release it before disMiss
    // is called.
    auto protectedSelf = self<TLFPTGDHistoryView>();
    if (auto model = modelAt(indexPath.row())) {
        // Opens the page on the current navigation controller while the panel still covers it; the
        // panel then slides away. A row without a model just closes the panel.
        GoodsPage::open(
            TPTabBarManager::share()->curNavController(), { .goodsNo = model->GOODSID, .skuId = model->SKUID });
    }
    disMiss();
}
