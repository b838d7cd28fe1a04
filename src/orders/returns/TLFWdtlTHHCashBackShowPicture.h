#pragma once

#include "src/ShareModule/MWPhotoBrowser.h"
#include "src/ui/base/SBTableViewCell.h"

#include <vector>

class TLBImageView;
class TLFWdtlTHHCashBackVC;
class TLMWdtlTHHCashBack;
class UIGestureRecognizer;

// A claim's waybill photos (at most two); a tap opens them in the photo browser.
class TLFWdtlTHHCashBackShowPicture : public SBTableViewCell, public MWPhotoBrowserDelegate {
    TULO_OBJECT(TLFWdtlTHHCashBackShowPicture, SBTableViewCell)
public:
    static constexpr long long photoBaseTag = 20167000;
    static constexpr long intImgvCount = 2;

    // The side of one photo square and the row's height.
    static double fltImgvWight();
    static double photoRowHeight();

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelCashBack(const Ref<TLMWdtlTHHCashBack>& model);
    void updateViews();
    void gesTapTouchedImagv(UIGestureRecognizer& sender);
    unsigned long numberOfPhotosInPhotoBrowser(MWPhotoBrowser& browser) override;
    Ref<MWPhoto> photoBrowserPhotoAtIndex(MWPhotoBrowser& browser, unsigned long index) override;

    Ref<TLMWdtlTHHCashBack> modelCashBack;
    WeakRef<TLFWdtlTHHCashBackVC> superVC;
    std::vector<Ref<TLBImageView>> maryImgv;

private:
    size_t shownPhotos() const;
};
