#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>
#include <vector>

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLMWdtlTHHReturnRecord;
class UIControl;
class UIGestureRecognizer;

// Told which operation of an application was chosen: 1 progress, 2 cancel, 3 postage cash-back, 0 none.
class TLDWdtlTHHProgressDelegate {
public:
    virtual ~TLDWdtlTHHProgressDelegate() = default;
    virtual void btnClickedWithType(long long type, const Ref<TLMWdtlTHHReturnRecord>& order) = 0;
};

// An after-sales application as a card: number and state, the item, the application time and up to four
// operation buttons, filled from the right, whose captions the store sends. A tap on the item asks for its
// progress.
class TLFWdtlTHHProgressCell : public SBTableViewCell {
    TULO_OBJECT(TLFWdtlTHHProgressCell, SBTableViewCell)
public:
    static constexpr double rowHeight = 179;
    static constexpr long long buttonBaseTag = 20160516;
    static constexpr size_t buttonCount = 4;

    // The operation of a caption.
    static long long typeForCaption(const std::string& caption);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelOrder(const Ref<TLMWdtlTHHReturnRecord>& model);
    void updateVies();
    void btnClickedOperation(UIControl& sender);
    void gesTapDetail(UIGestureRecognizer& sender);

    Ref<TLMWdtlTHHReturnRecord> modelOrder;
    WeakRef<TLDWdtlTHHProgressDelegate> delegateProgress;
    Ref<TLBLabel> labOrderID;
    Ref<TLBLabel> labProgress;
    Ref<TLBLabel> labProductName;
    Ref<TLBLabel> labSubmitTime;
    Ref<TLBImageView> imgvProduct;
    std::vector<Ref<TLBButton>> maryOperationButton;
};
