#pragma once

#include "src/catalog/filter/TLFGLFilterBaseCell.h"
#include "src/checkout/Forward.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include <string>
#include <vector>

class UIImageView;

// The panel's "配送至" row: the preferred delivery area in red, right-aligned before the arrow, with a pin.
// Showing it also makes the area's district the query's region.
class TLFGLPeiSongAddressCell : public TLFGLFilterBaseCell {
    TULO_OBJECT(TLFGLPeiSongAddressCell, TLFGLFilterBaseCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The consignee list adds the street of the address the area was taken from.
    void handleData(const std::vector<Ref<TLMMTShouHuoDiZhiListModel>>& addresses);
    // The stored area's levels and street joined without separators; sets the query's regionID.
    std::string strAddressWithAry(const std::vector<Ref<TLMMTShouHuoDiZhiListModel>>& addresses);
    static double cellHeightWithData() { return 44; }

    Ref<TLBLabel> labAddress;
    Ref<TLBImageView> imgvLocation;
};
