/*
 * Lays out the emoticon panel as one horizontal paging scroll view: the face pages come first,
 * then the big emoticon pages, or a single download page in their place. intFaceTotalPage is the
 * offset that separates the two sets, and layout, tab switching and swipe handling all rely on it.
 * Index 0 or 1 names the set, and the page control counts pages within the shown set only. Button
 * taps are turned back into a face code or titles and passed to the weakly held delegate. When a
 * download finishes, its page is swapped for the emoticon pages.
 */
#include "src/chat/screens/FacialView.h"

#include "src/analytics/tables/TLFZXKFMaiMa.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFViewModel.h"
#include "src/chat/screens/CustomButton.h"
#include "src/chat/screens/FacialDownloadView.h"
#include "src/foundation/TLBExtensionView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPageControl.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

Ref<UIColor> facialHairline() { return UIColor::colorWithRed(230 / 255.0, 230 / 255.0, 230 / 255.0, 1); }
Ref<UIColor> facialPanelColour() { return UIColor::colorWithRed(248 / 255.0, 248 / 255.0, 248 / 255.0, 1); }

// File names count from 1 while indexes count from 0, so index 0 gives "ZXKFBQ_001" and index 41
// gives "ZXKFBQ_042".
std::string facialImageName(size_t index)
{
    char name[32];
    std::snprintf(name, sizeof name, "ZXKFBQ_%03ld", static_cast<long>(index + 1));
    return name;
}

}

TULO_REGISTER_CLASS(FacialView)

long FacialView::pageCount(size_t entries, int perPage)
{
    // Rounds up without floating point: 40 entries at 20 a page give 59 / 20 = 2, 41 give 60 / 20
    // = 3, and none give 19 / 20 = 0. perPage must be above zero.
    return static_cast<long>((entries + static_cast<size_t>(perPage) - 1) / static_cast<size_t>(perPage));
}

void FacialView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    double screenWidth = UIScreen::mainScreen()->bounds().size.width;
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRectMake(0, 0, screenWidth, 1));
    line->setBackgroundColor(facialHairline());
    addSubview(line);
    scrvContent = std::make_shared<UIScrollView>();
    // The 1-point line and these 149 points end at y 150, where the page control begins.
    scrvContent->initWithFrame(CGRectMake(0, 1, frame.size.width, 149));
    scrvContent->setBackgroundColor(UIColor::clearColor());
    scrvContent->pagingEnabled = true;
    scrvContent->showsHorizontalScrollIndicator = false;
    scrvContent->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self<FacialView>()));
    addSubview(scrvContent);
    pagecMain = std::make_shared<UIPageControl>();
    pagecMain->initWithFrame(CGRectMake(0, 150, frame.size.width, 20));
    // The dots only display the position; swipes and tabs change the page.
    pagecMain->userInteractionEnabled = false;
    pagecMain->currentPageIndicatorTintColor = UIColor::colorWithRed(153 / 255.0, 153 / 255.0, 153 / 255.0, 1);
    pagecMain->pageIndicatorTintColor = UIColor::colorWithRed(204 / 255.0, 204 / 255.0, 204 / 255.0, 1);
    addSubview(pagecMain);
    // The order matters: loadFacialViews sets intFaceTotalPage, which loadDownloadView needs to
    // place its page after the faces.
    loadFacialViews();
    initBottomView();
    loadDownloadView();
}

