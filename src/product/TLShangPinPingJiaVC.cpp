/*
 * Shows a goods' reviews under five tabs, with rates and counts above a table that loads page by
 * page. The first load chains two requests: the review request supplies four counts and the rates,
 * then the picture request supplies the fifth count, and only then are the views built. After that
 * each tab change or further page sends a single request, to the picture address for the picture
 * tab and to the review address for the others. The flags isFristGetData and isGetMoreData steer
 * which path a reply takes, so they must be set before a request is sent.
 */
#include "src/product/TLShangPinPingJiaVC.h"

#include "src/analytics/tables/TLPTGDBCL.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/product/TLPingJIaAndShaiDanModel.h"
#include "src/product/TLPingJiaAndShaiDanListVC.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLShangPinPingJiaVC, TULO_PROPERTY(goodsId), TULO_PROPERTY(isTuShangPinShaiDanFrome))

namespace {

// The position here is the tab index, which is also sent as "appraiseType" and picks the count in
// pingLunShuArray, so all three must keep the same order.
constexpr const char* shangPinTabTitles[] = { "全部", "好评", "中评", "差评", "有图" };
// The tab row starts at 150 and is 39 high, so the table begins at 150 + 39 = 189.
constexpr double shangPinTableTop = 189; // Points.
constexpr double shangPinEmptyRowHeight = 188;
constexpr double shangPinMoreRowHeight = 45;
constexpr double shangPinSectionGap = 10;
constexpr long long shangPinMostShownCount = 99999;

std::string shangPinUrl(const char* path) { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

Ref<UIView> lineView(const CGRect& frame, double alpha)
{
    auto line = std::make_shared<UIView>();
    line->initWithFrame(frame);
    line->setBackgroundColor(ControlStyle::rgbColor(132, 137, 139, alpha));
    return line;
}

}

// The reply blocks hold the page weakly and would find it gone, so cancelling here just stops work
// whose result nobody would read.
TLShangPinPingJiaVC::~TLShangPinPingJiaVC()
{
    if (reqGoodsAppraise)
        reqGoodsAppraise->cancelRequest();
    if (reqTupian)
        reqTupian->cancelRequest();
}

void TLShangPinPingJiaVC::viewDidLoad()
{
    ReviewCardsScreen::viewDidLoad();
    view()->setBackgroundColor(UIColor::whiteColor());
    // These flags and selectIndex must be set before post_goodsAppraise_URL below, which reads
    // them to choose the page number and the address.
    isFristGetData = true;
    isGetMoreData = false;
    selectIndex = isTuShangPinShaiDanFrome ? pictureTab : 0;
    createNavBarViewWithTitle(std::string("商品评价"));
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<ReviewCardsScreen>(), &ReviewCardsScreen::btnClickBack });
    post_goodsAppraise_URL();
    TLPTGDBCL::GoodsDetailBCLWithVCType(0, 2);
}

