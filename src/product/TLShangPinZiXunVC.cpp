/*
 * Shows one goods' questions and answers as a table with one section per question, above a fixed
 * ask button. First and further pages both go through send, which holds a single request slot, so
 * a new request replaces the one in flight. Its completion fills dataArray, settles whether a
 * loading row follows the questions, clears loading and reloads the table. Displaying the last
 * question then queues the next page, while choosing a category starts again at page one. Row
 * heights come from laying out a cell with the same data, so the cell's own layout code decides
 * them.
 */
#include "src/product/TLShangPinZiXunVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLPTGDBCL.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/product/ProductRequestSupport.h"
#include "src/product/TLWoYaoZiXunVC.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLShangPinZiXunVC, TULO_PROPERTY(goodsId))
TULO_REGISTER_CLASS(TLFShangPinZiXunCell)

namespace {

constexpr double consultNavigationBottom = 64; // Points.
// The cover picture starts at 64 and is 45 tall, so the table begins right at its lower edge: 64 +
// 45 = 109.
constexpr double consultTableTop = 109;
constexpr double consultLoadingRowHeight = 50;
constexpr const char* consultCellIdentifier = "TLFShangPinZiXunCell";
constexpr const char* consultMoreIdentifier = "MoreCell";
constexpr const char* consultZeroIdentifier = "ZeroCell";

CGSize consultScreenSize() { return UIScreen::mainScreen()->bounds().size; }

Ref<UIView> consultClearView(double height)
{
    auto view = std::make_shared<UIView>();
    view->initWithFrame(CGRect { 0, 0, consultScreenSize().width, height });
    view->setBackgroundColor(UIColor::clearColor());
    return view;
}

}

// Both labels start without their final place: the text has no height and the time line sits at 0
// until show measures the text. Zero lines means no limit, so long texts wrap instead of being
// cut.
void TLFShangPinZiXunQAndAView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    double width = frame.size.width;
    imgvIcon = TLBImageView::getWithFrame(CGRect { 15, 10, 15, 15 });
    addSubview(imgvIcon);
    labContent = TLBLabel::getWithFrame(
        CGRect { 40, 10, width - 45, 0 }, "", ControlStyle::rgbColor(102, 102, 102), UIFont::systemFontOfSize(14));
    labContent->numberOfLines = 0;
    addSubview(labContent);
    labTime = TLBLabel::getWithFrame(
        CGRect { 40, 0, width - 55, 30 }, "", ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(12));
    labTime->numberOfLines = 0;
    addSubview(labTime);
}

// The layout runs downwards from the measured text. A text 34 points high starts at 10, so the
// time line goes to 44 and, being 30 high, ends at 74, which becomes the view's height. The view's
// own origin is left alone, since the cell places it.
void TLFShangPinZiXunQAndAView::show(const std::string& icon, const std::string& content, const std::string& time)
{
    imgvIcon->setImage(UIImage::imageNamed(icon));
    labContent->setText(content);
    labTime->setText(time);
    // The label's width is kept and 1e9 serves as a practically unlimited height, so the measured
    // height depends on the text and font alone.
    auto contentFrame = labContent->frame();
    contentFrame.size.height = TLBUITools::getTextFrameWithText(
        content, labContent->font(), CGSize { contentFrame.size.width, 1e9 }, NSLineBreakMode::ByWordWrapping)
                                   .height;
    labContent->setFrame(contentFrame);
    auto timeFrame = labTime->frame();
    timeFrame.origin.y = contentFrame.origin.y + contentFrame.size.height;
    labTime->setFrame(timeFrame);
    auto own = frame();
    own.size.height = timeFrame.origin.y + timeFrame.size.height;
    setFrame(own);
}

// Both halves begin with height 0 and everything sits at y 0 until setData runs. No field keeps
// the hairline, so it carries a tag by which setData finds it again.
void TLFShangPinZiXunCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    double width = consultScreenSize().width;
    viewShangPinZiXunQ_ = std::make_shared<TLFShangPinZiXunQAndAView>();
    viewShangPinZiXunQ_->initWithFrame(CGRect { 0, 0, width, 0 });
    contentView()->addSubview(viewShangPinZiXunQ_);
    auto hairline = std::make_shared<UIView>();
    hairline->initWithFrame(CGRect { 15, 0, width - 15, TLBUITools::scaleAdaptWidth(1) });
    hairline->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    hairline->tag = hairlineTag;
    contentView()->addSubview(hairline);
    viewShangPinZiXunA_ = std::make_shared<TLFShangPinZiXunQAndAView>();
    viewShangPinZiXunA_->initWithFrame(CGRect { 0, 0, width, 0 });
    contentView()->addSubview(viewShangPinZiXunA_);
}

