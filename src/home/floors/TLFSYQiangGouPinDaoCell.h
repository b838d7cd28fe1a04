#pragma once

#include "src/home/floors/TLFSYBaseCell.h"

// The rush-buy floor: hosts the rush-buy strip view, made by its class name so that the home page does not
// depend on the flash-sale library. The strip reports its own tap indices; the header drawn over the top keeps
// no tap block of its own. Main thread.
class TLFSYQiangGouPinDaoCell : public TLFSYBaseCell {
    TULO_OBJECT(TLFSYQiangGouPinDaoCell, TLFSYBaseCell)
public:
    static constexpr const char* viewClassName = "TLFSYQiangGouPinDaoView";

    void initWithFrame(const CGRect& frame) override;
    void handleModel(const Ref<NSObject>& model) override;
    void setTapViewBlock(TapViewBlock block) override;
    static CGSize sizeWithModel(const Ref<NSObject>& model);

    // The hosted strip; nothing when its class is not linked in.
    const Ref<UIView>& pinDaoView() const { return _pinDaoView; }

private:
    TLDSYCellDelegate* hostedDelegate() const;

    Ref<UIView> _pinDaoView;
};