void TLShangPinPingJiaVC::viewWillAppear(bool animated)
{
    ReviewCardsScreen::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

// A HUD already on the view is kept, so repeated calls don't stack several of them and one hideHUD
// is enough.
void TLShangPinPingJiaVC::showHUD()
{
    if (MBProgressHUD::HUDForView(view()))
        return;
    auto hud = MBProgressHUD::showHUDAddedTo(view(), true);
    hud->setColor(UIColor::colorWithWhite(0, 0.7));
}

void TLShangPinPingJiaVC::hideHUD() { MBProgressHUD::hideHUDForView(view(), true); }

// Reads the current selectIndex and pageIndex, so it has to be called after the page number has
// been moved.
Json TLShangPinPingJiaVC::pageParams() const
{
    return { { "goodsNo", goodsId }, { "appraiseType", selectIndex }, { "currentPage", pageIndex },
        { "pageSize", pageSize } };
}

// Entry point for the first load, a tab change and a further page. A further page raises pageIndex
// and shows no HUD; otherwise loading restarts at page 1 under the HUD. showIndicator is cleared
// here and comes back only if the reply is a full page or a further page fails.
void TLShangPinPingJiaVC::post_goodsAppraise_URL()
{
    loading = true;
    if (isGetMoreData) {
        ++pageIndex;
    } else {
        pageIndex = 1;
        showHUD();
    }
    showIndicator = false;
    auto params = pageParams();
    // On the first load even the picture tab starts with the review request, because the counts
    // and rates come from that reply.
    if (selectIndex == pictureTab && !isFristGetData)
        req_tuPian_URLWithParams(params);
    else
        req_GoodsAppraise_URL(params);
}

void TLShangPinPingJiaVC::req_GoodsAppraise_URL(const Json& params)
{
    // Only one review request is live at a time. The old one is cancelled, and the blocks below
    // also compare the finished request with reqGoodsAppraise, so a late reply from an earlier tab
    // is not applied to the current one.
    if (reqGoodsAppraise)
        reqGoodsAppraise->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqGoodsAppraise = request;
    request->setNetHUDShowView(view());
    request->setReqUrl(shangPinUrl("/product/goodsAppraise.jsp"));
    request->setReqParams(params);
    auto weakSelf = this->weakSelf<TLShangPinPingJiaVC>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& finished, long long) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->reqGoodsAppraise.get() == &finished)
                strongSelf->requestFinish(finished.idHandleredResult);
        },
        [weakSelf](TLBaseDataRequest& finished, long long) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->reqGoodsAppraise.get() == &finished)
                strongSelf->requestError();
        },
        [](TLBaseDataRequest&) {});
}

// Runs either as the second step of the first load or on its own for the picture tab;
// changeDataWithDic tells the two apart by isFristGetData. As with the review request, a reply
// counts only if it belongs to the request stored in reqTupian.
void TLShangPinPingJiaVC::req_tuPian_URLWithParams(const Json& params)
{
    if (reqTupian)
        reqTupian->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqTupian = request;
    auto weakSelf = this->weakSelf<TLShangPinPingJiaVC>();
    // Sent without a view: neither the pipeline's indicator nor its toast shows for it. The reply is awaited on
    // the main loop, not by blocking it.
    request->reqWithViewParamsUrl(
        nullptr, params, shangPinUrl("/product/orderShow.jsp"),
        [weakSelf](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->reqTupian.get() == &finished)
                strongSelf->changeDataWithDic(finished.idHandleredResult);
        },
        [weakSelf, params](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || strongSelf->reqTupian.get() != &finished)
                return;
            strongSelf->hideHUD();
            strongSelf->loading = false;
            // pageIndex was raised before sending, so it is taken back: if page 3 fails it returns
            // to 2, and the next attempt asks for 3 again.
            if (strongSelf->isGetMoreData && strongSelf->pageIndex > 1)
                --strongSelf->pageIndex;
            if (strongSelf->keepsReviewsAfterFailedPage())
                return;
            WeakRef<TLShangPinPingJiaVC> weakPage = strongSelf;
            // The retry resends the captured parameters directly instead of starting over, so on a
            // first load the counts and rates already read from the review reply are kept.
            strongSelf->showNoNetOnSelfWithRrefresh([weakPage, params](long) {
                if (auto page = weakPage.lock()) {
                    page->loading = true;
                    page->req_tuPian_URLWithParams(params);
                }
            });
        });
    loading = false;
}

void TLShangPinPingJiaVC::applyList(const Json& reply)
{
    // A full page suggests that more may follow. With a pageSize of 10, ten entries turn the
    // loading row on and nine leave it off. Anything but an array under "appraiseArray" counts as
    // no further page.
    auto found = reply.is_object() ? reply.find("appraiseArray") : reply.end();
    if (found != reply.end() && found->is_array() && found->size() >= static_cast<size_t>(pageSize))
        showIndicator = true;
    takeReviews(reply);
}

