#pragma once

#include "src/ui/base/TLFTableViewCell.h"

#include "platform/core/Json.h"

#include <string>

class TLBButton;
class UIView;

// The tracking summary of a shipping group: the goods picture with their count, the waybill number, the carrier
// with its telephone number, and the store's delivery-order number. The two numbers can be copied; the telephone
// number goes to DDXQBlock. Data: the reply's "orderTrackingInfo".
class TLFDDGZ_HuoWuXinXiCell : public TLFTableViewCell {
    TULO_OBJECT(TLFDDGZ_HuoWuXinXiCell, TLFTableViewCell)
public:
    // 114 points for any non-empty dictionary, else 0.
    static double getCellHeight(const Json& data);

    using TLFTableViewCell::setupCell;
    void setupCell(const Json& data, double height) override;
    void initImage();
    // One line at the y; answers whether it was shown (a non-empty text value). A button line links the value.
    bool initLabelWithTitle(const std::string& title, const std::string& content, double pointY, bool isButton);
    void initCopyButtonWithY(double pointY, const std::string& value);
    void actionCall(TLBButton& sender);
    void actionCopy(TLBButton& sender);

    Json dicInfo = Json::object();
    Ref<UIView> viewHui;
};
