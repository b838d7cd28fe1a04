#pragma once

#include "platform/ui/UITableViewCell.h"

class TLZheKouQuanListModel;
class TLZheKouQuanListVC;
class UIButton;
class UIControl;
class UILabel;

// One voucher row of the voucher list: the face value, the points and price lines, and the "兑换" and "购买"
// buttons, which hand themselves to the list (by their tags it knows the voucher). Main thread.
class TLZheKouQuanListCell : public UITableViewCell {
    TULO_OBJECT(TLZheKouQuanListCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Shows the voucher of that section; the buttons carry their tags for it.
    void setModel(const Ref<TLZheKouQuanListModel>& voucher, long section);

    WeakRef<TLZheKouQuanListVC> listVC;
    Ref<TLZheKouQuanListModel> model;
    Ref<UILabel> priceLabel;
    Ref<UILabel> jiFenLabel;
    Ref<UILabel> buyLabel;
    Ref<UIButton> jiFenButton;
    Ref<UIButton> buyButton;

private:
    void buttonTapped(UIControl& sender);
};
