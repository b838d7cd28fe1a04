#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <optional>
#include <string>

class TLBLabel;
class TLMQHDetail;
class TLMQHTZFS;
class UIButton;
class UIImageView;

// An information row of the QianHe detail in one of six types: name (0), chosen attributes (1), amount (2),
// period (3), annual rate (4) and service (5). Rows are reused across types. Main thread.
class TLCQHDetailInfCell : public SBTableViewCell {
    TULO_OBJECT(TLCQHDetailInfCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModTZInf(const Ref<TLMQHTZFS>& period) { modTZInf = period; }
    void setModDetailInfo(const Ref<TLMQHDetail>& detail) { modDetailInfo = detail; }
    void setContent(const Ref<TLMQHDetail>& detail, long infType);
    // Points.
    static double getCellHeightWithInfType(long infType, const std::string& title, const std::string& content);
    // "已选：" and the values of the detail's current SKU, or "--" after it when it has none.
    static std::string chosenAttributesText(const Ref<TLMQHDetail>& detail);

    long enumQHInf { 0 };
    Ref<TLMQHTZFS> modTZInf;
    Ref<TLMQHDetail> modDetailInfo;
    // The values the SKU sheet holds while its choice names no SKU, shown after "已选：" in place of the detail SKU's.
    std::optional<std::string> strSheetChoice;
    Ref<UIButton> btnTouZiDate;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labContent;
    Ref<UIImageView> imgvAssist;

private:
    void layoutName();
    void layoutAttributes();
    void layoutCaption(const std::string& title);
    void layoutRedValue(const std::string& text);
    void layoutPeriod();
    void layoutService();
    void hideDivider();
};
