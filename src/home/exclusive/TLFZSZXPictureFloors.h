#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/TLBView.h"

#include <vector>

class TLCLoopPageScrollView;
class TLFBigSmall3Templet;
class TLFBigSmall4Templet;
class TLFFloorPhotoTempletView;
class TLMFocusPhotoListItem;
class TLMImgListItem;

// The channel's banner: a looping strip of the banner pictures; a tap tracks its position and opens the item.
class TLFZSZXFocusPhotoListView : public TLBView {
    TULO_OBJECT(TLFZSZXFocusPhotoListView, TLBView)
public:
    void initWithFrame(const CGRect& frame) override;
    void setMaryFocusPhotoList(std::vector<Ref<TLMFocusPhotoListItem>> items);
    // A banner index from 0; an index outside the list tracks and opens nothing.
    void loopScrollViewDidSelectIndex(long index);

    Ref<TLCLoopPageScrollView> loopScrollView;
    std::vector<Ref<TLMFocusPhotoListItem>> maryFocusPhotoList;
};

class TLFZSZXBannerCell : public SBTableViewCell {
    TULO_OBJECT(TLFZSZXBannerCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    Ref<TLFZSZXFocusPhotoListView> focusPhotoListTempletView;
};

// The picture floor of one or two pictures.
class TLFZSZXZhuTiHuiCell1 : public SBTableViewCell {
    TULO_OBJECT(TLFZSZXZhuTiHuiCell1, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, long long numberOfImages,
        std::vector<Ref<TLMImgListItem>> images);
    static double getCellHeight() { return 102; }
    void pictureTapped(long long position);

    Ref<TLFFloorPhotoTempletView> floorPhotoView;
    std::vector<Ref<TLMImgListItem>> images;
};

// The big-and-small floor of three or four pictures.
class TLFZSZXZhuTiHuiCell : public SBTableViewCell {
    TULO_OBJECT(TLFZSZXZhuTiHuiCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, long long numberOfImages,
        long long seqType, std::vector<Ref<TLMImgListItem>> images);
    static double getCellHeight();
    // A slot from 0; a slot without an item tracks and opens nothing.
    void pictureTapped(long long slot);

    WeakRef<TLFBigSmall3Templet> bigSmallView3;
    WeakRef<TLFBigSmall4Templet> bigSmallView4;
    std::vector<Ref<TLMImgListItem>> images;
};
