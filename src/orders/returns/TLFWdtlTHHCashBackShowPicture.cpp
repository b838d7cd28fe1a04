/*
 * Shows a claim's photos as small squares and acts as the data source of the full-screen browser
 * that a tap opens. The image views are made once, hidden and tagged by position, and updateViews
 * shows as many as the model has entries for. Row, tap handler and browser callbacks all take
 * their count from shownPhotos, so they agree on which indexes exist.
 */
#include "src/orders/returns/TLFWdtlTHHCashBackShowPicture.h"

#include "src/ShareModule/MWPhoto.h"
#include "src/orders/returns/THHProgressRowSupport.h"
#include "src/orders/returns/TLBButtonTHHType31.h"
#include "src/orders/returns/TLFWdtlTHHCashBackVC.h"
#include "src/orders/returns/TLMWdtlTHHCashBack.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFWdtlTHHCashBackShowPicture)

namespace {

std::string photoEntry(const Json& list, size_t index)
{
    // An index past the end, a value that is not an array or an entry that is not a string gives
    // an empty string instead of a JSON exception.
    return list.is_array() && index < list.size() && list[index].is_string() ? list[index].get<std::string>()
                                                                             : std::string();
}

}

// Sized as if five squares shared the row: two margins of 15 and four gaps of 10 make the 70. A
// width of 375 gives a side of 61.
double TLFWdtlTHHCashBackShowPicture::fltImgvWight() { return (THHProgressRow::width() - 70) / 5; }

// The 40 is 15 above the heading, 10 between heading and photos and 15 below them. With a line of
// 17 and a side of 61 the row is 118 high; the screen uses this height for its upload row too.
double TLFWdtlTHHCashBackShowPicture::photoRowHeight() { return std::ceil(THHLineHeight(14) + 40 + fltImgvWight()); }

void TLFWdtlTHHCashBackShowPicture::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto line14 = THHLineHeight(14);
    contentView()->addSubview(TLBLabel::getWithFrame(CGRectMake(15, 15, THHProgressRow::width() - 30, line14),
        "快递面单照片", THHProgressRow::light(), UIFont::systemFontOfSize(14)));
    auto side = fltImgvWight();
    for (long index = 0; index < intImgvCount; ++index) {
        auto photo = TLBImageView::getWithFrame(
            CGRectMake(15 + static_cast<double>(index) * (side + 10), line14 + 25, side, side));
        // The tag carries the position, which gesTapTouchedImagv gets back by subtracting
        // photoBaseTag.
        photo->tag = photoBaseTag + index;
        // UIKit image views ignore touches by default, so without this the tap recognizer would
        // not fire.
        photo->userInteractionEnabled = true;
        auto tap = std::make_shared<UITapGestureRecognizer>();
        tap->initWithTarget(self<TLFWdtlTHHCashBackShowPicture>(), &TLFWdtlTHHCashBackShowPicture::gesTapTouchedImagv);
        photo->addGestureRecognizer(tap);
        photo->setHidden(true);
        contentView()->addSubview(photo);
        maryImgv.push_back(photo);
    }
}

void TLFWdtlTHHCashBackShowPicture::setModelCashBack(const Ref<TLMWdtlTHHCashBack>& model)
{
    modelCashBack = model;
    updateViews();
}

size_t TLFWdtlTHHCashBackShowPicture::shownPhotos() const
{
    if (!modelCashBack)
        return 0;
    auto& list = modelCashBack->csrExchImages;
    return list.is_array() ? std::min(list.size(), static_cast<size_t>(intImgvCount)) : 0;
}

void TLFWdtlTHHCashBackShowPicture::updateViews()
{
    // Hide everything first: a reused cell may still show two photos when the new claim has one.
    for (auto& photo : maryImgv)
        photo->setHidden(true);
    for (size_t index = 0; index < shownPhotos(); ++index) {
        maryImgv[index]->setImageURL(photoEntry(modelCashBack->csrExchImages, index));
        maryImgv[index]->setHidden(false);
    }
}

void TLFWdtlTHHCashBackShowPicture::gesTapTouchedImagv(UIGestureRecognizer& sender)
{
    auto protectedSelf = self<TLFWdtlTHHCashBackShowPicture>();
    auto count = shownPhotos();
    auto screen = superVC.lock();
    auto navigation = screen ? screen->navigationController() : nullptr;
    if (count == 0 || !navigation)
        return;
    auto view = sender.view();
    // A tag below the base wraps to a huge unsigned number, which the range check further down
    // turns into page 0.
    auto index = view ? static_cast<unsigned long>(view->tag - photoBaseTag) : 0;
    auto browser = std::make_shared<MWPhotoBrowser>();
    browser->initWithDelegate(std::static_pointer_cast<MWPhotoBrowserDelegate>(protectedSelf));
    browser->setDisplayActionButton(false);
    browser->photoBrowser_From = MWPhotoBrowser::fromDark;
    browser->setInitialPageIndex(index < count ? index : 0);
    navigation->pushViewController(browser, true);
}

unsigned long TLFWdtlTHHCashBackShowPicture::numberOfPhotosInPhotoBrowser(MWPhotoBrowser&) { return shownPhotos(); }

Ref<MWPhoto> TLFWdtlTHHCashBackShowPicture::photoBrowserPhotoAtIndex(MWPhotoBrowser&, unsigned long index)
{
    // The index is checked again here since the model may have changed after the browser asked for
    // the count. An entry without a usable address yields null.
    auto url = modelCashBack && index < shownPhotos() ? photoEntry(modelCashBack->csrExchImages, index) : std::string();
    return url.empty() ? nullptr : MWPhoto::photoWithURL(url);
}