void TLFShangPinZiXunCell::setData(const Json& question)
{
    if (!question.is_object() || question.empty())
        return;
    // Two spaces part the name from the time, and they are dropped with an empty name so that the
    // line does not start with a gap.
    auto name = JsonField::text(question, "appraiseName");
    viewShangPinZiXunQ_->show("Details_question", JsonField::text(question, "questionContent"),
        (name.empty() ? name : name + "  ") + JsonField::text(question, "questionTime"));
    auto answer = JsonField::text(question, "returnArray");
    viewShangPinZiXunA_->show(
        "Details_answer", answer.empty() ? noAnswer : answer, JsonField::text(question, "replyTime"));
    // The order matters: the question view must have been shown first, because its new height
    // places the hairline, and the hairline's lower edge places the answer. A question 74 points
    // high puts the line at 74 and the answer directly below the line.
    auto hairline = contentView()->viewWithTag(hairlineTag);
    auto lineFrame = hairline->frame();
    lineFrame.origin.y = viewShangPinZiXunQ_->frame().origin.y + viewShangPinZiXunQ_->frame().size.height;
    hairline->setFrame(lineFrame);
    auto answerFrame = viewShangPinZiXunA_->frame();
    answerFrame.origin.y = lineFrame.origin.y + lineFrame.size.height;
    viewShangPinZiXunA_->setFrame(answerFrame);
}

// This changes the cell as setData does, so it suits a cell kept for measuring rather than one on
// screen with another question.
double TLFShangPinZiXunCell::heightWithData(const Json& question)
{
    setData(question);
    auto answerFrame = viewShangPinZiXunA_->frame();
    return answerFrame.origin.y + answerFrame.size.height;
}

// The completion holds the controller weakly, so a running request does not keep the screen alive
// and can still be pending here.
TLShangPinZiXunVC::~TLShangPinZiXunVC()
{
    if (reqGoodsQuestion)
        reqGoodsQuestion->cancelRequest();
}

void TLShangPinZiXunVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto screen = consultScreenSize();
    view()->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    isFristGetData = true;
    createNavBarViewWithTitle(std::string("咨询"));
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLShangPinZiXunVC>(), &TLShangPinZiXunVC::btnClickBack });
    // The list ends at the ask button's top: the button's red lets rows show through it.
    createTableViewWithFrame(
        CGRect { 0, consultTableTop, screen.width, screen.height - consultTableTop - askButtonHeight },
        UITableViewStyle::Plain);
    sbTableView->setBackgroundColor(UIColor::clearColor());
    sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    sbTableView->setTableFooterView(consultClearView(askButtonHeight));

    btnZiXun = TLBButton::getWithFrame(CGRect { 0, screen.height - askButtonHeight, screen.width, askButtonHeight },
        TLBControlAction { self<TLShangPinZiXunVC>(), &TLShangPinZiXunVC::zixunBtnClicked });
    btnZiXun->setTitle("我要咨询", UIControlState::Normal);
    btnZiXun->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
    btnZiXun->setBackgroundColor(ControlStyle::rgbColor(239, 48, 48, 0.9));
    view()->addSubview(btnZiXun);

    // On a screen of 375 by 667 the button spans 324 to 368 across and 571 to 615 down, which
    // leaves 7 points to the right edge and 7 to the ask button's top at 622.
    createUpToTopButtonAddTarget(TLBControlAction { self<TLShangPinZiXunVC>(), &TLShangPinZiXunVC::goToTop },
        CGRect { screen.width - 51, screen.height - 96, 44, 44 }, view());

    // Sent once the table exists, because the completion scrolls and reloads it.
    post_goodsQuestion_URL();
    TLPTGDBCL::GoodsDetailBCLWithVCType(0, 1);
}

void TLShangPinZiXunVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLShangPinZiXunVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLShangPinZiXunVC::goToTop(UIControl& sender) { superBtnClickToTop(sender); }

void TLShangPinZiXunVC::scrollViewWillBeginDragging(UIScrollView& scrollView)
{
    scrollViewWillBeginDraggingSupperVC(scrollView);
}

void TLShangPinZiXunVC::scrollViewDidScroll(UIScrollView& scrollView) { scrollViewDidScrollSupperVC(scrollView); }