// Handles a review reply. On the first load it stores the counts and rates and passes on to the
// picture request; later it just refreshes the list.
void TLShangPinPingJiaVC::requestFinish(const Json& reply)
{
    // Holds a strong reference so that the page outlives this call even if something run here
    // drops the last outside one.
    auto protectedSelf = self<TLShangPinPingJiaVC>();
    if (reply.is_object() && reply.value("isSuccess", Json()) == Json("Y")) {
        applyList(reply);
        if (isFristGetData) {
            auto counts = reply.find("appraiseNumArray");
            // Cleared first so that a repeated first load doesn't append to old counts. Exactly
            // four entries are stored, which puts the picture count added later at index 4.
            pingLunShuArray.clear();
            // The four counts by position; a short or missing list reads as zeros.
            for (size_t index = 0; index < 4; ++index) {
                bool present = counts != reply.end() && counts->is_array() && index < counts->size();
                pingLunShuArray.push_back(present ? JsonDescription::describe((*counts)[index]) : "0");
            }
            auto percents = reply.find("appraiseNumPCTArray");
            pingLunShuBaiFenBiArray.clear();
            for (size_t index = 0; index < 3; ++index) {
                bool present = percents != reply.end() && percents->is_array() && index < percents->size();
                pingLunShuBaiFenBiArray.push_back(present ? JsonDescription::intValue((*percents)[index]) : 0);
            }
            // This request carries no "appraiseType", unlike those built by pageParams.
            req_tuPian_URLWithParams(
                { { "goodsNo", goodsId }, { "currentPage", pageIndex }, { "pageSize", pageSize } });
        }
    }
    loading = false;
    // During the first load there is no table yet, so the HUD stays up until changeDataWithDic has
    // built the views.
    if (!isFristGetData) {
        updateTable();
        hideHUD();
    }
}

// Returns true when a further page failed while reviews are on screen, in which case the caller
// must not cover them with the no-network view. It returns false for a first page or an empty
// list.
bool TLShangPinPingJiaVC::keepsReviewsAfterFailedPage()
{
    if (!isGetMoreData || pingJiaListArray.empty())
        return false;
    // The reviews shown stay, told that the next page failed; the last review shown again asks for it again.
    showIndicator = true;
    showReportedFailureToast();
    return true;
}

void TLShangPinPingJiaVC::requestError()
{
    auto protectedSelf = self<TLShangPinPingJiaVC>();
    loading = false;
    hideHUD();
    // This has to happen before a retry, since post_goodsAppraise_URL adds 1 again when a further
    // page is wanted.
    if (isGetMoreData && pageIndex > 1)
        --pageIndex;
    if (keepsReviewsAfterFailedPage())
        return;
    auto weakSelf = this->weakSelf<TLShangPinPingJiaVC>();
    showNoNetOnSelfWithRrefresh([weakSelf](long) {
        if (auto strongSelf = weakSelf.lock()) {
            strongSelf->loading = true;
            strongSelf->post_goodsAppraise_URL();
        }
    });
}

// Handles a picture reply. On the first load it completes the counts and builds the views;
// afterwards it updates the list and the existing table.
void TLShangPinPingJiaVC::changeDataWithDic(const Json& reply)
{
    auto protectedSelf = self<TLShangPinPingJiaVC>();
    if (isFristGetData) {
        // An empty reply adds no fifth count, and countOfTab then reads the picture tab as 0.
        if (reply.is_object() && !reply.empty()) {
            auto count = reply.find("count");
            pingLunShuArray.push_back(
                count == reply.end() || count->is_null() ? std::string() : JsonDescription::describe(*count));
        }
        // The review list was already applied by requestFinish, so the picture list is applied on
        // a first load only when the page was opened on the picture tab.
        if (isTuShangPinShaiDanFrome)
            applyList(reply);
        // Clearing the flag makes this branch run once. Running initViews again would add a second
        // set of views over the first.
        isFristGetData = false;
        initViews();
        hideHUD();
    } else {
        applyList(reply);
        updateTable();
        hideHUD();
    }
    loading = false;
}

// Counts are kept as text and turned into numbers here. An index past the end gives 0, so callers
// need no range check of their own.
long long TLShangPinPingJiaVC::countOfTab(size_t index) const
{
    return index < pingLunShuArray.size() ? JsonDescription::intValue(Json(pingLunShuArray[index])) : 0;
}

// Must run after the counts and rates are stored, because the head and the tabs read them while
// being built.
void TLShangPinPingJiaVC::initViews()
{
    initHeadViews();
    initTypeButtons();
    initTableView();
}