void FacialView::loadFacialViews()
{
    // Only the size of the table is used here. Images and codes are looked up by the numbered
    // name, so the order of the table's keys has no effect on the layout.
    auto table = TLFZXKFEMRegistUtil::dictFace();
    size_t count = table.is_object() ? table.size() : 0;
    intFaceTotalPage = pageCount(count, facesPerPage);
    double width = scrvContent->frame().size.width;
    double height = scrvContent->frame().size.height;
    // Seven columns between side margins of 7, three rows between margins of 5. At a width of 320
    // a cell is 306 / 7, about 43.7 wide, and 139 / 3, about 46.3 high. That makes 21 cells: 20
    // faces and the delete key.
    double cellWidth = (width - 14) / 7;
    double cellHeight = (height - 10) / 3;
    for (long page = 0; page < intFaceTotalPage; ++page) {
        for (size_t slot = 0; slot < static_cast<size_t>(facesPerPage); ++slot) {
            size_t index = static_cast<size_t>(page) * facesPerPage + slot;
            // The last page may be partly filled; leaving only the inner loop still gives that
            // page its delete key.
            if (index >= count)
                break;
            long row = static_cast<long>(slot) / 7;
            long column = static_cast<long>(slot) % 7;
            auto face = UIButton::buttonWithType(UIButtonType::Custom);
            face->setFrame(
                CGRectMake(7 + column * cellWidth + page * width, 5 + row * cellHeight, cellWidth, cellHeight));
            face->setImage(UIImage::imageNamed(facialImageName(index)), UIControlState::Normal);
            // The tag carries the face's index, which btnFaceClicked gets back by subtracting
            // firstButtonTag.
            face->tag = firstButtonTag + static_cast<long long>(index);
            face->accessibilityLabel = TLFZXKFEMRegistUtil::faceMeanForImgName(facialImageName(index)).value_or("");
            face->addTarget(self<FacialView>(), &FacialView::btnFaceClicked, UIControlEvents::TouchUpInside);
            scrvContent->addSubview(face);
        }
        auto remove = UIButton::buttonWithType(UIButtonType::Custom);
        // Column 6 of row 2 is the 21st cell, the one that slots 0 to 19 never reach, so the key
        // keeps its place on a short page too.
        remove->setFrame(CGRectMake(7 + 6 * cellWidth + page * width, 5 + 2 * cellHeight, cellWidth, cellHeight));
        remove->setImage(UIImage::imageNamed("faceDelete"), UIControlState::Normal);
        remove->accessibilityLabel = "删除";
        remove->addTarget(self<FacialView>(), &FacialView::btnDeleteClicked, UIControlEvents::TouchUpInside);
        scrvContent->addSubview(remove);
    }
    scrvContent->setContentSize(CGSizeMake(intFaceTotalPage * width, height));
    pagecMain->setNumberOfPages(intFaceTotalPage);
    pagecMain->setCurrentPage(0);
}

// Adds the separator to viewBottom itself but leaves the tab for the caller to add, so viewBottom
// must exist before the call.
Ref<UIButton> FacialView::tabButton(long tag)
{
    auto tab = UIButton::buttonWithType(UIButtonType::Custom);
    tab->setFrame(CGRectMake(tag == smallTabTag ? 0 : 48, 0, 47.5, 34));
    tab->setImage(UIImage::imageNamed(tag == smallTabTag ? "ZXKFXiaoXing" : "ZXKFTigerIcon"), UIControlState::Normal);
    tab->tag = tag;
    tab->accessibilityLabel = tag == smallTabTag ? "小表情" : "大表情";
    tab->addTarget(self<FacialView>(), &FacialView::changeFaceView, UIControlEvents::TouchUpInside);
    auto separator = std::make_shared<UIView>();
    separator->initWithFrame(CGRectMake(tab->frame().origin.x + 47.5, 7, 0.5, 20));
    separator->setBackgroundColor(facialHairline());
    viewBottom->addSubview(separator);
    return tab;
}

void FacialView::initBottomView()
{
    double width = frame().size.width;
    viewBottom = std::make_shared<UIView>();
    viewBottom->initWithFrame(CGRectMake(0, 180, width, 34));
    viewBottom->setBackgroundColor(TLBExtension::tlColorWithHexString("F0F0F0"));
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRectMake(0, 0, width, 0.5));
    line->setBackgroundColor(facialHairline());
    viewBottom->addSubview(line);
    viewBottom->addSubview(tabButton(smallTabTag));
    viewBottom->addSubview(tabButton(bigTabTag));
    auto send = UIButton::buttonWithType(UIButtonType::Custom);
    send->setFrame(CGRectMake(width - 65, 0, 65, 34));
    send->setBackgroundColor(UIColor::colorWithRed(0, 122 / 255.0, 1, 1));
    send->setTitle("发送", UIControlState::Normal);
    send->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
    send->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    send->addTarget(self<FacialView>(), &FacialView::sendAction, UIControlEvents::TouchUpInside);
    viewBottom->addSubview(send);
    addSubview(viewBottom);
    // Finds the tabs by tag inside viewBottom, so it has to follow their insertion.
    updateBtnColorWithIndex(0);
}

