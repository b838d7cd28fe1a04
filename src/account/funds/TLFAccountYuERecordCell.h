#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBLabel;
class TLMAccountYuERecordModel;
class TLMAccountTiXianRecordModel;
class UIColor;
class UIFont;

// A balance record: where the change came from, its day, and its signed amount (green for an addition).
class TLFAccountYuERecordCell : public SBTableViewCell {
    TULO_OBJECT(TLFAccountYuERecordCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "cellstyle";

    void setConent(const Ref<TLMAccountYuERecordModel>& record);
    void createView();
    // A label with the frame, system font size and text, clear background.
    static Ref<TLBLabel> createLabelFrame(const CGRect& frame, double fontSize, const std::string& text);
    // The record's "yyyy/MM/dd" day as "yyyy-MM-dd"; empty when it is in another form.
    static std::string shownDate(const std::string& date);
    // Whether an amount text counts as an addition: it begins with a plus sign, ASCII or full width.
    static bool isAddition(const std::string& amount);

    Ref<TLBLabel> labResource;
    Ref<TLBLabel> labDate;
    Ref<TLBLabel> labMoney;
};

// A withdrawal record: to a bank card or a company account, the account and its holder, the amount, the review
// status and the day.
class TLFAccountTiXianRecordCell : public SBTableViewCell {
    TULO_OBJECT(TLFAccountTiXianRecordCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "cellstyle";

    void setConent(const Ref<TLMAccountTiXianRecordModel>& record);
    void createView();

    Ref<TLBLabel> labResource;
    Ref<TLBLabel> labBankNumner;
    Ref<TLBLabel> labBankKindName;
    Ref<TLBLabel> labAccountName;
    Ref<TLBLabel> labCheckStatue;
    Ref<TLBLabel> labDate;
    Ref<TLBLabel> labMoney;
};
