/*
 * Shows a cinema's vouchers in a sheet and loads more of them as the user pulls up. The panel
 * starts from the vouchers handed to initWithFrame, and listArray then drives the rows, their
 * heights and the number of the next page. A pull starts a request in didBeginLoadData, and its
 * reply is appended in requestFinished. The panel and its rows know no concrete owner: buying,
 * choosing a row and closing are sent by selector name to the view controller found around the
 * view, and do nothing when it doesn't answer.
 */
#include "src/cinema/vouchers/TLDuiHuanQuanView.h"

#include "src/cinema/api/JSON.h"
#include "src/cinema/api/TLPaiQiListmodel.h"
#include "src/cinema/api/TLPaiqiListRequest.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/base/ViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLStrikeThroughLabel.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLYYDuiHuanQuanCell)
TULO_REGISTER_CLASS(TLDuiHuanQuanView, TULO_PROPERTY(movieId), TULO_PROPERTY(movieHomeId))

namespace {

CGSize voucherScreenSize() { return UIScreen::mainScreen()->bounds().size; }

std::string voucherYuan(double amount) { return "¥" + TLBMoneyCompute::twoPlaces(Decimal::fromDouble(amount)); }

Ref<UIImageView> voucherLine(double y, double width)
{
    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(CGRectMake(0, y, width, 1));
    line->setImage(UIImage::imageNamed("movie_tableViewImageLine"));
    return line;
}

}

// MARK: - The row

void TLYYDuiHuanQuanCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    // The subviews are added here, once per cell; setContent only changes their contents, so a
    // reused cell doesn't gather second copies.
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    createView();
}

// Lays the title line out from left to right, each frame starting where the one before ends. The
// 218 points taken from the title leave room for the rest: on a 375 point screen the title runs
// from 12 to 169, the mark to 184, the price to 237 and the market price to 290, and the button
// stands from 300 to 363. Widening one part means narrowing the title by as much.
void TLYYDuiHuanQuanCell::createView()
{
    double width = voucherScreenSize().width;
    contentView()->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    titleLabel = TLBLabel::getWithFrame(CGRectMake(12, 20, width - 218, 20), "", UIColor::blackColor(),
        UIFont::systemFontOfSize(14), NSTextAlignment::Left);
    onSaleIV = TLBImageView::getWithFrame(
        CGRectMake(CGRectGetMaxX(titleLabel->frame()), 23, 15, 15), UIImage::imageNamed("cuxiao1"));
    priceLabel = TLBLabel::getWithFrame(CGRectMake(CGRectGetMaxX(onSaleIV->frame()), 20, 53, 20), "",
        ControlStyle::rgbColor(239, 48, 48), UIFont::systemFontOfSize(13), NSTextAlignment::Center);
    oldPriceLabel = std::make_shared<TLStrikeThroughLabel>();
    oldPriceLabel->initWithFrame(CGRectMake(CGRectGetMaxX(priceLabel->frame()), 20, 53, 20));
    oldPriceLabel->setStrikeThroughEnabled(true);
    oldPriceLabel->setFont(UIFont::systemFontOfSize(13));
    oldPriceLabel->setTextAlignment(NSTextAlignment::Center);
    oldPriceLabel->setTextColor(ControlStyle::rgbColor(153, 153, 153));
    oldPriceLabel->setBackgroundColor(UIColor::clearColor());
    buyBtn = TLBButton::getTypeB21WithFrame(CGRectMake(width - 75, 14, 63, 28),
        TLBControlAction { self<TLYYDuiHuanQuanCell>(), &TLYYDuiHuanQuanCell::btnClick }, "购买");
    descriptionLabel = TLBLabel::getWithFrame(CGRectMake(12, 50, width - 24, 28), "",
        ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(14), NSTextAlignment::Left);
    // Zero lifts the limit on lines; the height of 28 is only a start and setContent replaces it.
    descriptionLabel->numberOfLines = 0;
    // The flexible top margin keeps the line at the same distance from the bottom edge, so it
    // follows when the content view grows to the row's height.
    auto divider = voucherLine(43, width);
    divider->autoresizingMask = UIViewAutoresizingFlexibleTopMargin;
    for (const Ref<UIView>& view : std::initializer_list<Ref<UIView>> {
             titleLabel, onSaleIV, priceLabel, oldPriceLabel, buyBtn, descriptionLabel, divider })
        contentView()->addSubview(view);
}

