/*
 * Shows a film's stills as a table of four-slot rows and loads them page by page into phoneArray.
 * That one list drives everything: its size gives the next page number and the row count, and a
 * still's index in it links cell, tap and photo browser. A page goes out through setPage and send,
 * and its answer is appended, after which the table reloads. The guard is held from send until the
 * request ends, so pages are loaded one after another.
 */
#include "src/cinema/films/TLJuZhaoVC.h"

#include "src/ShareModule/MWPhoto.h"
#include "src/cinema/api/TLMoviePhotoListModel.h"
#include "src/cinema/api/TLMoviePhotoListRequest.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLJuZhaoCell)
TULO_REGISTER_CLASS(TLJuZhaoVC, TULO_PROPERTY(firmID))

namespace {

CGSize stillsScreenSize() { return UIScreen::mainScreen()->bounds().size; }

}

// MARK: - The row

void TLJuZhaoCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = stillsScreenSize().width;
    double side = width * 70 / 320;
    // The four stills leave five gaps. At 320 points wide the side is 70 and the gap 8, so the
    // stills start at 8, 86, 164 and 242.
    double gap = std::floor((width - 4 * side) / 5);
    double x = gap;
    for (int slot = 0; slot < 4; ++slot) {
        auto still
            = TLBImageView::getWithFrame(CGRectMake(x, 8, side, side), UIImage::imageNamed("moren_SquareImage.png"));
        still->setCommonContentMode(UIViewContentMode::ScaleAspectFill);
        still->setClipsToBounds(true);
        // The tap recognizer gets no touches while the view's interaction is off.
        still->userInteractionEnabled = true;
        // selectClick reads the slot number back from the tag.
        still->tag = slot;
        auto tap = std::make_shared<UITapGestureRecognizer>();
        tap->initWithTarget(self<TLJuZhaoCell>(), &TLJuZhaoCell::selectClick);
        still->addGestureRecognizer(tap);
        contentView()->addSubview(still);
        slots.push_back(still);
        x = std::floor(gap + CGRectGetMaxX(still->frame()));
    }
}

void TLJuZhaoCell::setContent(const std::vector<Ref<TLMoviePhotoListItem>>& stills)
{
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        // Row 2 covers stills 8 to 11; with 10 stills its first two slots show 8 and 9 and the
        // other two are hidden. indexPath must already be that of the row being filled.
        auto index = static_cast<size_t>(indexPath.row()) * 4 + slot;
        auto& view = slots[slot];
        if (index >= stills.size()) {
            view->setHidden(true);
            continue;
        }
        // A reused cell may have had this slot hidden as part of a last row.
        view->setHidden(false);
        view->setPlaceholderImage(UIImage::imageNamed("moren_SquareImage"));
        view->setImageURL(stills[index]->filmPhotoUrl);
    }
}

void TLJuZhaoCell::selectClick(UIGestureRecognizer& sender)
{
    auto slot = sender.view();
    if (!slot)
        return;
    auto protectedSelf = self<TLJuZhaoCell>();
    // The third still of row 1 has tag 2 and so index 1 × 4 + 2 = 6.
    if (auto owner = delegate.lock())
        owner->selectImageViewForIndex(indexPath.row() * 4 + static_cast<long>(slot->tag));
}

// MARK: - The screen

TLJuZhaoVC::~TLJuZhaoVC()
{
    if (photoRequest)
        photoRequest->cancelRequest();
}

long long TLJuZhaoVC::pageAfter(size_t stills)
{
    // Rounds up, so a partly filled page counts as loaded and is not asked for again: 56 stills
    // give 83 / 28 = 2, hence page 3.
    return (static_cast<long long>(stills) + stillsPageSize - 1) / stillsPageSize + 1;
}

void TLJuZhaoVC::viewDidLoad()
{
    TLBaseMovieVC::viewDidLoad();
    // The first page number is reckoned from this list, so it has to be empty before initRequest.
    phoneArray.clear();
    createNavBarViewWithTitle("精彩剧照");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLJuZhaoVC>(), &TLJuZhaoVC::btnClickBack });
    auto size = stillsScreenSize();
    tableView = TLBTableView::getWithFrame(
        CGRectMake(0, 64, size.width, size.height - 64), self<TLJuZhaoVC>(), UITableViewStyle::Plain);
    tableView->setFuncIsPullDownValid(false, true);
    view()->addSubview(tableView);
    initRequest();
}

