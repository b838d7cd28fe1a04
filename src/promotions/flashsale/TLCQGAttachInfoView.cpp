/*
 * Shows a goods record's details as tabbed web pages built from one server reply. The factory
 * stores the record, lays out the tabs and the button and sends the request; the reply lands in
 * dictWebData, from which makePage fills a page. _tabs holds the pages, the one on top and the
 * selected button, and loading, clearing and tab taps all work on that shared state. A change of
 * SKU empties it before asking again. Button taps and pull-downs leave through two blocks set from
 * outside.
 */
#include "src/promotions/flashsale/TLCQGAttachInfoView.h"

#include "src/network/SBRequest.h"
#include "src/promotions/flashsale/TLCQGBaseWebView.h"
#include "src/promotions/flashsale/TLMQGDetailGoodsInfoData.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCQGAttachInfoView)

namespace {

constexpr double attachBarHeight = 53;
constexpr double attachPullBackSeconds = 0.3;
// Points from the back-to-top button's bottom to the view's.
constexpr double attachBack2TopMargin = 4;

// The view lies below the navigation bar and above the bottom bar: its tabs at its top, the pages under them.
double attachViewHeight() { return ControlStyle::screenHeight() - 64 - attachBarHeight; }
// On a 568-point screen the view is 568 - 64 - 53 = 451 tall; a page gets that less the tab bar,
// so both end at the same bottom edge.
double attachPageHeight() { return attachViewHeight() - GoodsSummarySupport::tabBarHeight; }

}

Ref<TLCQGAttachInfoView> TLCQGAttachInfoView::qgAttachInfoViewWithParams(const Ref<TLMQGDetailGoodsInfoData>& goodsInfo)
{
    double height = ControlStyle::screenHeight();
    auto view = TLBView::getWithFrame<TLCQGAttachInfoView>(
        CGRectMake(0, height - attachBarHeight - 128, ControlStyle::screenWidth(), attachViewHeight()));
    // Must come before the setup, whose request reads the goods number and SKU from this record
    // and is not sent without one.
    view->modelDetailGoodsInfo = goodsInfo;
    view->setupAttachInfoView();
    return view;
}

void TLCQGAttachInfoView::setupAttachInfoView()
{
    setupTop4Menu();
    setupBack2TopButton();
    req_WebData_URL();
}

void TLCQGAttachInfoView::setupTop4Menu()
{
    double width = ControlStyle::screenWidth();
    viewTop4Menu = TLBView::getWithFrame(CGRectMake(0, 0, width, GoodsSummarySupport::tabBarHeight));
    _tabs.build(*viewTop4Menu, width, width / 4,
        TLBControlAction { self<TLCQGAttachInfoView>(), &TLCQGAttachInfoView::btnClickSelect });
    addSubview(viewTop4Menu);
}

void TLCQGAttachInfoView::setupBack2TopButton()
{
    // With a view 451 tall the button's top is 451 - 4 - 44 = 403; its right edge stays 51 - 44 =
    // 7 points from the screen's.
    btnBack2Top = TLBButton::getWithFrame(
        CGRectMake(ControlStyle::screenWidth() - 51, attachViewHeight() - attachBack2TopMargin - 44, 44, 44),
        TLBControlAction { self<TLCQGAttachInfoView>(), &TLCQGAttachInfoView::btnClickBack2Top });
    btnBack2Top->setBackgroundImage(UIImage::imageNamed("btn_UpToTop"), UIControlState::Normal);
    btnBack2Top->layer()->cornerRadius = 5;
    addSubview(btnBack2Top);
}

void TLCQGAttachInfoView::req_WebData_URL()
{
    if (!modelDetailGoodsInfo)
        return;
    Json params = { { "goodsNo", modelDetailGoodsInfo->goodsNo }, { "skuID", modelDetailGoodsInfo->skuID } };
    // Captured weakly so that a pending callback does not keep the view alive.
    WeakRef<TLCQGAttachInfoView> weakSelf = self<TLCQGAttachInfoView>();
    GoodsSummarySupport::sendSummaryRequest(requestWebData, params, self<TLCQGAttachInfoView>(),
        [weakSelf](TLBaseDataRequest& request, std::optional<Json> reply) {
            auto strongSelf = weakSelf.lock();
            // A reply of an earlier SKU arrives after its request was replaced: it is dropped.
            if (!strongSelf || strongSelf->requestWebData.get() != &request)
                return;
            if (reply)
                strongSelf->dictWebData = std::move(*reply);
            strongSelf->jiaZaiIntroduceView();
        });
}