// Numbers travel as text. A first page sends categoryId even when it is 0, a further page only
// when it is above 0: page 2 of category 3 gives pageSize "10", currentPage "2" and categoryId
// "3".
Json TLShangPinZiXunVC::pageParams(bool firstPage) const
{
    Json params { { "goodsNo", goodsId }, { "pageSize", std::to_string(pageSize) },
        { "currentPage", std::to_string(pageIndex) } };
    if (firstPage || categoryId > 0)
        params["categoryId"] = std::to_string(categoryId);
    if (keyWord)
        params["keyWord"] = *keyWord;
    // The category counts are asked for with the first request alone. The parameters must be built
    // before send runs, since send clears this flag.
    if (firstPage && isFirstRequest_)
        params["isQuesNum"] = "Y";
    return params;
}

// Also the restart after a category change. pageIndex has to be back at 1 before pageParams reads
// it, and loading keeps the last row from asking for a further page meanwhile.
void TLShangPinZiXunVC::post_goodsQuestion_URL()
{
    loading = true;
    pageIndex = 1;
    req_GoodsQuestion_URL(pageParams(true));
}

// The page number is raised before the reply is known and is not lowered on failure. That does no
// harm to paging, as a failed further page drops the loading row and the next first page resets
// the number to 1.
void TLShangPinZiXunVC::requestMoreData()
{
    loading = true;
    ++pageIndex;
    req_GoodsQuestion_More_URL(pageParams(false));
}

void TLShangPinZiXunVC::req_GoodsQuestion_URL(const Json& params) { send(params, true, true); }

void TLShangPinZiXunVC::req_GoodsQuestion_More_URL(const Json& params) { send(params, false, false); }

void TLShangPinZiXunVC::send(const Json& params, bool withIndicator, bool firstPage)
{
    isFirstRequest_ = false;
    // First and further pages share this slot, so choosing a category while a further page is
    // loading gives that page up.
    if (reqGoodsQuestion) {
        reqGoodsQuestion->cancelRequest();
        reqGoodsQuestion = nullptr;
    }
    auto request = std::make_shared<SBRequest>();
    reqGoodsQuestion = request;
    auto weakSelf = this->weakSelf<TLShangPinZiXunVC>();
    auto done = [weakSelf, firstPage](TLBaseDataRequest& finished, bool succeeded) {
        // The reply counts only if its request still holds the slot. A late one from a replaced
        // request would otherwise add another category's rows or clear loading while the newer
        // request runs.
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || strongSelf->reqGoodsQuestion.get() != &finished)
            return;
        const Json& reply = finished.idHandleredResult;
        auto questions = reply.is_object() ? reply.find("quesArray") : reply.end();
        bool hasQuestions = reply.is_object() && questions != reply.end() && questions->is_array();
        if (firstPage && succeeded && reply.is_object()) {
            auto categories = reply.find("quesNumArray");
            // The bar is built once, from the first usable category list, and stays as it is
            // through later category changes.
            if (!strongSelf->categaryBar && categories != reply.end() && categories->is_array())
                strongSelf->buildCategaryBar(*categories);
            // An empty list is accepted too: it clears the rows and brings up the empty row. A
            // reply without a question list leaves the earlier rows standing.
            if (hasQuestions) {
                // A full page of ten suggests there may be more, nine or fewer mark the end. With
                // exactly ten questions in all, the loading row appears and the next page, coming
                // back empty, removes it.
                strongSelf->showIndicator = questions->size() > 9;
                strongSelf->dataArray = *questions;
                // Another category's rows start at the top, not where the last one was scrolled to.
                if (strongSelf->sbTableView)
                    strongSelf->sbTableView->setContentOffset(CGPoint { 0, 0 });
            }
            if (strongSelf->isFristGetData && categories != reply.end() && categories->is_array())
                strongSelf->quesNumArray = *categories;
        } else if (!firstPage && succeeded && reply.is_object()) {
            if (hasQuestions && !questions->empty()) {
                for (const auto& question : *questions)
                    strongSelf->dataArray.push_back(question);
                if (questions->size() <= 9)
                    strongSelf->showIndicator = false;
            } else {
                strongSelf->showIndicator = false;
            }
        } else if (!firstPage) {
            // A failed further page ends paging: retrying it from every scroll would repeat the failure.
            strongSelf->showIndicator = false;
        }
        // Cleared before the reload, since the reload can display the last question again and its
        // call for the next page is refused while loading is true.
        strongSelf->loading = false;
        strongSelf->updateTable();
        if (firstPage)
            strongSelf->isFristGetData = false;
    };
    // A first page passes the screen's view for the indicator. A further page passes none, as the
    // loading row already tells the user. Both outcomes end in the same completion, told apart by
    // the flag.
    request->reqWithViewParamsUrl(
        withIndicator ? view() : nullptr, params, TLComUtilReqURL::getDefaultUrl() + "/mobile" + path,
        [done](TLBaseDataRequest& finished) { done(finished, true); },
        [done](TLBaseDataRequest& finished) { done(finished, false); });
}

