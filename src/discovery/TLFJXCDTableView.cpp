/*
 * Runs the feed's table from one list, maryData, in which post n is section n: row 0 is the post,
 * the next rows its loaded comments, and the last one closes it. Heights come from the layout
 * records and are cached by index path, so a changed comment list has to reach the records first,
 * then the height cache and the table's rows. Cells report touches through blocks that open the
 * screen's comment input, show the delete button or push a goods page. Scrolling hides the button
 * and the keyboard, and visible posts get their tags and photos when it stops.
 */
#include "src/discovery/TLFJXCDTableView.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLFJXPDMaiMa.h"
#include "src/catalog/goodslist/TLGoodListVC.h"
#include "src/discovery/DiscoverySupport.h"
#include "src/discovery/TLFJXCDCommentCell.h"
#include "src/discovery/TLFJXCDContentCell.h"
#include "src/discovery/TLFJXCDMoreCommentCell.h"
#include "src/discovery/TLFJXChaoDianVC.h"
#include "src/discovery/TLMJXCDContentRect.h"
#include "src/discovery/TLMJXChaoDianData.h"
#include "src/discovery/TLRJXCDList.h"
#include "src/foundation/TLFCellHeightCache.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBTextView.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <deque>

// The idle pass calls this by name with one JSON array, so section 2, row 0 arrives as [2, 0].
// Anything but an array of two integers is ignored.
TULO_REGISTER_CLASS(
    TLFJXCDTableView, TULO_METHOD("precacheIndexPathIfNeeded:", [](TLFJXCDTableView& self, const Values& arguments) {
        auto* path = arguments.empty() ? nullptr : arguments[0].json();
        if (path && path->is_array() && path->size() == 2 && (*path)[0].is_number_integer()
            && (*path)[1].is_number_integer())
            self.precacheIndexPathIfNeeded(
                NSIndexPath(JsonNumber::integerOr((*path)[0], 0L), JsonNumber::integerOr((*path)[1], 0L)));
        return Value();
    }))

using namespace DiscoverySupport;

namespace {

// Heights of the closing row, points.
constexpr double closingRowWithoutComments = 13;
constexpr double closingRowWithButton = 44;
constexpr double closingRowPlain = 12;
// A comment row past the comments list.
constexpr double vanishedRowHeight = 0.001;
constexpr double bubbleWidth = 70;
constexpr double bubbleHeight = 39;

TLFCellHeightCache::IndexPath cacheIndex(const NSIndexPath& path) { return { path.section(), path.row() }; }

Ref<TLMJXChaoDianData> postOfLayout(const Ref<TLMJXCDContentRect>& layout)
{
    return layout ? layout->modelJXCDData() : nullptr;
}

// The cast gives null both for an empty reuse queue and for a cell of another type, and then a new
// one is made. A dequeued cell may still carry its last row's blocks and record, so the caller
// must set them all again.
template <class Cell> Ref<Cell> reusedCell(UITableView& table, const char* identifier)
{
    if (auto cell = std::dynamic_pointer_cast<Cell>(table.dequeueReusableCellWithIdentifier(identifier)))
        return cell;
    auto cell = std::make_shared<Cell>();
    cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    return cell;
}

}

// The run loop holds the observer too, so it is invalidated here instead of being left to fire for
// a table that is gone.
TLFJXCDTableView::~TLFJXCDTableView()
{
    if (_precacheObserver)
        _precacheObserver->invalidate();
    if (reqDeleteComment)
        reqDeleteComment->cancelRequest();
}

void TLFJXCDTableView::initWithFrame(const CGRect& frame, UITableViewStyle style)
{
    TLBTableView::initWithFrame(frame, style);
    setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLFJXCDTableView>()));
    setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLFJXCDTableView>()));
    setTableFooterView(nullptr);
    setFuncIsPullDownValid(true, true);
    if (pullUpView)
        pullUpView->setLoadMoreTextColor(UIColor::colorWithWhite(0.6, 1));
    maryData.clear();
}

Ref<TLFCellHeightCache> TLFJXCDTableView::cellHeightCache()
{
    if (!_cellHeightCache)
        _cellHeightCache = std::make_shared<TLFCellHeightCache>();
    return _cellHeightCache;
}