void TLShangPinPingJiaVC::initHeadViews()
{
    double width = ControlStyle::screenWidth();
    auto red = ControlStyle::rgbColor(239, 48, 48);
    auto badge = std::make_shared<UIImageView>();
    badge->initWithFrame(CGRectMake(33, 76, 65, 65));
    badge->setImage(UIImage::imageWithContentsOfFile(NSBundle::mainBundle()->pathForResource("haoping", "png")));
    badge->contentMode = UIViewContentMode::Center;
    view()->addSubview(badge);

    // Without any review the page reads as all good; a real 0 % stays 0 %.
    bool hasNoReviews = countOfTab(0) == 0;
    long long good = pingLunShuBaiFenBiArray.empty() ? 0 : pingLunShuBaiFenBiArray[0];
    auto digits = hasNoReviews ? std::string("100") : std::to_string(good);
    auto rateText = NSMutableAttributedString::create(digits + "%",
        { { NSFontAttributeName, UIFont::systemFontOfSize(20) }, { NSForegroundColorAttributeName, red } });
    // Shrinks only the percent sign: for "98%" the digits have length 2, so the range starts at 2
    // and covers one character.
    rateText->addAttribute(
        NSFontAttributeName, UIFont::systemFontOfSize(12), NSMakeRange(Text::utf16Length(digits), 1));
    double rateWidth = TextMetrics::sizeWithFont(digits + "%", UIFont::systemFontOfSize(20)).width;
    // Centres the text in the 65 wide badge and shifts it 5 to the right: a text 35 wide starts at
    // (65 - 35) / 2 + 5 = 20.
    auto rate = TLBLabel::getWithFrame(CGRectMake((65 - rateWidth) / 2 + 5, 15, rateWidth, 25));
    rate->setAttributedText(rateText);
    badge->addSubview(rate);
    auto caption = TLBLabel::getWithFrame(CGRectMake(0, 38, 65, 15), "好评度", UIColor::redColor(),
        UIFont::systemFontOfSize(12), NSTextAlignment::Center);
    badge->addSubview(caption);

    const char* titles[] = { "好评", "中评", "差评" };
    for (size_t index = 0; index < 3; ++index) {
        long long value = index < pingLunShuBaiFenBiArray.size() ? pingLunShuBaiFenBiArray[index] : 0;
        // Only the first row takes the substitute 100; the other two keep their stored value, or 0
        // when it is missing.
        long long shown = index == 0 && hasNoReviews ? 100 : value;
        auto y = static_cast<double>(index) * 18;
        std::string title = titles[index];
        auto text = NSMutableAttributedString::create(title + "(" + std::to_string(shown) + "%)",
            { { NSFontAttributeName, UIFont::systemFontOfSize(12) },
                { NSForegroundColorAttributeName, ControlStyle::rgbColor(132, 137, 139) } });
        text->addAttribute(NSForegroundColorAttributeName, ControlStyle::rgbColor(51, 51, 51),
            NSMakeRange(0, Text::utf16Length(title)));
        auto label = TLBLabel::getWithFrame(CGRectMake(120, 84 + y, 100, 18));
        label->setAttributedText(text);
        view()->addSubview(label);
        auto track = std::make_shared<UIView>();
        track->initWithFrame(CGRectMake(190, 88 + y, width - 220, 6));
        track->setBackgroundColor(TLBExtension::tlColorWithHexString("0xe1e4e9"));
        track->layer()->cornerRadius = 3;
        track->setClipsToBounds(true);
        view()->addSubview(track);
        auto fill = std::make_shared<UIView>();
        // The fill is the rate's share of the track, cut to whole points: on a 375 wide screen the
        // track is 155, so 50 % gives 77.5 and is drawn as 77.
        fill->initWithFrame(CGRectMake(0, 0, std::trunc((width - 220) * static_cast<double>(shown) / 100), 6));
        fill->setBackgroundColor(TLBExtension::tlColorWithHexString("0xed5565"));
        track->addSubview(fill);
    }
    view()->addSubview(lineView(CGRectMake(0, 150, width, 0.3), 0.5));
}