// Chooses what follows the face pages. A package that is present but yields no entries is treated
// like a missing one and gets the download page.
void FacialView::loadDownloadView()
{
    auto package = TLFZXKFViewModel::shareInstance();
    if (package->hasDownloadFacialPackage()) {
        auto list = package->getBigEmotionArray();
        if (list.is_array() && !list.empty()) {
            loadTigerFacialViewsWithEmotionArray(list);
            return;
        }
    }
    double width = scrvContent->frame().size.width;
    // One page more than the faces, for the prompt. intTigerTotalPage stays 0 meanwhile, which
    // hides the dots on that page.
    scrvContent->setContentSize(CGSizeMake((intFaceTotalPage + 1) * width, scrvContent->frame().size.height));
    downloadView = std::make_shared<FacialDownloadView>();
    downloadView->initWithFrame(CGRectMake(intFaceTotalPage * width, 0, width, 150));
    // This view owns downloadView, which owns the closure, so a strong capture would keep all
    // three alive for good.
    WeakRef<FacialView> weakSelf = self<FacialView>();
    downloadView->blockDownloadFinished = [weakSelf](const Json& list) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        if (strongSelf->downloadView)
            strongSelf->downloadView->removeFromSuperview();
        // This runs inside a closure stored in the view being released. Its model callback holds a
        // strong reference during the call, so neither the view nor this closure is destroyed
        // halfway through.
        strongSelf->downloadView = nullptr;
        strongSelf->loadTigerFacialViewsWithEmotionArray(list);
        // Comes after the pages are built, because the dots are set from the new
        // intTigerTotalPage.
        strongSelf->scrollViewWithIndex(1);
    };
    scrvContent->addSubview(downloadView);
}

void FacialView::loadTigerFacialViewsWithEmotionArray(const Json& emoticons)
{
    size_t count = emoticons.is_array() ? emoticons.size() : 0;
    intTigerTotalPage = pageCount(count, emoticonsPerPage);
    double width = scrvContent->frame().size.width;
    double height = scrvContent->frame().size.height;
    // Both margins fill the height exactly. With several pages, 5 + 69.5 + 5 + 69.5 = 149; with
    // one page, 10 + 64.5 + 10 + 64.5 = 149.
    double margin = intTigerTotalPage > 1 ? 5 : 10;
    double itemWidth = (width - 34) / 5;
    double itemHeight = (height - 2 * margin) / 2;
    auto folder = TLFZXKFViewModel::shareInstance()->getEmotionFilePath().value_or("");
    for (size_t index = 0; index < count; ++index) {
        // Fills row by row, five to a row: index 13 falls on page 1, slot 3, so row 0 and column
        // 3. With 5 face pages its x starts from page 6 of the scroll view.
        long page = static_cast<long>(index) / emoticonsPerPage;
        long slot = static_cast<long>(index) % emoticonsPerPage;
        long row = slot / 5;
        long column = slot % 5;
        double x = (intFaceTotalPage + page) * width;
        char cover[32];
        // Cover files count from 1, so the entry at index 0 uses "cover_g1.png". The match rests
        // on the entries' order in the list.
        std::snprintf(cover, sizeof cover, "cover_g%ld.png", static_cast<long>(index + 1));
        auto button = std::make_shared<CustomButton>();
        // Without a package folder the button gets no image but still carries its titles, so a tap
        // can still be sent.
        button->initWithFrame(
            CGRectMake(x + 17 + column * itemWidth, margin + row * (margin + itemHeight), itemWidth, itemHeight),
            folder.empty() ? nullptr : UIImage::imageWithContentsOfFile(folder + "/" + cover),
            JsonField::text(emoticons[index], "name"), JsonField::text(emoticons[index], "icon"));
        button->tag = firstButtonTag + static_cast<long long>(index);
        button->accessibilityLabel = button->strChineseTitle;
        button->addTarget(self<FacialView>(), &FacialView::btnBigFaceClicked, UIControlEvents::TouchUpInside);
        scrvContent->addSubview(button);
    }
    scrvContent->setContentSize(CGSizeMake((intFaceTotalPage + intTigerTotalPage) * width, height));
    pagecMain->setCurrentPage(0);
}