// The negative test comes first, because the cast would turn -1 into a huge index. Null means a
// section outside the data or a layout without a post; callers treat both as nothing to show.
Ref<TLMJXChaoDianData> TLFJXCDTableView::postAtSection(long section) const
{
    if (section < 0 || static_cast<size_t>(section) >= maryData.size())
        return nullptr;
    return postOfLayout(maryData[section]);
}

std::optional<long> TLFJXCDTableView::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(maryData.size());
}

// The two extra rows are the post and the closing row: three loaded comments give five rows, 0 for
// the post, 1 to 3 for the comments and 4 to close. It goes by the loaded comments, not by
// commentCount, which may be larger.
long TLFJXCDTableView::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    auto post = postAtSection(section);
    return post ? static_cast<long>(post->commentRects.size()) + 2 : 0;
}

double TLFJXCDTableView::heightOfRow(const NSIndexPath& indexPath) const
{
    auto post = postAtSection(indexPath.section());
    if (!post)
        return 0;
    auto& layout = maryData[indexPath.section()];
    auto count = static_cast<long>(post->commentRects.size());
    // Without comments, 13 points move from the post row to the closing row: a layout height of
    // 300 gives 287 + 13, still 300 for the section.
    if (indexPath.row() == 0)
        return layout->fltCellH - (post->commentCount == 0 ? 13 : 0);
    if (indexPath.row() == count + 1) {
        if (post->commentCount == 0)
            return closingRowWithoutComments;
        // commentCount is the post's total and count the part loaded: 20 of 35 makes room for the
        // button with 44 points, 35 of 35 takes the plain 12.
        return count < post->commentCount ? closingRowWithButton : closingRowPlain;
    }
    if (indexPath.row() > count)
        return vanishedRowHeight;
    return post->commentRects[indexPath.row() - 1]->fltCommentCellH;
}

// A height is worked out once and then served from the cache, so a record that changes later does
// not change its row until the cached value is replaced. The first call also starts the filling
// ahead; the flag is set before preCacheIfNeeded, which returns at once while it is false.
std::optional<CGFloat> TLFJXCDTableView::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (!isCacheEnabled) {
        isCacheEnabled = true;
        preCacheIfNeeded();
    }
    auto cache = cellHeightCache();
    if (cache->hasCachedHeightAtIndexPath(cacheIndex(indexPath)))
        return cache->cachedHeightAtIndexPath(cacheIndex(indexPath));
    double height = heightOfRow(indexPath);
    cache->cacheHeight(height, cacheIndex(indexPath));
    return height;
}

std::vector<NSIndexPath> TLFJXCDTableView::allIndexPathsToBePrecached()
{
    std::vector<NSIndexPath> paths;
    auto cache = cellHeightCache();
    for (long section = 0; section < numberOfSections(); ++section) {
        for (long row = 0; row < numberOfRowsInSection(section); ++row) {
            if (!cache->hasCachedHeightAtIndexPath({ section, row }))
                paths.emplace_back(section, row);
        }
    }
    return paths;
}

// Starts the filling once per table. The observer is kept even after it is invalidated, so later
// calls return here, and rows that arrive afterwards are measured when the table asks for their
// height.
void TLFJXCDTableView::preCacheIfNeeded()
{
    if (!isCacheEnabled || _precacheObserver)
        return;
    auto pending = std::make_shared<std::deque<NSIndexPath>>();
    for (auto& path : allIndexPathsToBePrecached())
        pending->push_back(path);
    // The run loop keeps the block alive, so the block holds the table weakly; the queue is shared
    // because it must outlive this call.
    WeakRef<TLFJXCDTableView> weakSelf = self<TLFJXCDTableView>();
    // One height per idle pass of the main run loop, so that measuring never holds up a touch.
    _precacheObserver = CFRunLoopObserver::createWithHandler(true, [weakSelf, pending](CFRunLoopObserver& observer) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf) {
            observer.invalidate();
            return;
        }
        strongSelf->loadContentTagAndImgvGoods();
        if (pending->empty()) {
            observer.invalidate();
            return;
        }
        auto path = pending->front();
        pending->pop_front();
        // The height is worked out in a later call, not inside the observer. Default mode leaves
        // that call waiting while a finger drags, when the run loop is in its tracking mode.
        performSelectorOnMainThread(strongSelf,
            "precacheIndexPathIfNeeded:", { Value(Json { path.section(), path.row() }) }, false,
            { RunLoopMode::Default });
    });
    NSRunLoop::mainRunLoop().addObserver(_precacheObserver, RunLoopMode::Default);
}

