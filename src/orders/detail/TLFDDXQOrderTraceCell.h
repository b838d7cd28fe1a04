#pragma once

#include "src/orders/detail/Forward.h"
#include "src/ui/base/TLFTableViewCell.h"

class AttributedLinkLabel;

// The latest-trace row: the newest tracking event and its time beside a truck and an arrow. A tap anywhere
// calls DDXQBlock with nothing.
class TLFDDXQOrderTraceCell : public TLFTableViewCell {
    TULO_OBJECT(TLFDDXQOrderTraceCell, TLFTableViewCell)
public:
    // Points for a tracking event (TLDDXQ_JBXX_O_OrderHistoriesModel), 0 for anything else.
    static double getCellHeightModel(const Ref<NSObject>& model);

    using TLFTableViewCell::setupCellModel;
    // Anything but a tracking event, or a zero height, leaves the row as it is.
    void setupCellModel(const Ref<NSObject>& model, double height) override;
    void btnAction(TLBButton& sender);

    Ref<TLBImageView> imgv;
    Ref<TLBImageView> arrowImage;
    Ref<AttributedLinkLabel> labInfo;
    Ref<TLBLabel> labTime;
};