// Keeps the voucher for btnClick. A null voucher is stored as well, which disarms the button, but
// the labels are then left as they are.
void TLYYDuiHuanQuanCell::setContent(const Ref<TLYingPiaoListItem>& voucher)
{
    yingPiaoItem = voucher;
    if (!voucher)
        return;
    // A voucher named "2D" with 30 days reads "2D(30天)".
    titleLabel->setText(voucher->ticketName + "(" + std::to_string(voucher->ticketEnableDay) + "天)");
    onSaleIV->setHidden(!voucher->hasActive);
    priceLabel->setText(voucherYuan(voucher->ticketPrice));
    oldPriceLabel->setText(voucherYuan(voucher->ticketMarkerPrice));
    descriptionLabel->setText(voucher->ticketDescription);
    auto frame = descriptionLabel->frame();
    // Measured with the label's font, its width and wrapping by character, against a height too
    // large to matter. rowHeight measures the same way with its own 14 point font and screen width
    // less 24, so a change to either here must be made there too, or the text and its row no
    // longer fit.
    frame.size.height = TextMetrics::sizeWithFont(voucher->ticketDescription, descriptionLabel->font(),
        CGSizeMake(frame.size.width, 100000), NSLineBreakMode::ByCharWrapping)
                            .height;
    descriptionLabel->setFrame(frame);
}

// Passes the voucher itself, not its index, so the owner needs no access to the list. Without a
// voucher, or without an owner that answers, the tap has no effect.
void TLYYDuiHuanQuanCell::btnClick(UIControl&)
{
    auto owner = ViewController::viewController(*this);
    if (owner && yingPiaoItem && owner->respondsToSelector("clickBuy:"))
        owner->performSelector("clickBuy:", { Value(yingPiaoItem) });
}

// MARK: - The panel

TLDuiHuanQuanView::~TLDuiHuanQuanView()
{
    // A page may still be loading when the panel goes away, and its answer is no longer wanted.
    if (pageRequest)
        pageRequest->cancelRequest();
}

// The list is filled before createView makes the table that reads it, and the table has to exist
// before its pull-up view is told whether more pages follow. The film and cinema are kept because
// later page requests need them.
void TLDuiHuanQuanView::initWithFrame(const CGRect& frame, const std::string& film, const std::string& cinema,
    const std::vector<Ref<TLYingPiaoListItem>>& vouchers, bool hasMore)
{
    UIView::initWithFrame(frame);
    listArray = vouchers;
    movieId = film;
    movieHomeId = cinema;
    createView();
    if (listTableView->pullUpView)
        listTableView->pullUpView->setHasMore(hasMore);
    listTableView->didLoadFinish();
}

void TLDuiHuanQuanView::createView()
{
    auto size = voucherScreenSize();
    auto titleBar = std::make_shared<UIImageView>();
    titleBar->initWithFrame(CGRectMake(0, 0, size.width, 45));
    titleBar->setBackgroundColor(UIColor::whiteColor());
    // An image view ignores touches by default, and the close button inside it would get none.
    titleBar->userInteractionEnabled = true;
    titleBar->addSubview(voucherLine(0, size.width));
    titleBar->addSubview(voucherLine(44, size.width));
    auto title = std::make_shared<UILabel>();
    title->initWithFrame(CGRectMake(50, 0, size.width - 100, 45));
    title->setTextAlignment(NSTextAlignment::Center);
    title->setText("兑换券");
    titleBar->addSubview(title);
    auto close = std::make_shared<UIButton>();
    close->initWithFrame(CGRectMake(size.width - 45, 0, 45, 45));
    close->setImage(UIImage::imageNamed("address4_guanbi.png"), UIControlState::Normal);
    close->addTarget(self<TLDuiHuanQuanView>(), &TLDuiHuanQuanView::CloseCurrentView, UIControlEvents::TouchUpInside);
    titleBar->addSubview(close);
    addSubview(titleBar);

    // Title bar and table together take 60 percent of the screen's height, whatever frame the
    // panel was given: at 667 points the table gets 400.2 less 45, or 355.2.
    listTableView = TLBTableView::getWithFrame(
        CGRectMake(0, 45, size.width, 0.6 * size.height - 45), self<TLDuiHuanQuanView>(), UITableViewStyle::Plain);
    listTableView->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    // Pulling down is off and pulling up is on; the latter leads to didBeginLoadData.
    listTableView->setFuncIsPullDownValid(false, true);
    addSubview(listTableView);
}

