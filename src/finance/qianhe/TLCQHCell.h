#pragma once

#include "src/ui/controls/TLBTableViewCell.h"

#include <string>

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLMQHGoodInf;

// A product row of the QianHe home: picture, name, description, reference price, tag and state badge. The badge
// takes no touches. Main thread.
class TLCQHCell : public TLBTableViewCell {
    TULO_OBJECT(TLCQHCell, TLBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModQHInf(const Ref<TLMQHGoodInf>& model);
    void setQHButtonStateWithState(const std::string& state);

    Ref<TLMQHGoodInf> modQHInf;
    Ref<TLBImageView> imgvTX;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labDesc;
    Ref<TLBLabel> labPrice;
    Ref<TLBLabel> labQX;
    Ref<TLBButton> btnQH;
};
