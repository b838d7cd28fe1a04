#pragma once

#include "src/finance/fixedincome/TLCGSGaiShuInfoCell.h"
#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLFPJXiangQingModel;
class UIColor;
class UILabel;

// A caption and value row of a bill product's detail; the fact follows the row's index path. A value that needs
// two lines makes the row 54 high with a 12-point value, else 44 with 13 points.
class TLFPJXQPuTongCell : public SBTableViewCell {
    TULO_OBJECT(TLFPJXQPuTongCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void initCellContent();
    void setCellContent(const Ref<TLFPJXiangQingModel>& model, const NSIndexPath& indexPath);
    // 44 for a value of one line, else 54; "" counts as "--".
    static double getCellHeight(const std::string& value);
    // The caption and value text the row at the index path shows ("--" for an empty value).
    static std::pair<std::string, std::string> contentFor(const TLFPJXiangQingModel& model, long section, long row);

    Ref<UILabel> labCellKey;
    Ref<UILabel> labCellValue;
};

// A caption, a coloured value and an arrow, 44 high: the fixed-income arrow row under its bill name.
class TLFPJXQTeShuCell : public TLCGSGaiShuHasArrowCell {
    TULO_OBJECT(TLFPJXQTeShuCell, TLCGSGaiShuHasArrowCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setCellContent(const std::string& key, const std::string& value, const Ref<UIColor>& color);
};
