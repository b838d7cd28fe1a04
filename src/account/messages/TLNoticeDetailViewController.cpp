/*
 * Shows one store notice, chosen by the newsid that must be set before the view loads.
 * startNetRequest either reports a missing id at once or asks the store for the notice, and a
 * usable reply goes to refreshView, which builds the panel with title, time and text. After a
 * failed request, the reload offered on the page runs startNetRequest again. The screen is also
 * the web view's delegate, so that it can keep the notice in place and send tapped links
 * elsewhere.
 */
#include "src/account/messages/TLNoticeDetailViewController.h"

#include "src/foundation/ReplyId.h"
#include "src/network/RequestFailure.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(
    TLNoticeDetailViewController, TULO_PROPERTY(newsid), TULO_PROPERTY(leftTitle), TULO_PROPERTY(isPushNotification))

namespace {

// Caps the title's height in points, so that a very long title still leaves room for the notice's
// text.
constexpr double noticeDetailTitleLimit = 200;
constexpr const char* noNoticeText = "公告不存在";

}

void TLNoticeDetailViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("公告详情");
    createNavLeftBtnWithItem(
        std::string(), { self<TLNoticeDetailViewController>(), &TLNoticeDetailViewController::btnClickBack });
    view()->setBackgroundColor(UIColor::whiteColor());
    startNetRequest();
}

void TLNoticeDetailViewController::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLNoticeDetailViewController::startNetRequest()
{
    // A reload may start while an earlier request is still running. Cancelling that one keeps two
    // replies from each adding a panel, since refreshView removes nothing.
    if (reqNoticeDetail)
        reqNoticeDetail->cancelRequest();
    // A push that names no notice (blank, 0) asks for nothing: the page says so, as the store says of an unknown id.
    if (!ReplyId::idText(Json(newsid))) {
        // No reload callback is passed, unlike in the failure handler below: asking again with the
        // same id would end here again.
        showRequestFailureOnSelf({ RequestFailure::Kind::Refused, noNoticeText }, nullptr);
        return;
    }
    reqNoticeDetail = std::make_shared<SBRequest>();
    reqNoticeDetail->setReqUrl(TLComUtilReqURL::getDefaultUrl() + "/mobile" + detailPath);
    reqNoticeDetail->setReqParams(Json { { "newsId", newsid } });
    reqNoticeDetail->setHttpReqType(0);
    reqNoticeDetail->setNetHUDShowView(view());
    WeakRef<TLNoticeDetailViewController> weakSelf = self<TLNoticeDetailViewController>();
    reqNoticeDetail->reqSuccess(
        [weakSelf](TLBaseDataRequest& finished, long long) {
            auto strongSelf = weakSelf.lock();
            auto& reply = finished.idHandleredResult;
            // refreshView reads its fields from an object, so a reply that is empty or of another
            // type is not passed on.
            if (strongSelf && reply.is_object() && !reply.empty())
                strongSelf->refreshView(reply);
        },
        [weakSelf](TLBaseDataRequest& failed, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->showRequestFailureOnSelf(
                    failed.failure(), reloadWhileAlive(strongSelf, &TLNoticeDetailViewController::startNetRequest));
        },
        nullptr);
}

void TLNoticeDetailViewController::refreshView(const Json& notice)
{
    auto size = UIScreen::mainScreen()->bounds().size;
    auto panel = std::make_shared<UIView>();
    double panelHeight = size.height - 64;
    panel->initWithFrame(CGRectMake(8, 74, size.width - 16, panelHeight));
    panel->setBackgroundColor(UIColor::whiteColor());
    panel->layer()->cornerRadius = 8;
    view()->addSubview(panel);

    auto title = JsonField::text(notice, "annSummary");
    auto titleFont = UIFont::systemFontOfSize(16);
    double titleHeight = TextMetrics::sizeWithFont(
        title, titleFont, CGSizeMake(size.width - 36, noticeDetailTitleLimit), NSLineBreakMode::ByWordWrapping)
                             .height;
    // What follows is placed by this height: a title 40 points high puts the time at 60 and the
    // web view at 80.
    titleHeight = std::min(titleHeight, noticeDetailTitleLimit);
    auto titleLabel = TLBLabel::getWithFrame(CGRectMake(10, 13, size.width - 36, titleHeight), title,
        UIColor::colorWithWhite(51 / 255.0, 1), UIFont::boldSystemFontOfSize(16), NSTextAlignment::Center);
    // Zero means no limit on lines; with the default of one, a long title would be cut instead of
    // wrapped.
    titleLabel->numberOfLines = 0;
    panel->addSubview(titleLabel);
    panel->addSubview(TLBLabel::getWithFrame(CGRectMake(10, titleHeight + 20, size.width - 40, 15),
        "时间 : " + JsonField::text(notice, "annTime"), UIColor::colorWithRed(153 / 255.0, 153 / 255.0, 153 / 255.0, 1),
        UIFont::systemFontOfSize(14), NSTextAlignment::Center));

    auto content = JsonField::text(notice, "annContent");
    // A notice without text ends here with its title and time, and no web view is made.
    if (content.empty())
        return;
    webContent = std::make_shared<UIWebView>();
    // The height makes up for the title's, so the web view ends 10 points above the panel's bottom
    // whatever the title needs.
    webContent->initWithFrame(CGRectMake(10, titleHeight + 40, size.width - 36, panelHeight - titleHeight - 50));
    webContent->setBackgroundColor(UIColor::clearColor());
    // A web view paints its own background unless it is also marked as not opaque; the clear
    // colour alone would not let the panel show through.
    webContent->opaque = false;
    // Set before the load starts, so that the notice's own text also passes through
    // webViewShouldStartLoadWithRequest.
    webContent->setDelegate(std::static_pointer_cast<UIWebViewDelegate>(self<TLNoticeDetailViewController>()));
    panel->addSubview(webContent);
    webContent->loadHTMLString(content, "");
}

bool TLNoticeDetailViewController::webViewShouldStartLoadWithRequest(
    UIWebView& webView, const NSURLRequest& request, UIWebViewNavigationType navigationType)
{
    // The first load is the notice's own text, which stays; a link the store put in it opens where the store's
    // links open, and nothing else moves the view.
    if (navigationType == UIWebViewNavigationType::Other && webView.history().empty())
        return true;
    if (navigationType == UIWebViewNavigationType::LinkClicked && !request.URL.empty()) {
        auto link = std::make_shared<TLFSchemeModel>();
        link->strURL = request.URL;
        std::make_shared<TLFSchemeVC>()->initSchemeVC(self<TLNoticeDetailViewController>(), link, Json());
    }
    // A tapped link also ends here after it has been handed over; returning true would load it in
    // the web view as well, in place of the notice.
    return false;
}
