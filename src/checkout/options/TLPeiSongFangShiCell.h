#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

#include <string>

class UIButton;
class UIControl;
class UIImageView;
class UILabel;
class UIView;

// What the presale delivery screen hears from its option rows.
class TLPeiSongFangShiCellDelegate {
public:
    virtual ~TLPeiSongFangShiCellDelegate() = default;
    virtual void xuanZeZiTiMenDianBtn() = 0;
    virtual void yuNengTimeBtn() = 0;
    virtual void xianShiDaBtn() = 0;
};

// An option row of the presale delivery screen with its round mark: kind 1 a delivery method with its freight
// and chosen pick-up store, 2 a delivery-time option, 3 a g3pp delivery-time option, 4 a plain option. The row
// is chosen by the screen's table; the cell reports only its two calendar buttons.
class TLPeiSongFangShiCell : public UITableViewCell {
    TULO_OBJECT(TLPeiSongFangShiCell, UITableViewCell)
public:
    TLPeiSongFangShiCell();
    ~TLPeiSongFangShiCell() override;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Does nothing without an option record. The height is in points; isTuloPickingUp is "Y" or "N".
    void initCell(const Json& option, double height, bool isLine, int type, const std::string& isTuloPickingUp);
    void setselectbutton(bool selected);

    Ref<UIView> bgView;
    Ref<UIImageView> lineView;
    Ref<UIButton> selectBtn;
    Ref<UILabel> myLab;
    Ref<UILabel> storeName;
    Ref<UILabel> storeNameTiShi;
    Ref<UIImageView> riliView;
    Ref<UIButton> yuNengButton;
    Ref<UIButton> xianShiDaButton;
    std::string shippingMethod;
    WeakRef<TLPeiSongFangShiCellDelegate> delegate;

private:
    void yuNengTapped(UIControl&);
    void xianShiDaTapped(UIControl&);
};