void TLCQGAttachInfoView::req_WebData_URLWithGoodsInfoData(const Ref<TLMQGDetailGoodsInfoData>& goodsInfo)
{
    if (!goodsInfo || (modelDetailGoodsInfo && goodsInfo->skuID == modelDetailGoodsInfo->skuID))
        return;
    // The record is replaced first because req_WebData_URL reads its parameters from it.
    modelDetailGoodsInfo = goodsInfo;
    clearView();
    req_WebData_URL();
}

// Adds the page below the tabs, with this view as delegate for both loading and scrolling. It does
// not touch _tabs: jiaZaiIntroduceView stores the result itself.
Ref<UIWebView> TLCQGAttachInfoView::makePage(int index)
{
    auto page = TLCQGBaseWebView::qgBaseWebViewTarget(self<TLCQGAttachInfoView>(),
        CGRectMake(0, GoodsSummarySupport::tabBarHeight, ControlStyle::screenWidth(), attachPageHeight()));
    GoodsSummarySupport::setUpHTMLView(*page, index, dictWebData,
        std::static_pointer_cast<UIWebViewDelegate>(self<TLCQGAttachInfoView>()),
        std::static_pointer_cast<UIScrollViewDelegate>(self<TLCQGAttachInfoView>()));
    addSubview(page);
    return page;
}

void TLCQGAttachInfoView::jiaZaiIntroduceView()
{
    // A reference into the array, so the assignment below fills the slot of tab 0.
    auto& introduction = _tabs.webViews[0];
    if (introduction)
        introduction->removeFromSuperview();
    introduction = makePage(0);
    _tabs.curWebView = introduction;
    bringSubviewToFront(introduction);
    // The page just raised would otherwise cover the button.
    if (btnBack2Top)
        bringSubviewToFront(btnBack2Top);
}

// Returns to the first tab with no page built. viewTop4Menu must already exist.
void TLCQGAttachInfoView::clearView()
{
    for (auto& page : _tabs.webViews) {
        if (page)
            page->removeFromSuperview();
        page = nullptr;
    }
    _tabs.curWebView = nullptr;
    // Deselecting comes first: when the current button is already the first tab, the reverse order
    // would leave it unselected.
    if (_tabs.curTypeBtn)
        _tabs.curTypeBtn->setSelected(false);
    if (auto first = std::dynamic_pointer_cast<UIButton>(viewTop4Menu->viewWithTag(GoodsSummarySupport::firstTabTag))) {
        first->setSelected(true);
        _tabs.curTypeBtn = first;
    }
    if (auto underline = _tabs.selectView) {
        auto frame = underline->frame();
        frame.origin.x = 0;
        underline->setFrame(frame);
    }
}

void TLCQGAttachInfoView::btnClickSelect(UIControl& sender)
{
    // Keeps the view alive until the tab change ends, as the lambda holds only a bare this.
    auto protectedSelf = self<TLCQGAttachInfoView>();
    _tabs.select(sender, ControlStyle::screenWidth(), [this](int index) { return makePage(index); });
    if (btnBack2Top)
        bringSubviewToFront(btnBack2Top);
}

void TLCQGAttachInfoView::btnClickBack2Top(UIControl&)
{
    if (!blockBtnClick2Top)
        return;
    auto protectedSelf = self<TLCQGAttachInfoView>();
    // The copy keeps the callable alive even if running it replaces the member.
    auto block = blockBtnClick2Top;
    block();
}

void TLCQGAttachInfoView::scrollViewDidScroll(UIScrollView& scrollView)
{
    auto current = _tabs.curWebView;
    if (!current || current->scrollView().get() != &scrollView || !blockScroll2Top)
        return;
    // Offsets are negative while pulled down: -79 does nothing, -80 runs the block.
    if (scrollView.contentOffset().y > -pullBackDistance)
        return;
    auto block = blockScroll2Top;
    // Run inside the animation, so view changes the block makes are animated.
    UIView::animateWithDuration(attachPullBackSeconds, [block] { block(); });
}

bool TLCQGAttachInfoView::webViewShouldStartLoadWithRequest(
    UIWebView&, const NSURLRequest&, UIWebViewNavigationType navigationType)
{
    // Only tapped links are refused; other navigation, such as loading the page's own HTML, goes
    // ahead.
    return navigationType != UIWebViewNavigationType::LinkClicked;
}

Ref<TLCQGBaseWebView> TLCQGAttachInfoView::pageAt(int index) const
{
    if (index < 0 || index >= GoodsSummarySupport::tabCount)
        return nullptr;
    // A tab whose page is not built yet gives null, as an index out of range does.
    return std::dynamic_pointer_cast<TLCQGBaseWebView>(_tabs.webViews[static_cast<size_t>(index)]);
}

Ref<TLCQGBaseWebView> TLCQGAttachInfoView::viewCurrentSelected() const
{
    return std::dynamic_pointer_cast<TLCQGBaseWebView>(_tabs.curWebView);
}
