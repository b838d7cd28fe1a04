#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class UIImageView;
class UILabel;

// A plain row of the settings screen, titled by its row key; the screen adds the switch or phone icon of a key.
class TLFSheZhiCell : public SBTableViewCell {
    TULO_OBJECT(TLFSheZhiCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    const std::string& strCellId() const { return _strCellId; }
    // Clears the title, hides the arrow, then shows what the key asks for.
    void setStrCellId(const std::string& key);

    // The customer-service hotline number (a setting).
    static std::string hotline();

    Ref<UILabel> labMainTittle;
    Ref<UIImageView> imgvJianTou;

private:
    std::string _strCellId;
};

// The cache row: "清除缓存" and the size of the caches folder.
class TLFQingChuHuanCun : public SBTableViewCell {
    TULO_OBJECT(TLFQingChuHuanCun, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void refreshCell();

    Ref<UILabel> labTitle;
    Ref<UILabel> labDesc;
    Ref<UIImageView> imgvJianTou;
};
