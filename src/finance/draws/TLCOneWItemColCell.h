#pragma once

#include "platform/ui/UICollectionViewCell.h"

#include <string>

class TLBLabel;

// A draw category in the drop-down grid: one centred title that shrinks to half its size to fit, red while
// selected.
class TLCOneWItemColCell : public UICollectionViewCell {
    TULO_OBJECT(TLCOneWItemColCell, UICollectionViewCell)
public:
    void initWithFrame(const CGRect& frame) override;
    void setStrTitle(const std::string& title);
    void setSelected(bool selected) override;

    Ref<TLBLabel> labTitle;
};