// Each title joins name and count, so a category "Size" with 12 questions reads "Size(12)".
// Entries that are not objects get no title.
void TLShangPinZiXunVC::buildCategaryBar(const Json& categories)
{
    std::vector<std::string> titles;
    for (const auto& category : categories) {
        if (!category.is_object())
            continue;
        titles.push_back(ProductRequestSupport::replyText(category.value("categoryName", Json())) + "("
            + ProductRequestSupport::replyText(category.value("questionNum", Json())) + ")");
    }
    categaryBar = TLCategaryBar::categaryBarWithArrayTitle(titles, false);
    categaryBar->delegateCategary = std::static_pointer_cast<TLCategaryBarDelegate>(self<TLShangPinZiXunVC>());
    view()->addSubview(categaryBar);
    double width = consultScreenSize().width;
    // Added after the bar so that it lies over the bar's right end.
    auto cover = TLBImageView::getWithFrame(CGRect { width - 25, consultNavigationBottom, 25, 45 });
    cover->setImage(UIImage::imageNamed("Details_cover"));
    view()->addSubview(cover);
}

// The index picks the entry of quesNumArray, and one outside the list is ignored. A missing or
// unreadable categoryId becomes 0, because atoll gives 0 for text without a leading number.
void TLShangPinZiXunVC::categaryBarOptionalDelegateWithBtnIndex(TLCategaryBar&, long index)
{
    if (index < 0 || static_cast<size_t>(index) >= quesNumArray.size())
        return;
    const auto& category = quesNumArray[static_cast<size_t>(index)];
    auto text = category.is_object() ? ProductRequestSupport::replyText(category.value("categoryId", Json())) : "";
    categoryId = std::atoll(text.c_str());
    post_goodsQuestion_URL();
}

void TLShangPinZiXunVC::updateTable()
{
    if (sbTableView)
        sbTableView->reloadData();
}

// The three checks run left to right, so a missing user or missing base info counts as not logged
// in and is never dereferenced.
void TLShangPinZiXunVC::zixunBtnClicked(UIControl&)
{
    auto user = TLFUserInfo::shared();
    if (user && user->baseInfo && user->baseInfo->isLogined) {
        auto ask = std::make_shared<TLWoYaoZiXunVC>();
        ask->goodsId = goodsId;
        if (auto navigation = navigationController())
            navigation->pushViewController(ask, true);
        return;
    }
    // After logging in the user taps again; the list stays.
    TLFLoginTool::toLoginVCWithCurrentVC(self<TLShangPinZiXunVC>(), nullptr, Json(), [] {});
}

// Each question is a section of one row. Ten questions with more to come give 11 sections,
// numbered 0 to 10, with section 10 holding the loading row. An empty list still gives one
// section, for the empty row.
std::optional<long> TLShangPinZiXunVC::numberOfSectionsInTableView(UITableView&)
{
    if (dataArray.empty())
        return 1;
    return static_cast<long>(dataArray.size()) + (showIndicator ? 1 : 0);
}

long TLShangPinZiXunVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

