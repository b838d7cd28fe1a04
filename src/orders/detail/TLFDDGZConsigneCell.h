#pragma once

#include "src/orders/detail/Forward.h"
#include "src/ui/base/TLFTableViewCell.h"

#include "platform/ui/AttributedLinkLabel.h"

#include <string>

// The consignee row: name, mobile number and address for a delivery; for collection at a store, titled rows
// of user, pick-up time, the store with tappable telephone numbers (DDXQBlock hears the number) and the
// electronic sign-for code. Names, numbers and addresses are personal data: never logged.
class TLFDDGZConsigneCell : public TLFTableViewCell, public AttributedLinkLabelDelegate {
    TULO_OBJECT(TLFDDGZConsigneCell, TLFTableViewCell)
public:
    // Points; 0 for anything but a basic-info model, for a prepaid-card order, and for a delivery without
    // name or address.
    static double getCellHeightModel(const Ref<NSObject>& model);

    using TLFTableViewCell::setupCellModel;
    void setupCellModel(const Ref<NSObject>& model, double height) override;
    // The pick-up layout.
    void initConsigneMD(const TLDDXQ_JiBenXinXiModel& model);
    // The delivery layout.
    void initConsignePT(const TLDDXQ_JiBenXinXiModel& model, double cellH);
    // A grey title at the frame and its dark content beside it; answers the content label.
    Ref<TLBLabel> getLabelWithTitleFrame(const CGRect& frame, const std::string& title, const std::string& content);

    void attributedLabelDidSelectLinkWithPhoneNumber(
        AttributedLinkLabel& label, const std::string& phoneNumber) override;

    Ref<TLBImageView> imgv;
    Ref<TLBLabel> labName;
    Ref<TLBLabel> labMobile;
    Ref<TLBLabel> labAddress;
    Ref<TLBLabel> labTime;
    Ref<TLBLabel> labDecipheringCode;
    Ref<AttributedLinkLabel> labMenDian;

private:
    void placeMobileLabel(const std::string& mobile);
};
