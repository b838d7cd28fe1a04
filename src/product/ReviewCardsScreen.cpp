/*
 * Shows reviews as table sections, one review to a section, loads more as the last one appears and
 * opens a review's pictures in a photo browser. takeReviews fills pingJiaListArray, and the row
 * count, cell, height and open state are all looked up there by section index. isGetMoreData
 * decides whether a reply extends or replaces that list, so it has to be set before the request
 * goes out.
 */
#include "src/product/ReviewCardsScreen.h"

#include "src/ShareModule/MWPhoto.h"
#include "src/product/TLPingJIaAndShaiDanModel.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(ReviewCardsScreen)

namespace {

constexpr double reviewCardsSectionGap = 10; // Points.

}

Ref<UIView> ReviewCardsScreen::clearView(double height)
{
    auto view = std::make_shared<UIView>();
    view->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), height));
    view->setBackgroundColor(UIColor::clearColor());
    return view;
}

void ReviewCardsScreen::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void ReviewCardsScreen::showBigImage(const Ref<TLPingJiaAndShaiDanItem>& item, long long currentIndex)
{
    if (!item)
        return;
    // The list is stored before the browser gets its delegate, because the photo count and the
    // photos are answered from it.
    showBigImageUrlArray = item->imageUrlArray;
    auto browser = std::make_shared<MWPhotoBrowser>();
    browser->initWithDelegate(WeakRef<MWPhotoBrowserDelegate>(self<ReviewCardsScreen>()));
    browser->setDisplayActionButton(false);
    // A negative index becomes 0 first; converted directly, -1 would turn into a huge unsigned
    // page number.
    browser->setInitialPageIndex(static_cast<unsigned long>(std::max(0LL, currentIndex)));
    if (auto navigation = navigationController())
        navigation->pushViewController(browser, true);
}

unsigned long ReviewCardsScreen::numberOfPhotosInPhotoBrowser(MWPhotoBrowser&) { return showBigImageUrlArray.size(); }

Ref<MWPhoto> ReviewCardsScreen::photoBrowserPhotoAtIndex(MWPhotoBrowser&, unsigned long index)
{
    return index < showBigImageUrlArray.size() ? MWPhoto::photoWithURL(showBigImageUrlArray[index]) : nullptr;
}

bool ReviewCardsScreen::isReviewSection(long section) const
{
    // The sign is tested before the cast, since a negative section would become a very large
    // size_t.
    return section >= 0 && static_cast<size_t>(section) < pingJiaListArray.size();
}

bool ReviewCardsScreen::setOpen(const NSIndexPath& indexPath, bool isOpen)
{
    if (!isReviewSection(indexPath.section()))
        return false;
    // Only the flag on the item changes here; the table is not reloaded, and the result tells the
    // caller whether there was a review to change.
    pingJiaListArray[static_cast<size_t>(indexPath.section())]->isOpen = isOpen;
    return true;
}

void ReviewCardsScreen::takeReviews(const Json& reply)
{
    auto found = reply.is_object() ? reply.find("appraiseArray") : reply.end();
    // A reply without the array leaves the reviews already shown in place.
    if (found == reply.end() || !found->is_array())
        return;
    auto model = std::make_shared<TLPingJIaAndShaiDanModel>();
    model->initWithJSON(reply);
    if (!found->empty()) {
        if (isGetMoreData)
            pingJiaListArray.insert(pingJiaListArray.end(), model->listArray.begin(), model->listArray.end());
        else
            pingJiaListArray = model->listArray;
    } else if (!isGetMoreData) {
        // An empty first page clears the list, while an empty further page keeps what was loaded
        // before.
        pingJiaListArray.clear();
    }
}

long ReviewCardsScreen::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (isReviewSection(section))
        return TLPingJiaAndShaiDanRowPlan::rowCount(*pingJiaListArray[static_cast<size_t>(section)]);
    // Sections after the reviews, and the first one while there are none, have a single row.
    return 1;
}

// The section is used as an index without a test, here and in reviewRowHeight, so callers check
// isReviewSection first.
Ref<UITableViewCell> ReviewCardsScreen::reviewCell(UITableView& table, const NSIndexPath& indexPath)
{
    auto item = pingJiaListArray[static_cast<size_t>(indexPath.section())];
    auto weakSelf = this->weakSelf<ReviewCardsScreen>();
    // The tap handler holds the screen and the item weakly, so a cell that keeps it does not keep
    // them alive. showBigImage accepts the null that an item already gone leaves.
    WeakRef<TLPingJiaAndShaiDanItem> weakItem = item;
    return TLPingJiaAndShaiDanRowPlan::cellForRow(table, item, indexPath,
        WeakRef<TLPingJiaAndShaiDanFootViewCellDelegate>(self<ReviewCardsScreen>()),
        [weakSelf, weakItem](long long index) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->showBigImage(weakItem.lock(), index);
        });
}

double ReviewCardsScreen::reviewRowHeight(const NSIndexPath& indexPath) const
{
    return TLPingJiaAndShaiDanRowPlan::rowHeight(
        *pingJiaListArray[static_cast<size_t>(indexPath.section())], indexPath.row());
}

std::optional<CGFloat> ReviewCardsScreen::tableViewHeightForFooterInSection(UITableView& table, long section)
{
    // With three sections only section 2 gets the gap; the footer view below uses the same test
    // and height, so both must change together.
    return section == table.numberOfSections() - 1 ? reviewCardsSectionGap : 0.0;
}

Ref<UIView> ReviewCardsScreen::tableViewViewForFooterInSection(UITableView& table, long section)
{
    return section == table.numberOfSections() - 1 ? clearView(reviewCardsSectionGap) : nullptr;
}

void ReviewCardsScreen::tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath& indexPath)
{
    bool lastReview
        = !pingJiaListArray.empty() && indexPath.section() == static_cast<long>(pingJiaListArray.size()) - 1;
    // The loading test holds back another request when the last review is displayed again while
    // one is running.
    if (lastReview && showIndicator && !loading) {
        isGetMoreData = true;
        post_goodsAppraise_URL();
    }
}