// Three kinds of cell, each with its own reuse identifier. The empty and loading cells get their
// subviews only when created, because a reused cell still has them and would collect duplicates.
Ref<UITableViewCell> TLShangPinZiXunVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto screen = consultScreenSize();
    auto section = static_cast<size_t>(indexPath.section());
    if (dataArray.empty()) {
        auto cell = table.dequeueReusableCellWithIdentifier(consultZeroIdentifier);
        if (!cell) {
            cell = std::make_shared<UITableViewCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, consultZeroIdentifier);
            cell->selectionStyle = UITableViewCellSelectionStyle::None;
            cell->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
            auto image = TLBImageView::getWithFrame(CGRect { 0, 0, 65, 65 });
            image->setImage(UIImage::imageNamed("zixun-kong"));
            image->contentMode = UIViewContentMode::Center;
            image->setCenter(CGPoint { screen.width / 2 - 10, (screen.height - 114) / 2 - 20 });
            cell->contentView()->addSubview(image);
            // The label hangs on the picture's top edge. At a screen height of 667 the picture's
            // centre is at 256.5 and its top at 224, so the label starts at 304, 15 points below
            // the picture's end at 289.
            auto label
                = TLBLabel::getWithFrame(CGRect { 0, image->frame().origin.y + 80, screen.width, 20 }, "还没有咨询记录",
                    ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(14), NSTextAlignment::Center);
            cell->contentView()->addSubview(label);
        }
        return cell;
    }
    // Comes after the empty check, because with no questions section 0 would pass this test as
    // well.
    if (section >= dataArray.size()) {
        auto cell = table.dequeueReusableCellWithIdentifier(consultMoreIdentifier);
        if (!cell) {
            cell = std::make_shared<UITableViewCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, consultMoreIdentifier);
            cell->selectionStyle = UITableViewCellSelectionStyle::None;
            cell->setBackgroundColor(UIColor::clearColor());
            auto label = TLBLabel::getWithFrame(CGRect { 0, 0, screen.width, consultLoadingRowHeight }, "加载中",
                ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(15), NSTextAlignment::Center);
            cell->contentView()->addSubview(label);
        }
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TLFShangPinZiXunCell>(
        table.dequeueReusableCellWithIdentifier(consultCellIdentifier));
    if (!cell) {
        cell = std::make_shared<TLFShangPinZiXunCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, consultCellIdentifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->setIsDivider(false);
    }
    // Runs for new and reused cells alike, as a reused one still shows the question it had before.
    cell->setData(dataArray[section]);
    return cell;
}

std::optional<CGFloat> TLShangPinZiXunVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto section = static_cast<size_t>(indexPath.section());
    if (dataArray.empty())
        return consultScreenSize().height - 108;
    if (section >= dataArray.size())
        return consultLoadingRowHeight;
    // A fresh cell is laid out for each height asked, so it matches what setData will show, at the
    // cost of building the views and measuring both texts every time.
    auto cell = std::make_shared<TLFShangPinZiXunCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, consultCellIdentifier);
    return cell->heightWithData(dataArray[section]);
}

std::optional<CGFloat> TLShangPinZiXunVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // Without the empty check, the empty row's section 0 would be taken for the loading row and
    // get 1 point instead of 10.
    bool loadingRow = !dataArray.empty() && static_cast<size_t>(section) >= dataArray.size();
    return loadingRow ? 1 : 10;
}

// Two questions lie 11 points apart, this 1 plus the next header's 10. Above the loading row it is
// 1 + 1 = 2, and the last section closes with 10.
std::optional<CGFloat> TLShangPinZiXunVC::tableViewHeightForFooterInSection(UITableView& table, long section)
{
    return section + 1 == numberOfSectionsInTableView(table).value_or(1) ? 10 : 1;
}

// Takes its height from the height method, so the view and the space the table reserves cannot
// drift apart.
Ref<UIView> TLShangPinZiXunVC::tableViewViewForHeaderInSection(UITableView& table, long section)
{
    return consultClearView(tableViewHeightForHeaderInSection(table, section).value_or(0));
}

Ref<UIView> TLShangPinZiXunVC::tableViewViewForFooterInSection(UITableView& table, long section)
{
    return consultClearView(tableViewHeightForFooterInSection(table, section).value_or(0));
}

// The last question triggers the next page, before the loading row below it need be visible.
// Nothing is asked for when no more pages are expected or a request is already running.
void TLShangPinZiXunVC::tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath& indexPath)
{
    bool lastQuestion = !dataArray.empty() && static_cast<size_t>(indexPath.section()) + 1 == dataArray.size();
    if (!lastQuestion || !showIndicator || loading)
        return;
    // On a later turn of the main loop, so that the table is not reloaded from inside its own layout.
    auto weakSelf = this->weakSelf<TLShangPinZiXunVC>();
    // The conditions are tested again when the block runs, since things may have changed by then.
    // Two displays of the last row can queue two blocks: the first sets loading, and the second
    // then does nothing, so no page is skipped. The screen may also be gone, hence the weak
    // reference.
    DispatchQueue::main()->async([weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && strongSelf->showIndicator && !strongSelf->loading)
            strongSelf->requestMoreData();
    });
}
