#pragma once

#include "src/catalog/Forward.h"

#include "platform/ui/UITableViewCell.h"

class UILabel;

// A row of the first-level category list: the name over a hairline. The tab recolours the selected row.
class TL_FLFirstCell : public UITableViewCell {
    TULO_OBJECT(TL_FLFirstCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void labTextUserDataWithStr(const std::string& text);

    Ref<UILabel> labText;
    Ref<UIView> viewLine;
};
