#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBLabel;

// The account tab's plain row for any other identifier: the identifier as title, a subtitle for some, an arrow.
class TLFShouYeNormalCell : public SBTableViewCell {
    TULO_OBJECT(TLFShouYeNormalCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "CellHeaderNormal";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setStrCellId(const std::string& identifier);
    const std::string& strCellId() const { return _strCellId; }

    Ref<TLBLabel> labTittleMaim;
    Ref<TLBLabel> labTittleSub;
    std::string strTittleMain;
    std::string strTittleSub;

private:
    std::string _strCellId;
};
