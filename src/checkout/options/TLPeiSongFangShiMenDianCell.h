#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

class UIButton;
class UIImageView;
class UILabel;
class UIView;

// A pick-up store row of the delivery screens' store sheets: the round choice mark, the store's name, telephone
// and whole address, and a separator along the bottom.
class TLPeiSongFangShiMenDianCell : public UITableViewCell {
    TULO_OBJECT(TLPeiSongFangShiMenDianCell, UITableViewCell)
public:
    TLPeiSongFangShiMenDianCell();
    ~TLPeiSongFangShiMenDianCell() override;

    // A new row of a store sheet, without highlight, still to be filled.
    static Ref<TLPeiSongFangShiMenDianCell> storeSheetCell();

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Lays the row out for the store record at the height (points); the third argument is not used. Does nothing
    // without a record.
    void initCell(const Json& store, double height, const Json& xuanZhongMenDian = Json());
    // The height of an address in the system font of 14 within the screen width less 57; 0 for no address.
    static double addressHeight(const std::string& address);

    Ref<UIView> bgView;
    Ref<UIButton> selectBtn;
    Ref<UILabel> storeName;
    Ref<UILabel> storePhone;
    Ref<UILabel> storeAddress;
    Ref<UIImageView> fenGeLine;
};
