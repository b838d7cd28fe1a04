#include "src/finance/qianhe/TLMQHWebDetailDB.h"

#include "src/finance/qianhe/QianHeSupport.h"
#include "src/finance/qianhe/TLFQHDetailVC.h"
#include "src/hybrid/web/TLBWebView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/net/NSURLRequest.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLMQHWebDetailDB)

namespace {

constexpr double qianHeBarHeight = 64;

}

void TLMQHWebDetailDB::initWithQHDetail(const Ref<TLFQHDetailVC>& page) { vcQHDetail = page; }

bool TLMQHWebDetailDB::isShowDetail() const { return _isSliding || (webvDetail && !webvDetail->isHidden()); }

void TLMQHWebDetailDB::showQHDetailViewWithURL(const std::string& URL)
{
    auto page = vcQHDetail.lock();
    if (!page || !page->sbTableView)
        return;
    _isSliding = true;
    WeakRef<TLMQHWebDetailDB> weakSelf = self<TLMQHWebDetailDB>();
    WeakRef<UIView> weakTable = page->sbTableView;
    UIView::animateWithDuration(
        slideSeconds,
        [weakTable] {
            if (auto table = weakTable.lock()) {
                auto frame = table->frame();
                frame.origin.y = -frame.size.height;
                table->setFrame(frame);
            }
        },
        [weakSelf, URL](bool) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->_isSliding = false;
            strongSelf->makeWebView();
            if (!strongSelf->webvDetail)
                return;
            strongSelf->webvDetail->setHidden(false);
            strongSelf->webvDetail->scalesPageToFit = true;
            // The detail is the service's page of the product: only a web address loads.
            if (qianHeIsWebAddress(URL)) {
                strongSelf->_detailURL = URL;
                strongSelf->webvDetail->loadRequest(NSURLRequest { .URL = URL });
            }
        });
}

void TLMQHWebDetailDB::makeWebView()
{
    auto page = vcQHDetail.lock();
    if (webvDetail || !page || !page->sbTableView)
        return;
    auto width = ControlStyle::screenWidth();
    auto height = page->sbTableView->frame().size.height;
    webvDetail = std::make_shared<TLBWebView>();
    webvDetail->initWithFrame(CGRect { 0, qianHeBarHeight, width, height });
    webvDetail->scrollView()->showsVerticalScrollIndicator = false;
    webvDetail->scrollView()->showsHorizontalScrollIndicator = false;
    // A short page is still pulled down past its top to go back.
    webvDetail->scrollView()->alwaysBounceVertical = true;
    webvDetail->setDelegate(self<TLMQHWebDetailDB>());
    webvDetail->scrollView()->setDelegate(self<TLMQHWebDetailDB>());
    page->view()->addSubview(webvDetail);

    btnBackToTop = TLBButton::getWithFrame(CGRect { width - 51, height - 101, 44, 44 },
        TLBControlAction { self<TLMQHWebDetailDB>(), &TLMQHWebDetailDB::backToTopClick });
    btnBackToTop->setImage(UIImage::imageNamed("btn_UpToTop"), UIControlState::Normal);
    btnBackToTop->layer()->cornerRadius = 5;
    btnBackToTop->accessibilityLabel = "返回顶部";
    webvDetail->addSubview(btnBackToTop);
}

void TLMQHWebDetailDB::webViewDidStartLoad(UIWebView&)
{
    if (auto page = vcQHDetail.lock())
        page->tuloShowHUD(true);
}

void TLMQHWebDetailDB::webViewDidFinishLoad(UIWebView&)
{
    if (auto page = vcQHDetail.lock())
        page->tuloShowHUD(false);
}

void TLMQHWebDetailDB::webViewDidFailLoadWithError(UIWebView& webView, const UIWebViewError& error)
{
    auto page = vcQHDetail.lock();
    if (page)
        page->tuloShowHUD(false);
    // A detail that did not come shows the network's view over the blank page; its reload asks for it again.
    if (page && webvDetail && error.code != UIWebViewError::cancelled && !_detailURL.empty()) {
        WeakRef<TLMQHWebDetailDB> weakSelf = self<TLMQHWebDetailDB>();
        page->showNoNetWithTitle(std::nullopt, std::nullopt, webvDetail, [weakSelf](long) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->webvDetail)
                strongSelf->webvDetail->loadRequest(NSURLRequest { .URL = strongSelf->_detailURL });
        });
    }
    webView.scalesPageToFit = false;
    webView.userInteractionEnabled = true;
    webView.dataDetectorTypes = UIDataDetectorTypeNone;
    webView.setDelegate(self<TLMQHWebDetailDB>());
}

void TLMQHWebDetailDB::scrollViewDidScroll(UIScrollView& scrollView)
{
    auto offset = scrollView.contentOffset().y;
    if (offset >= -hintPull)
        return;
    if (!labTopTS) {
        labTopTS = TLBLabel::getWithFrame(CGRect { 0, -100, ControlStyle::screenWidth(), 11 }, "下拉返回商品详情",
            ControlStyle::rgbColor(132, 137, 139), UIFont::systemFontOfSize(10), NSTextAlignment::Center);
        scrollView.addSubview(labTopTS);
    }
    WeakRef<TLBLabel> weakHint = labTopTS;
    UIView::animateWithDuration(slideSeconds, [weakHint] {
        if (auto hint = weakHint.lock()) {
            auto frame = hint->frame();
            frame.origin.y = -hintPull;
            hint->setFrame(frame);
        }
    });
    if (offset < -leavePull && isShowDetail())
        hideDetail();
}

void TLMQHWebDetailDB::backToTopClick(UIControl&)
{
    hideDetail();
    if (auto page = vcQHDetail.lock())
        if (page->sbTableView)
            page->sbTableView->setContentOffset(CGPoint { 0, 0 });
}

void TLMQHWebDetailDB::hideDetail()
{
    auto protectedSelf = self<TLMQHWebDetailDB>();
    if (webvDetail)
        webvDetail->setHidden(true);
    auto page = vcQHDetail.lock();
    if (!page || !page->sbTableView)
        return;
    WeakRef<UIView> weakTable = page->sbTableView;
    UIView::animateWithDuration(slideSeconds, [weakTable] {
        if (auto table = weakTable.lock()) {
            auto frame = table->frame();
            frame.origin.y = qianHeBarHeight;
            table->setFrame(frame);
        }
    });
}
