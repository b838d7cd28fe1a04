/*
 * Asks for a goods summary as soon as the view loads and puts one of its two HTML fields into a
 * web view. goodsNo, curSkuId, isGoodsIntroduce and the title must therefore be set before
 * viewDidLoad. The reply goes to showPage, which passes the introduction through withViewport
 * first.
 */
#include "src/promotions/groupbuy/TLGroupSubDetailVC.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"

#include "src/network/SBRequest.h"
#include "src/shell/JumpSupport.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"
#include "platform/web/UIWebView.h"

#include <nlohmann/json.hpp>

#include <cstdio>

TULO_REGISTER_CLASS(
    TLGroupSubDetailVC, TULO_PROPERTY(goodsNo), TULO_PROPERTY(curSkuId), TULO_PROPERTY(isGoodsIntroduce))

TLGroupSubDetailVC::~TLGroupSubDetailVC()
{
    if (reqProductSummaryInfo)
        reqProductSummaryInfo->cancelRequest();
}

void TLGroupSubDetailVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle(title);
    createNavLeftBtnWithItem(
        std::string(), TLBControlAction { self<TLGroupSubDetailVC>(), &TLGroupSubDetailVC::btnClickBack });
    reqProductSummaryInfo_URL();
}

void TLGroupSubDetailVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLGroupSubDetailVC::reqProductSummaryInfo_URL()
{
    // Asking again drops the earlier request, so one reply at most is awaited.
    if (reqProductSummaryInfo)
        reqProductSummaryInfo->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqProductSummaryInfo = request;
    request->setNetHUDShowView(view());
    request->setReqParams({ { "goodsNo", goodsNo }, { "skuID", curSkuId } });
    request->setReqUrl(JumpSupport::mobileAPIBase() + summaryPath);
    WeakRef<TLGroupSubDetailVC> weakSelf = self<TLGroupSubDetailVC>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& done, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->showPage(done.idHandleredResult);
        },
        [](TLBaseDataRequest&, long long) {}, [](TLBaseDataRequest&) {});
}

std::string TLGroupSubDetailVC::withViewport(const std::string& html, double screenWidth)
{
    // The match is exact: a head tag with attributes or in capitals is not found, and the HTML
    // comes back unchanged.
    auto head = html.find("<head>");
    if (head == std::string::npos)
        return html;
    // The scale grows with the screen: 320 points give 0.410000 and 375 give 0.480469 in the text.
    float scale = static_cast<float>(screenWidth) / 320.0f * 0.41f;
    char viewport[200];
    // The size limit makes snprintf cut an overlong text instead of writing past the buffer.
    std::snprintf(viewport, sizeof viewport,
        "<meta name=\"viewport\" content=\"width=750; initial-scale=%f; maximum-scale=1.0; user-scalable=yes\" />",
        static_cast<double>(scale));
    auto at = head + std::string("<head>").size();
    return html.substr(0, at) + viewport + html.substr(at);
}

void TLGroupSubDetailVC::showPage(const Json& reply)
{
    auto page = GroupBuySupport::valueFor(reply, isGoodsIntroduce ? "goodsDesc" : "specifications");
    // A missing or non-text field becomes empty text, which leads to emptyPage below.
    htmlStr = page.is_string() ? page.get<std::string>() : std::string();
    double width = GroupBuySupport::screenWidth();
    introduceView = std::make_shared<UIWebView>();
    introduceView->initWithFrame(CGRectMake(0, 64, width, GroupBuySupport::screenHeight() - 64));
    introduceView->setBackgroundColor(UIColor::whiteColor());
    introduceView->userInteractionEnabled = true;
    // The server's HTML loads without a base address and without a script bridge; its links load in place.
    if (!htmlStr.empty()) {
        // The viewport text and scalesPageToFit go together: the introduction gets both, the
        // specifications neither.
        if (isGoodsIntroduce)
            htmlStr = withViewport(htmlStr, width);
        introduceView->loadHTMLString(htmlStr, "");
    } else {
        introduceView->loadHTMLString(emptyPage, "");
    }
    introduceView->scalesPageToFit = isGoodsIntroduce;
    view()->addSubview(introduceView);
}
