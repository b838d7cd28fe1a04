#pragma once

#include "src/checkout/Forward.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/Forward.h"

class UIControl;
class UIImageView;

// Hears the buttons of the account-centre address cards: the button (its tag says which action: 1111
// default, 1112 edit, 1113 delete) and the card's section.
class TLDShouHuoDiZhiDelegate {
public:
    virtual ~TLDShouHuoDiZhiDelegate() = default;
    virtual void tldOpShouHuoDiZhiDelegate(const Ref<UIButton>& button, long section) { }
};

// The card of one consignee address in the account-centre list: name and telephone, the address on up to two
// lines, a separator, and the buttons "默认地址", "编辑" and "删除". It never acts by itself: each button
// reports to the delegate and the list decides. Every card is equally high.
class TLFShouHuoDiZhiCell : public SBTableViewCell {
    TULO_OBJECT(TLFShouHuoDiZhiCell, SBTableViewCell)
public:
    static constexpr long defaultTag = 1111;
    static constexpr long editTag = 1112;
    static constexpr long deleteTag = 1113;

    static double getShouHuoDiZhiHeight();

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Keeps the record, fills the texts and lays the card out.
    void setModel(const Ref<TLMMTShouHuoDiZhiListModel>& model);
    const Ref<TLMMTShouHuoDiZhiListModel>& model() const { return _model; }

    WeakRef<TLDShouHuoDiZhiDelegate> delegateShou;

    Ref<TLBLabel> labName;
    Ref<TLBLabel> labTel;
    Ref<TLBLabel> labAddress;
    Ref<UIImageView> imgvShuXian;
    Ref<TLBButton> btnMoRen;
    Ref<TLBButton> btnEdit;
    Ref<UIImageView> imgvLine;
    Ref<TLBButton> btnDelete;
    Ref<UIView> viewLeftStrip;

private:
    void buttonTapped(UIControl& sender);

    Ref<TLMMTShouHuoDiZhiListModel> _model;
};