void TLDuiHuanQuanView::CloseCurrentView(UIControl&)
{
    // The owner may let go of the sheet inside closeSheet; this reference keeps the panel alive
    // until the method returns.
    auto protectedSelf = self<TLDuiHuanQuanView>();
    auto owner = ViewController::viewController(*this);
    if (owner && owner->respondsToSelector("closeSheet"))
        owner->performSelector("closeSheet", {});
}

// Rounds the held vouchers up to whole pages and adds one. None held asks for page 1 and 20 for
// page 3; a part-filled page counts as loaded, so it isn't asked for again.
long long TLDuiHuanQuanView::pageAfter(size_t vouchers)
{
    auto held = static_cast<long long>(vouchers);
    return held / pageSize + (held % pageSize ? 1 : 0) + 1;
}

CGFloat TLDuiHuanQuanView::rowHeight(const Ref<TLYingPiaoListItem>& voucher)
{
    double text
        = TextMetrics::sizeWithFont(voucher ? voucher->ticketDescription : std::string(), UIFont::systemFontOfSize(14),
            CGSizeMake(voucherScreenSize().width - 24, 100000), NSLineBreakMode::ByCharWrapping)
              .height;
    // The description starts 50 points down, which leaves 17 below it. The minimum takes over for
    // texts lower than 28 points: 17 gives 84 and becomes 95, while 50 gives 117.
    return std::max(text + 67, 95.0);
}

// A new pull replaces a request still under way, so two replies for the same page aren't both
// awaited. The page number comes from the vouchers held, not from a counter, and is right only
// while listArray holds whole pages from the first on.
void TLDuiHuanQuanView::didBeginLoadData(PullRefreshView&)
{
    if (pageRequest)
        pageRequest->cancelRequest();
    pageRequest = std::make_shared<TLYingPiaoListRequest>();
    pageRequest->pageIndex = pageAfter(listArray.size());
    pageRequest->pageSize = pageSize;
    pageRequest->cinemaID = movieHomeId;
    pageRequest->filmID = movieId;
    pageRequest->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLDuiHuanQuanView>()));
}

void TLDuiHuanQuanView::requestFinished(const Json& result, TLFMovieBaseReq& request)
{
    // Answers are matched by method name against the latest request; one that doesn't match
    // changes neither the list nor the table.
    if (!pageRequest || request.method != pageRequest->method)
        return;
    request.isLoading = false;
    auto model = std::make_shared<TLYingPiaoListModel>();
    model->initWithJSON(result);
    // New vouchers go to the end, so rows already on screen keep their index. This must come
    // before the reload, which reads the row count and heights from listArray.
    listArray.insert(listArray.end(), model->itemArray.begin(), model->itemArray.end());
    if (listTableView->pullUpView)
        listTableView->pullUpView->setHasMore(model->hasMore);
    listTableView->reloadData();
    listTableView->didLoadFinish();
}

// The list stays untouched, so the next pull works out the same page number and tries that page
// again. Loading is ended here too, as after a success.
void TLDuiHuanQuanView::requestFail(const Json&, TLFMovieBaseReq& request)
{
    request.isLoading = false;
    listTableView->didLoadFinish();
}

long TLDuiHuanQuanView::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(listArray.size());
}

Ref<UITableViewCell> TLDuiHuanQuanView::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLYYDuiHuanQuanCell>(tableView.dequeueReusableCellWithIdentifier("cellId"));
    if (!cell) {
        cell = std::make_shared<TLYYDuiHuanQuanCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "cellId");
    }
    // A reused cell still carries the place and voucher of its former row, so both are set each
    // time.
    cell->indexPath = indexPath;
    cell->setContent(objectAtindex::objectAtIndexOverstep(listArray, indexPath.row()));
    return cell;
}

std::optional<CGFloat> TLDuiHuanQuanView::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    return rowHeight(objectAtindex::objectAtIndexOverstep(listArray, indexPath.row()));
}

// Choosing the row is a separate message from "购买": the owner gets the position as a JSON pair,
// [0, 2] for the third row of section 0, and has to look up the voucher itself.
void TLDuiHuanQuanView::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto owner = ViewController::viewController(*this);
    if (owner && owner->respondsToSelector("clickIndex:"))
        owner->performSelector("clickIndex:", { Value(Json({ indexPath.section(), indexPath.row() })) });
}