// The path was queued earlier and a refresh may have shortened the data since, so it is checked
// against the present rows. The height's value is not needed here; asking for it is what stores it
// in the cache.
void TLFJXCDTableView::precacheIndexPathIfNeeded(const NSIndexPath& indexPath)
{
    if (indexPath.section() >= numberOfSections() || indexPath.row() >= numberOfRowsInSection(indexPath.section()))
        return;
    if (cellHeightCache()->hasCachedHeightAtIndexPath(cacheIndex(indexPath)))
        return;
    tableViewHeightForRowAtIndexPath(*this, indexPath);
}

// Chooses the cell by position: the post, the closing row, otherwise a comment. A cell keeps its
// blocks, so a block that needs the cell holds it weakly; a strong reference would make the two
// keep each other alive.
Ref<UITableViewCell> TLFJXCDTableView::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto post = postAtSection(indexPath.section());
    auto layout = post ? maryData[indexPath.section()] : nullptr;
    auto count = post ? static_cast<long>(post->commentRects.size()) : 0;
    WeakRef<TLFJXCDTableView> weakSelf = self<TLFJXCDTableView>();
    if (indexPath.row() == 0) {
        auto cell = reusedCell<TLFJXCDContentCell>(tableView, TLFJXCDContentCell::reuseIdentifier);
        WeakRef<TLFJXCDContentCell> weakCell = cell;
        cell->hiddenAllTags();
        cell->blockTouchContent = [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->setBlockTouchComment(false, nullptr, nullptr);
        };
        cell->blockBtnComment = [weakSelf, weakCell](const std::string&) {
            auto strongSelf = weakSelf.lock();
            if (auto cell = weakCell.lock(); strongSelf && cell)
                strongSelf->setBlockTouchComment(true, cell, nullptr);
        };
        long section = indexPath.section();
        cell->blockTouchTag = [weakSelf, section](const Ref<TLMJXCDTagData>& tag) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->setContentTagClick(tag, section);
        };
        cell->vcJXCD = vcJXCD;
        cell->setModelJXCDRect(layout);
        return cell;
    }
    if (indexPath.row() == count + 1) {
        auto cell = reusedCell<TLFJXCDMoreCommentCell>(tableView, TLFJXCDMoreCommentCell::reuseIdentifier);
        cell->setIndexPath(indexPath);
        cell->setModelJXCDRect(layout);
        cell->vcJXCD = vcJXCD;
        return cell;
    }
    auto cell = reusedCell<TLFJXCDCommentCell>(tableView, TLFJXCDCommentCell::reuseIdentifier);
    WeakRef<TLFJXCDCommentCell> weakCell = cell;
    cell->blockLongPressDelete = [weakSelf, weakCell](const std::string& commentId) {
        auto strongSelf = weakSelf.lock();
        auto cell = weakCell.lock();
        if (!strongSelf || !cell)
            return;
        strongSelf->gesLongPress(cell);
        strongSelf->strDelCommentId = commentId;
    };
    auto row = indexPath.row() - 1;
    // Row 1 shows entry 0. A row past the loaded comments gets a null record instead of a read
    // beyond the list, and heightOfRow makes such a row almost vanish.
    cell->setModelCommentRect(post && row >= 0 && row < count ? post->commentRects[row] : nullptr);
    cell->vcJXCD = vcJXCD;
    return cell;
}

// A grouped table in UIKit takes 0 as a wish for its default height, so the first section asks for
// 0.01 to show no strip.
std::optional<CGFloat> TLFJXCDTableView::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    return section == 0 ? 0.01 : 10;
}