// Rewrites the title and count of one tab, finding the button by its tag and the label inside it
// by tag 1. It does nothing if the button isn't in the view yet.
void TLShangPinPingJiaVC::colourTab(long long index, bool selected)
{
    auto button = view()->viewWithTag(tabButtonTagBase + index);
    auto label = button ? std::dynamic_pointer_cast<UILabel>(button->viewWithTag(1)) : nullptr;
    if (!label)
        return;
    auto count = countOfTab(static_cast<size_t>(index));
    // 99999 is written in full, while 100000 and above become "99999+" so the text fits a narrow
    // tab.
    auto countText = count < 100000 ? std::to_string(count) : std::to_string(shangPinMostShownCount) + "+";
    std::string title = shangPinTabTitles[index];
    auto text = NSMutableAttributedString::create(title + "\n(" + countText + ")",
        { { NSFontAttributeName, UIFont::systemFontOfSize(14) },
            { NSForegroundColorAttributeName,
                selected ? ControlStyle::rgbColor(239, 48, 48) : ControlStyle::rgbColor(132, 137, 139) } });
    // A selected tab is red throughout; an unselected one has a dark title, with the count left
    // grey.
    if (!selected)
        text->addAttribute(NSForegroundColorAttributeName, ControlStyle::rgbColor(51, 51, 51),
            NSMakeRange(0, Text::utf16Length(title)));
    label->setAttributedText(text);
}

void TLShangPinPingJiaVC::initTypeButtons()
{
    double width = ControlStyle::screenWidth();
    // Whole points only: a 414 wide screen gives 82 per tab, so the five tabs cover 410 and 4
    // points stay free at the right. The selection line uses the same width to stay aligned.
    typeBtnWidth = static_cast<long long>(width / 5);
    auto tabWidth = static_cast<double>(typeBtnWidth);
    for (long long index = 0; index < tabCount; ++index) {
        auto button = TLBButton::getWithFrame(CGRectMake(static_cast<double>(index) * tabWidth, 150, tabWidth, 39),
            TLBControlAction { self<TLShangPinPingJiaVC>(), &TLShangPinPingJiaVC::typeBtnClicked });
        button->setBackgroundColor(UIColor::clearColor());
        button->exclusiveTouch = true;
        button->tag = tabButtonTagBase + index;
        auto label = TLBLabel::getWithFrame(CGRectMake(0, 0, tabWidth, 39));
        label->setTextAlignment(NSTextAlignment::Center);
        label->numberOfLines = 2;
        label->setFont(UIFont::systemFontOfSize(14));
        label->setBackgroundColor(UIColor::clearColor());
        label->tag = 1;
        button->addSubview(label);
        view()->addSubview(button);
        // Comes after both addSubview calls, because colourTab looks the button and label up
        // through the view tree.
        colourTab(index, index == selectIndex);
        if (index >= 1)
            view()->addSubview(lineView(CGRectMake(static_cast<double>(index) * tabWidth, 157, 0.3, 25), 0.5));
    }
    view()->addSubview(lineView(CGRectMake(0, 188.5, width, 0.5), 0.7));
    selectView = std::make_shared<UIView>();
    // The line starts at 187 and is 2 high, so it ends at 189, just where the table begins.
    selectView->initWithFrame(CGRectMake(tabWidth * static_cast<double>(selectIndex), 187, tabWidth, 2));
    selectView->setBackgroundColor(ControlStyle::rgbColor(239, 48, 48));
    view()->addSubview(selectView);
}

void TLShangPinPingJiaVC::initTableView()
{
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    createTableViewWithFrame(
        CGRectMake(0, shangPinTableTop, width, height - shangPinTableTop), UITableViewStyle::Plain);
    sbTableView->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    createUpToTopButton();
    sbTableView->reloadData();
}

void TLShangPinPingJiaVC::updateTable()
{
    // A reply can arrive before initTableView has run, and then there is nothing to refresh.
    if (!sbTableView)
        return;
    sbTableView->reloadData();
    // A new tab starts at the top, while a further page leaves the reader where they were.
    if (!isGetMoreData)
        sbTableView->setContentOffset(CGPointMake(0, 0), false);
}

