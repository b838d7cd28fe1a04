#pragma once

#include "src/ui/controls/TLBTableViewCell.h"

#include <string>
#include <vector>

class NSIndexPath;
class TLBButton;
class TLBLabel;
class TLBView;
class TLMPersonFileInfo;
class UIControl;
class UIImageView;

// What the followed-categories row and its chooser ask of the profile screen.
class TLDConCernEditCellDelegate {
public:
    virtual ~TLDConCernEditCellDelegate() = default;
    // Open the chooser.
    virtual void btnClickedConcernEdit() = 0;
    // The option of the item was tapped in the chooser.
    virtual void btnClickedConcernSelect(const NSIndexPath& indexPath) = 0;
};

// The followed categories of the detailed profile: the title, "编辑", and the chosen categories as wrapping tags,
// or an invitation to choose some when none is chosen. Main thread.
class TLFAccountInfoConcernCell : public TLBTableViewCell {
    TULO_OBJECT(TLFAccountInfoConcernCell, TLBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLFAccountInfoConcernCell";
    static constexpr const char* invitation = "暂无关注的品类，现在就来设置吧";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void initMainViews();
    void setModelPersonFileInfo(const Ref<TLMPersonFileInfo>& info);
    // 130 without a chosen category; else the last tag line's y + 25 + 15 + 45.
    static double getHeightWithConCerList(const Ref<TLMPersonFileInfo>& info);
    void btnClickedEdit(UIControl& sender);
    // The underlined "设置" of the invitation.
    void labelClickedEdit(TLBLabel& sender);

    // The tag frames of the chosen options' names, in list order, inside the container (x from 15, y from 10,
    // a new line 35 lower when a tag would end within 15 of the right edge).
    static std::vector<CGRect> tagFrames(const std::vector<std::string>& names);

    Ref<TLMPersonFileInfo> modelPersonFileInfo;
    WeakRef<TLDConCernEditCellDelegate> delegateEdit;
    Ref<TLBLabel> labTitle;
    Ref<TLBButton> btnEdit;
    Ref<TLBLabel> labNoConcern;
    Ref<UIImageView> imgvSmile;
    Ref<TLBView> viewBack;
};