Ref<UIView> TLFJXCDTableView::tableViewViewForHeaderInSection(UITableView&, long)
{
    auto strip = std::make_shared<UIView>();
    strip->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), 10));
    strip->setBackgroundColor(ControlStyle::rgbColor(44, 50, 58));
    return strip;
}

// Works on visible cells alone, so it has to run again whenever other rows may have come into
// view: after scrolling, after rows are inserted or deleted, and after a reload.
void TLFJXCDTableView::loadContentTagAndImgvGoods()
{
    for (auto& cell : visibleCells()) {
        if (auto post = std::dynamic_pointer_cast<TLFJXCDContentCell>(cell)) {
            post->handleTagsLayout();
            post->loadImgvGoods();
        }
    }
}

// Brings the post row in line with its comment count, which the caller must have changed already.
// The title is set directly on a visible cell; the row is reloaded only when an insertion brings
// the count to one or a deletion brings it to none.
void TLFJXCDTableView::refreshPostRow(long section, bool isFirstComment, bool isNoComment)
{
    auto post = postAtSection(section);
    if (!post)
        return;
    NSIndexPath postRow(section, 0);
    auto title = TLFJXCDContentCell::commentTitle(post->commentCount);
    if (auto cell = std::dynamic_pointer_cast<TLFJXCDContentCell>(cellForRowAtIndexPath(postRow)))
        cell->btnComment->setTitle(title, UIControlState::Normal);
    auto& layout = maryData[section];
    // The new height goes into the cache before the reload, or the table would be given the old
    // one. With fltNoSepCellH at 280, the first comment makes the row 306 and deleting the last
    // brings it back to 280.
    if (isFirstComment && title == "1") {
        cellHeightCache()->updateCacheHeight(layout->fltNoSepCellH + 26, cacheIndex(postRow));
        reloadRowsAtIndexPaths({ postRow }, UITableViewRowAnimation::None);
    } else if (isNoComment && title == "评论") {
        cellHeightCache()->updateCacheHeight(layout->fltNoSepCellH, cacheIndex(postRow));
        reloadRowsAtIndexPaths({ postRow }, UITableViewRowAnimation::None);
    }
}

// The caller has already put the comments into the post's record. At endUpdates the table compares
// its rows with the data source, so each inserted path needs its new entry in commentRects. The
// paths are taken to belong to one section, that of the first.
void TLFJXCDTableView::insertCellHeightCaches(
    const std::vector<NSIndexPath>& indexPaths, const std::vector<double>& cellHeights, bool isNeedReloadLastCell)
{
    if (indexPaths.empty())
        return;
    beginUpdates();
    std::vector<TLFCellHeightCache::IndexPath> paths;
    for (auto& path : indexPaths)
        paths.push_back(cacheIndex(path));
    cellHeightCache()->insertCacheHeights(cellHeights, paths, isNeedReloadLastCell);
    insertRowsAtIndexPaths(indexPaths, UITableViewRowAnimation::None);
    refreshPostRow(indexPaths.front().section(), true, false);
    endUpdates();
    loadContentTagAndImgvGoods();
}

void TLFJXCDTableView::deleteCellHeightCache(const NSIndexPath& indexPath, double)
{
    beginUpdates();
    cellHeightCache()->deleteCacheHeightByIndexPath(cacheIndex(indexPath));
    deleteRowsAtIndexPaths({ indexPath }, UITableViewRowAnimation::Right);
    // Inside the same batch as the deletion, so the post row's reload and the vanished comment are
    // applied together.
    refreshPostRow(indexPath.section(), false, true);
    endUpdates();
    loadContentTagAndImgvGoods();
}

// Runs on scroll steps and input touches, so it returns at once when the button was never made or
// is already hidden. Otherwise the pressed card also goes back from the grey of gesLongPress to
// white.
void TLFJXCDTableView::hideDeleteBubble()
{
    auto bubble = btnDelete();
    if (!bubble || bubble->isHidden())
        return;
    bubble->setHidden(true);
    if (cellCurLongPressCell && cellCurLongPressCell->imgvBackGround())
        cellCurLongPressCell->imgvBackGround()->setBackgroundColor(UIColor::whiteColor());
}