void TLShangPinPingJiaVC::typeBtnClicked(UIControl& sender)
{
    auto protectedSelf = self<TLShangPinPingJiaVC>();
    auto index = sender.tag - tabButtonTagBase;
    // A tap on the current tab sends nothing, and tags outside the tab range are ignored before
    // they are used as an index.
    if (index == selectIndex || index < 0 || index >= tabCount)
        return;
    // The old tab is recoloured while selectIndex still names it, so this must come before the
    // assignment below.
    colourTab(selectIndex, false);
    colourTab(index, true);
    selectIndex = index;
    auto tabWidth = static_cast<double>(typeBtnWidth);
    // The block holds the line weakly and copies the numbers, so it needs neither the page nor its
    // fields.
    UIView::animateWithDuration(0.2, [weakView = WeakRef<UIView>(selectView), tabWidth, index] {
        if (auto line = weakView.lock())
            line->setFrame(CGRectMake(tabWidth * static_cast<double>(index), 187, tabWidth, 2));
    });
    // Makes the request below start again at page 1 and updateTable scroll to the top.
    isGetMoreData = false;
    post_goodsAppraise_URL();
}

void TLShangPinPingJiaVC::shaiDanBtnClick(UIControl&)
{
    auto list = std::make_shared<TLPingJiaAndShaiDanListVC>();
    list->goodsId = goodsId;
    if (auto navigation = navigationController())
        navigation->pushViewController(list, true);
}

void TLShangPinPingJiaVC::openCell(const NSIndexPath& indexPath)
{
    setOpen(indexPath, true);
    sbTableView->reloadData();
}

// Closing makes the row shorter, which could leave the reader far from this review, so the table
// is brought back to its first row without animation.
void TLShangPinPingJiaVC::closeCell(const NSIndexPath& indexPath)
{
    setOpen(indexPath, false);
    sbTableView->reloadData();
    sbTableView->scrollToRowAtIndexPath(
        NSIndexPath::indexPathForRow(0, indexPath.section()), UITableViewScrollPosition::None, false);
}

// Each review has its own section. An empty list still reports one section for the empty message;
// 20 reviews with showIndicator set give 21, the last being the loading row.
std::optional<long> TLShangPinPingJiaVC::numberOfSectionsInTableView(UITableView&)
{
    if (pingJiaListArray.empty())
        return 1;
    return static_cast<long>(pingJiaListArray.size()) + (showIndicator ? 1 : 0);
}

Ref<UITableViewCell> TLShangPinPingJiaVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    // The empty list is tested first because its single section holds no review. The height method
    // below makes the same tests in the same order, and both must change together.
    if (pingJiaListArray.empty())
        return TLPingJiaAndShaiDanRowPlan::emptyCell(
            table, selectIndex == 0 ? "还没有人评价过此商品哦~" : "没有相关评价哦~");
    if (!isReviewSection(indexPath.section()))
        return TLPingJiaAndShaiDanRowPlan::loadMoreCell(table, ControlStyle::screenWidth());
    return reviewCell(table, indexPath);
}

std::optional<CGFloat> TLShangPinPingJiaVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (pingJiaListArray.empty())
        return shangPinEmptyRowHeight;
    if (!isReviewSection(indexPath.section()))
        return shangPinMoreRowHeight;
    return reviewRowHeight(indexPath);
}

std::optional<CGFloat> TLShangPinPingJiaVC::tableViewHeightForHeaderInSection(UITableView&, long)
{
    return shangPinSectionGap;
}

Ref<UIView> TLShangPinPingJiaVC::tableViewViewForHeaderInSection(UITableView&, long)
{
    // The same constant sets the header's height above, so the clear view fills the gap exactly.
    return clearView(shangPinSectionGap);
}

void TLShangPinPingJiaVC::scrollViewWillBeginDragging(UIScrollView& scrollView)
{
    scrollViewWillBeginDraggingSupperVC(scrollView);
}

void TLShangPinPingJiaVC::scrollViewDidScroll(UIScrollView& scrollView) { scrollViewDidScrollSupperVC(scrollView); }
