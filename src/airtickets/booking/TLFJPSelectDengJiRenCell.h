#pragma once

#include "platform/ui/UITableViewCell.h"

#include <functional>
#include <vector>

class TLFJPDengJiRenModel;
class UIButton;
class UILabel;

// One stored passenger on the passenger picker: a choose area with the check mark, the name and the certificate
// number, and an edit area. The check mark follows the screen's choice, by `certId`.
class TLFJPSelectDengJiRenCell : public UITableViewCell {
    TULO_OBJECT(TLFJPSelectDengJiRenCell, UITableViewCell)
public:
    static constexpr double rowHeight = 82;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setSelectModel(const Ref<TLFJPDengJiRenModel>& model);
    void setSelectArray(const std::vector<Ref<TLFJPDengJiRenModel>>& chosen);
    void toggle(UIControl& sender);
    void edit(UIControl& sender);

    Ref<UIButton> selectdBtn;
    Ref<UILabel> nameLabel;
    Ref<UILabel> IDCardLabel;
    bool isSelect { false };
    std::function<void(bool)> selectedAddress;
    std::function<void()> editAddress;
    Ref<TLFJPDengJiRenModel> selectModel;

private:
    void showMark();
};