void TLJuZhaoVC::btnClickBack(UIControl&)
{
    if (photoRequest)
        photoRequest->cancelRequest();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLJuZhaoVC::setPage()
{
    // Needs photoRequest to exist. Number and size belong together, as pageAfter counts in pages
    // of stillsPageSize.
    photoRequest->pageNum = pageAfter(phoneArray.size());
    photoRequest->pageSize = static_cast<std::int32_t>(stillsPageSize);
}

void TLJuZhaoVC::initRequest()
{
    // Stills already loaded are kept, so a reload after a failure asks for the page that was
    // missing rather than page 1.
    if (photoRequest)
        photoRequest->cancelRequest();
    photoRequest = std::make_shared<TLMoviePhotoListRequest>();
    photoRequest->setNetHUDShowView(view());
    setPage();
    photoRequest->filmId = firmID;
    send();
}

void TLJuZhaoVC::send()
{
    // The guard is taken before the request starts, so it is already held however soon the answer
    // comes.
    photoRequest->holdUntilEnded(_pageGuard);
    photoRequest->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLJuZhaoVC>()));
}

void TLJuZhaoVC::didBeginLoadData(PullRefreshView& pull)
{
    if (pull.pullType() != PullRefreshView::pullUp || !photoRequest)
        return;
    // While a page is still on its way the pull is ended and no second request goes out.
    if (pull.finishIfHeld(_pageGuard))
        return;
    setPage();
    // A page pulled up shows the pull view's loading, not the indicator, and fails without a toast.
    photoRequest->setNetHUDShowView(nullptr);
    // The same request object is sent again for later pages, so the identity check in
    // requestFinished still accepts the answer.
    send();
}

void TLJuZhaoVC::requestFinished(const Json& result, TLFMovieBaseReq& request)
{
    auto protectedSelf = self<TLJuZhaoVC>();
    hiddenNoNetView();
    if (&request == photoRequest.get()) {
        auto model = std::make_shared<TLMoviePhotoListModel>();
        model->initWithJSON(result);
        // Appending keeps the indexes of the stills already shown, which cells and browser rely
        // on.
        phoneArray.insert(phoneArray.end(), model->itemArray.begin(), model->itemArray.end());
        if (tableView->pullUpView)
            tableView->pullUpView->setHasMore(model->hasMore);
        tableView->reloadData();
        tableView->didLoadFinish();
    }
    auto size = stillsScreenSize();
    // Judged by the whole list, so an empty later page does not bring up the notice.
    if (phoneArray.empty())
        showEmptyViewForText("暂无剧照", CGRectMake(0, 64, size.width, size.height - 64));
    else
        hiddenEmptyView();
}

void TLJuZhaoVC::requestFail(const Json&, TLFMovieBaseReq&)
{
    // Ends the pull. The list has not grown, so the next pull asks for the same page again.
    tableView->didLoadFinish();
    reLoadButtonClicked = false;
}

long TLJuZhaoVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    // Rounds up: 5 stills need 2 rows, and none need 0.
    return static_cast<long>((phoneArray.size() + 3) / 4);
}

std::optional<CGFloat> TLJuZhaoVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    // Scales like the stills: at 320 points wide, 78 is the top margin of 8 plus the side of 70.
    return stillsScreenSize().width * 78 / 320;
}

Ref<UITableViewCell> TLJuZhaoVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLJuZhaoCell>(table.dequeueReusableCellWithIdentifier("TLJuZhaoCell"));
    if (!cell) {
        cell = std::make_shared<TLJuZhaoCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TLJuZhaoCell");
        cell->delegate = std::static_pointer_cast<TLJuZhaoCellDelegate>(self<TLJuZhaoVC>());
    }
    // Set before setContent, which works out the stills to show from the row.
    cell->indexPath = indexPath;
    cell->setContent(phoneArray);
    return cell;
}

void TLJuZhaoVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    table.deselectRowAtIndexPath(indexPath, true);
}

void TLJuZhaoVC::selectImageViewForIndex(long index)
{
    auto browser = std::make_shared<TLImageDisplayVC>();
    browser->initWithDelegate(std::static_pointer_cast<TLImageDisplayVCDelegate>(self<TLJuZhaoVC>()));
    browser->setDisplayActionButton(false);
    browser->setIsFromGoodList(false);
    // The browser counts its photos from the same phoneArray, so the cell's index can be used
    // unchanged.
    browser->setInitialPageIndex(static_cast<unsigned long>(index));
    if (auto navigation = navigationController())
        navigation->pushViewController(browser, true);
}

unsigned long TLJuZhaoVC::numberOfPhotosInPhotoBrowser(TLImageDisplayVC&) { return phoneArray.size(); }

Ref<MWPhoto> TLJuZhaoVC::photoBrowserPhotoAtIndex(TLImageDisplayVC&, unsigned long index)
{
    // An index past the end gets no photo instead of reading beyond the list.
    if (index >= phoneArray.size())
        return nullptr;
    return MWPhoto::photoWithURL(phoneArray[index]->filmPhotoUrl);
}
