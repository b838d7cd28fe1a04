#pragma once

#include "src/ui/controls/TLBTableViewCell.h"

class TLMPersonFileInfo;
class UIImageView;
class UILabel;

// A single-choice question of the detailed profile: its title, the answer (or "未填写") and an arrow. Main thread.
class TLFAccountInfoCell : public TLBTableViewCell {
    TULO_OBJECT(TLFAccountInfoCell, TLBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLFAccountInfoCell";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelPersonFileInfo(const Ref<TLMPersonFileInfo>& info);
    void updateViews();
    // The name of the first chosen option, or "未填写" when none is chosen.
    static std::string answerText(const TLMPersonFileInfo& info);

    Ref<TLMPersonFileInfo> modelPersonFileInfo;
    Ref<UILabel> labTitle;
    Ref<UILabel> labDesc;
    Ref<UIImageView> imgvJianTou;
};