// Jumps to the first page of a set without animation, then sets dots and tabs itself instead of
// relying on the swipe handler.
void FacialView::scrollViewWithIndex(long index)
{
    double x = index == 1 ? intFaceTotalPage * frame().size.width : 0;
    scrvContent->setContentOffset(CGPointMake(x, 0), false);
    updatePageControlStatusWithFaceIndex(index, 0);
    updateBtnColorWithIndex(index);
}

// The page is relative to the set, not to the scroll view. The count is set before the current
// page, so that the page is applied against the new set's range.
void FacialView::updatePageControlStatusWithFaceIndex(long index, long page)
{
    long pages = index == 1 ? intTigerTotalPage : intFaceTotalPage;
    pagecMain->setNumberOfPages(pages);
    pagecMain->setHidden(pages < 2);
    pagecMain->setCurrentPage(page);
}

void FacialView::updateBtnColorWithIndex(long index)
{
    for (long tag : { smallTabTag, bigTabTag }) {
        auto tab = viewBottom->viewWithTag(tag);
        if (!tab)
            continue;
        auto frame = tab->frame();
        // The tab tags are consecutive, so index 0 matches 1000 and index 1 matches 1001.
        bool isShown = tag == smallTabTag + index;
        tab->setBackgroundColor(isShown ? facialPanelColour() : TLBExtension::tlColorWithHexString("F0F0F0"));
        // The tab not shown starts 1 point lower, which leaves the bar's top hairline visible; the
        // shown tab covers it and seems joined to the panel.
        frame.origin.y = isShown ? 0 : 1;
        frame.size.height = isShown ? 34 : 33;
        tab->setFrame(frame);
    }
}

void FacialView::btnFaceClicked(UIControl& sender)
{
    // Reverses the tag set in loadFacialViews: firstButtonTag + 4 gives index 4 and the name
    // "ZXKFBQ_005". A name without a code sends nothing.
    auto index = static_cast<size_t>(sender.tag - firstButtonTag);
    auto code = TLFZXKFEMRegistUtil::faceMeanForImgName(facialImageName(index));
    if (auto target = delegate.lock(); target && code)
        target->selectedFacialView(*code);
}

void FacialView::btnDeleteClicked(UIControl&)
{
    if (auto target = delegate.lock())
        target->deleteSelected();
}

void FacialView::sendAction(UIControl&)
{
    if (auto target = delegate.lock())
        target->sendFace();
}

void FacialView::btnBigFaceClicked(UIControl& sender)
{
    // The titles to send live in the CustomButton, so a sender of another type is ignored.
    auto* button = dynamic_cast<CustomButton*>(&sender);
    if (auto target = delegate.lock(); target && button)
        target->sendBigFaceWithFaceTitle(button->strTitle, button->strChineseTitle);
}

void FacialView::changeFaceView(UIControl& sender)
{
    sender.setSelected(!sender.isSelected());
    if (sender.tag == bigTabTag)
        TLFZXKFMaiMa::trackActionEmotion(0);
    // Tag minus smallTabTag is the set index, 0 or 1.
    scrollViewWithIndex(static_cast<long>(sender.tag - smallTabTag));
}

// Brings dots and tabs into line after a swipe. With 5 face pages, scroll page 6 is dot 1 of the
// big set.
void FacialView::scrollViewDidEndDecelerating(UIScrollView& scrollView)
{
    double width = scrollView.frame().size.width;
    // A width of zero would make the division meaningless, so it counts as page 0.
    long page = width > 0 ? static_cast<long>(scrollView.contentOffset().x / width) : 0;
    pagecMain->setCurrentPage(page < intFaceTotalPage ? page : page - intFaceTotalPage);
    // Paging moves one page per swipe, so a swipe enters the other set through one of these two
    // pages: the first big page or the last face page. Only there do the dot count and the tabs
    // need to change.
    if (page == intFaceTotalPage) {
        updatePageControlStatusWithFaceIndex(1, 0);
        updateBtnColorWithIndex(1);
    } else if (page == intFaceTotalPage - 1) {
        updatePageControlStatusWithFaceIndex(0, page);
        updateBtnColorWithIndex(0);
    }
}
