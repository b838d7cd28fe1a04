#pragma once

#include "src/ui/controls/TLBView.h"

#include "platform/core/Value.h"

#include <functional>
#include <vector>

class TLBImageView;

// One row of equally wide pictures with optional 0.5-point separators; a tapped picture reports its position
// from 1. Every image list adds a new row over what the view holds: hosts make a new view per configuration.
// Main thread.
class TLFFloorPhotoTempletView : public TLBView {
    TULO_OBJECT(TLFFloorPhotoTempletView, TLBView)
public:
    static constexpr long long slotTagBase = 201603151036;

    void initWithFrame(const CGRect& frame, long long borderDisplayType);

    long long intImgNum { 0 };
    void setIntImgNum(long long count) { intImgNum = count; }
    // Pictures (images) or addresses (texts); only slots given a picture or a non-empty address react to taps.
    void setImageList(const std::vector<Value>& images);
    std::function<void(long long)> TapBlock;
    void setTapBlock(std::function<void(long long)> block) { TapBlock = std::move(block); }
    void imgvClicked(long long tag);

    long long borderDisplayType() const { return _borderDisplayType; }
    const std::vector<Ref<TLBImageView>>& slots() const { return _slots; }

private:
    void addSeparator(const CGRect& frame);

    long long _borderDisplayType { 0 };
    std::vector<Ref<TLBImageView>> _slots;
};
