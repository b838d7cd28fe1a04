#pragma once

#include "src/catalog/filter/TLFGLFilterBaseCell.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/ui/UITextField.h"

class UIControl;

// The panel's "价格区间" row: a lowest and a highest price field. A field's text goes to the query when its
// editing ends, without leading zeros; the two are not compared here.
class TLFGLFilterJiaGeCell : public TLFGLFilterBaseCell, public UITextFieldDelegate {
    TULO_OBJECT(TLFGLFilterJiaGeCell, TLFGLFilterBaseCell)
public:
    // The most characters a price field holds.
    static constexpr size_t maximumLength = 8;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Shows the query's lowest and highest price texts.
    void handleData();
    static double cellHeightWithData() { return 44; }
    // The keyboard bar: "取消" puts the query's texts back, "确定" keeps what was typed; both end editing.
    void btnCancelClicked(UIControl& sender);
    void btnSureClicked(UIControl& sender);

    // Every attempt marks the query changed; only digits are taken, and only while the text stays within
    // maximumLength characters.
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    void textFieldDidEndEditing(UITextField& field) override;

    Ref<TLBTextField> txfLowestPrice;
    Ref<TLBTextField> txfHighestPrice;
};