void TLFJXCDTableView::setBlockTouchComment(
    bool isOpen, const Ref<UITableViewCell>& cell, const Ref<TLMJXCDCommentRect>& comment)
{
    hideDeleteBubble();
    auto screen = vcJXCD.lock();
    auto input = screen ? screen->textvComment() : nullptr;
    if (!input)
        return;
    if (!isOpen) {
        if (input->isFirstResponder())
            input->resignFirstResponder();
        return;
    }
    // Stored before the input takes the focus, because the keyboard's notification makes the
    // screen scroll to this cell, and sending later reads the post or comment from it.
    if (cell)
        screen->setCellCurSelected(cell);
    if (input->isFirstResponder()) {
        input->resignFirstResponder();
        return;
    }
    input->becomeFirstResponder();
    if (comment && comment->modelJXCDComment()) {
        auto& author = comment->modelJXCDComment()->postUser;
        auto name = author && !author->uname.empty() ? author->uname : std::string(anonymousName);
        input->setPlaceholder("回复" + name);
    } else {
        input->setPlaceholder("评论");
    }
}

void TLFJXCDTableView::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto post = postAtSection(indexPath.section());
    if (!post)
        return;
    auto count = static_cast<long>(post->commentRects.size());
    // Only comment rows answer a selection; the post row reports its touches through blocks and
    // the closing row has its own button.
    if (indexPath.row() == 0 || indexPath.row() > count)
        return;
    auto screen = vcJXCD.lock();
    if (!isLoggedIn()) {
        TLFLoginTool::toLoginVCWithCurrentVC(std::static_pointer_cast<NSObject>(screen), nullptr, nullptr, [] {});
        return;
    }
    auto cell = cellForRowAtIndexPath(indexPath);
    auto& layout = post->commentRects[indexPath.row() - 1];
    auto comment = layout->modelJXCDComment();
    auto user = TLFUserInfo::shared();
    // The user's own comment takes no reply: choosing it only closes an open input.
    if (comment && comment->postUser && user && comment->postUser->uid == user->profileID) {
        setBlockTouchComment(false, cell, nullptr);
        return;
    }
    if (screen && screen->textvComment())
        screen->textvComment()->setText("");
    setBlockTouchComment(true, cell, layout);
}

void TLFJXCDTableView::gesLongPress(const Ref<TLFJXCDCommentCell>& cell)
{
    auto screen = vcJXCD.lock();
    if (screen)
        screen->view()->endEditing(true);
    if (auto card = cell->imgvBackGround())
        card->setBackgroundColor(UIColor::colorWithWhite(0.8, 1));
    cellCurLongPressCell = cell;
    // The frame is in the table's coordinates, so the button scrolls with its row. For a row at
    // 400 it runs from 377 to 416 and overlaps the row by 16 points; on a width of 320 it starts
    // at 125.
    auto frame = CGRectMake(
        (ControlStyle::screenWidth() - bubbleWidth) / 2, cell->frame().origin.y - 23, bubbleWidth, bubbleHeight);
    if (auto bubble = btnDelete()) {
        bubble->setHidden(false);
        bubble->setFrame(frame);
        return;
    }
    auto bubble = TLBButton::getWithFrame(
        frame, TLBControlAction { self<TLFJXCDTableView>(), &TLFJXCDTableView::btnDeleteClick });
    bubble->setBackgroundImage(UIImage::imageNamed("chaodian_btn_delete.png"), UIControlState::Normal);
    bubble->setTitle("删除", UIControlState::Normal);
    bubble->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
    bubble->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    bubble->setTitleEdgeInsets(UIEdgeInsetsMake(-10, 0, 0, 0));
    addSubview(bubble);
    _btnDelete = bubble;
}

void TLFJXCDTableView::btnDeleteClick(UIControl&)
{
    hideDeleteBubble();
    if (auto screen = vcJXCD.lock())
        screen->view()->endEditing(true);
    req_CommentDel_URL();
}

