#pragma once

#include "src/ui/controls/TLBImageView.h"

class TLMBigDataProductInfo;

// The picture of one recommended goods in the rush-buy goods page's "也许您还喜欢" row; it carries the goods so
// that a tap knows which was chosen.
class TLMoreLikeGoodsImg : public TLBImageView {
    TULO_OBJECT(TLMoreLikeGoodsImg, TLBImageView)
public:
    Ref<TLMBigDataProductInfo> productInfoModel;
};
