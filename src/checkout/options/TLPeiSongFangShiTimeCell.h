#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

class UIButton;
class UIControl;
class UIImageView;
class UILabel;
class UIView;

// What the presale delivery screen hears from a day row of its calendars.
class TLPeiSongFangShiTimeCellDelegate {
public:
    virtual ~TLPeiSongFangShiTimeCellDelegate() = default;
    virtual void changeTime(const Json& selected, long index) = 0;
};

class TLPeiSongFangShiXianShiDaTimeCellDelegate {
public:
    virtual ~TLPeiSongFangShiXianShiDaTimeCellDelegate() = default;
    virtual void changeXianShiDaTime(const Json& selected, long index) = 0;
};

// One day of a presale calendar sheet: the date and up to three slot buttons whose images tell the slot states
// ("0" not available, "Y" chosen, "N" free). A tap chooses the slot in the cell's own state list and hands the
// list to the delegate; the screen redraws the sheet.
class TLPeiSongFangShiTimeCell : public UITableViewCell {
    TULO_OBJECT(TLPeiSongFangShiTimeCell, UITableViewCell)
public:
    TLPeiSongFangShiTimeCell();
    ~TLPeiSongFangShiTimeCell() override;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The day record, its number of slots, the screen's states of its slots and the row.
    void initTimeCell(const Json& day, long type, const Json& states, long index);

    Ref<UIView> bgView;
    Ref<UILabel> dateStr;
    Ref<UIButton> one_Btn;
    Ref<UIButton> two_Btn;
    Ref<UIButton> three_Btn;
    Ref<UIImageView> line;
    // The states of the slots drawn, in slot order.
    Json selected = Json::array();
    long flag { 0 };
    WeakRef<TLPeiSongFangShiTimeCellDelegate> delegate;

protected:
    virtual void report();

private:
    void slotTapped(UIControl& sender);
};

// The same day row for the g3pp ("XSD") calendar, reporting through its own protocol.
class TLPeiSongFangShiXianShiDaTimeCell : public TLPeiSongFangShiTimeCell {
    TULO_OBJECT(TLPeiSongFangShiXianShiDaTimeCell, TLPeiSongFangShiTimeCell)
public:
    void initXianShiDaTimeCell(const Json& day, long type, const Json& states, long index)
    {
        initTimeCell(day, type, states, index);
    }

    WeakRef<TLPeiSongFangShiXianShiDaTimeCellDelegate> xianShiDaDelegate;

protected:
    void report() override;
};