std::optional<NSIndexPath> TLFJXCDTableView::indexPathOfComment(const std::string& commentId) const
{
    for (size_t section = 0; section < maryData.size(); ++section) {
        auto post = postOfLayout(maryData[section]);
        if (!post)
            continue;
        for (size_t index = 0; index < post->commentRects.size(); ++index) {
            auto& comment = post->commentRects[index]->modelJXCDComment();
            if (comment && comment->commentId == commentId)
                return NSIndexPath(static_cast<long>(section), static_cast<long>(index) + 1);
        }
    }
    return std::nullopt;
}

void TLFJXCDTableView::req_CommentDel_URL()
{
    auto screen = vcJXCD.lock();
    WeakRef<TLFJXCDTableView> weakSelf = self<TLFJXCDTableView>();
    // Copied now, because another long press may replace strDelCommentId before the answer comes.
    auto commentId = strDelCommentId;
    TLRJXCDList::sendPlain(
        reqDeleteComment, screen ? screen->view() : nullptr, TLRJXCDList::commentDeletePath,
        Json { { "commentId", commentId } },
        [weakSelf, commentId](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            // The comment is found again by its id: its row may have moved, or gone with a refresh.
            auto path = strongSelf ? strongSelf->indexPathOfComment(commentId) : std::nullopt;
            if (!path)
                return;
            auto post = strongSelf->postAtSection(path->section());
            // The record changes before the rows, since the table counts its rows from
            // commentRects. Row 3 erases entry 2, and commentCount drops with it so that the title
            // set afterwards is right.
            post->commentRects.erase(post->commentRects.begin() + (path->row() - 1));
            --post->commentCount;
            strongSelf->deleteCellHeightCache(*path, 0);
        },
        [weakSelf](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (auto screen = strongSelf ? strongSelf->vcJXCD.lock() : nullptr)
                screen->showToastWithMessage(std::string("删除失败"));
        });
}

// Logs the post's position counted from 1, so section 0 is sent as "1", even if no page can be
// pushed afterwards. A text tag opens the goods list for its title; any other type opens the page
// of its product and sku.
void TLFJXCDTableView::setContentTagClick(const Ref<TLMJXCDTagData>& tag, long intSection)
{
    if (!tag)
        return;
    TLFJXPDMaiMa::JingXiChaoDianMaiMaType(1, Json { { "goodsNum", std::to_string(intSection + 1) } });
    auto screen = vcJXCD.lock();
    auto navigation = screen ? screen->navigationController() : nullptr;
    Ref<UIViewController> opened;
    if (tag->tagType == "text") {
        auto list = std::make_shared<TLGoodListVC>();
        list->initWithCatId(std::nullopt, tag->tagTitle, false);
        opened = list;
    } else {
        opened = GoodsPage::make({ .goodsNo = tag->productId, .skuId = tag->skuId });
    }
    if (navigation && opened)
        navigation->pushViewController(opened, true);
}

void TLFJXCDTableView::scrollViewDidScroll(UIScrollView& scrollView)
{
    auto screen = vcJXCD.lock();
    // The flag is set while the keyboard slides in, when the screen moves the table itself.
    // Without this test that movement would end the editing and close the keyboard just opened.
    if (!isKeyboardShowing) {
        hideDeleteBubble();
        if (screen)
            screen->view()->endEditing(true);
    }
    if (screen)
        screen->scrollViewDidScrollSupperVC(scrollView);
}

void TLFJXCDTableView::scrollViewWillBeginDragging(UIScrollView& scrollView)
{
    if (auto screen = vcJXCD.lock())
        screen->scrollViewWillBeginDraggingSupperVC(scrollView);
}

void TLFJXCDTableView::scrollViewDidEndDecelerating(UIScrollView&) { loadContentTagAndImgvGoods(); }

void TLFJXCDTableView::scrollViewDidEndScrollingAnimation(UIScrollView&) { loadContentTagAndImgvGoods(); }

void TLFJXCDTableView::scrollViewDidEndDragging(UIScrollView&, bool willDecelerate)
{
    // A table that still glides reports its stop through scrollViewDidEndDecelerating, which does
    // this work then.
    if (!willDecelerate)
        loadContentTagAndImgvGoods();
}

void TLFJXCDTableView::didBeginLoadData(PullRefreshView& view)
{
    if (auto screen = vcJXCD.lock())
        screen->didStartLoadData(view);
}
