#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLCTimer.h"

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

#include <string>
#include <vector>

class TLBButton;
class TLBLabel;
class TLCTimer;
class TLMP2PGSTouZiModel;
class TLMP2PGaiShuModel;
class UIImageView;

// The red head of a P2P overview: yield with its tags, the amount and the term, and for the selling states the
// progress strip below.
class TLFP2PGaiShuHeadView : public UIView {
    TULO_OBJECT(TLFP2PGaiShuHeadView, UIView)
public:
    void initHeadView();
    void initHeadViewWithFooter();
    void setViewContent(const Ref<TLMP2PGaiShuModel>& model);
    // At most the first two texts, up to the first empty one; a tag that does not fit is skipped.
    void setPJTagViewWithArray(const Json& tags);
    // The figures of an invest check in place of the overview's.
    void setPartContentValue(const Ref<TLMP2PGSTouZiModel>& check);

    Ref<TLBLabel> labShouYiLv;
    Ref<TLBLabel> labKeTouJinE;
    Ref<TLBLabel> labQiXian;
    Ref<TLBLabel> labShouYiLvValue;
    Ref<TLBLabel> labKeTouJinEValue;
    Ref<TLBLabel> labQiXianValue;
    Ref<UIView> viewP2PTag;
    Ref<UIView> viewHeadFooter;
    Ref<TLBLabel> labJinDu;
    Ref<TLBLabel> labZongE;
    Ref<UIImageView> imgvLabelLine;
    Ref<UIView> viewLine;
};

// The bottom bar with the invest button, whose title and state follow the sale state; a package that has not
// started counts down to its start and then offers the button.
class TLFP2PGaiShuFooterView : public UIView, public TLDTimerDelegate {
    TULO_OBJECT(TLFP2PGaiShuFooterView, UIView)
public:
    ~TLFP2PGaiShuFooterView() override;
    void initFooterViewWithTarget(const TLBControlAction& touZi);
    // For "04" with a server time the countdown starts from it ("yyyyMMddHHmmss"); a server time that does not
    // read counts from now.
    void setBtnState(
        const std::string& state, const std::string& serverTime, const std::string& format, const std::string& endTime);
    void setBtnState(const std::string& state);
    static bool isShowFillOrderPage(const std::string& state) { return state == "05"; }
    void tldOpDelayTime(const std::vector<double>& elapsedSeconds) override;

    Ref<TLBButton> btnTouZi;
    Ref<TLCTimer> timer;
    // Seconds to the start as the overview gave them, kept while a countdown runs.
    std::string strEndTime;

private:
    void showDisabled(const std::string& title);
};

// A caption and value row of the overview (facts and the after-sale figures); the value takes two lines in
// 12-point type when it does not fit one.
class TLFP2PGaiShuCell : public SBTableViewCell {
    TULO_OBJECT(TLFP2PGaiShuCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLFP2PGaiShuCellIdentifier";

    void initCellContent();
    void setCellContent(const Ref<TLMP2PGaiShuModel>& model);
    void setCellValue(const Ref<TLMP2PGaiShuModel>& model);
    // Points: 44 when the value fits one line, else 54.
    static double getCellHeight(const std::string& value);
    // The facts that are there: name, purchase time, interest start, repayment, then agency and protection when
    // present.
    static std::vector<std::pair<std::string, std::string>> facts(const TLMP2PGaiShuModel& model);
    // The two after-sale rows of the buyers and the amount to repay.
    static std::pair<std::string, std::string> afterSaleRow(const TLMP2PGaiShuModel& model, long row);

    Ref<TLBLabel> labCellKey;
    Ref<TLBLabel> labCellValue;

private:
    void show(const std::pair<std::string, std::string>& row);
};

// "产品详情" and "交易记录": caption, value and arrow.
class TLFP2PGaiShuTeShuCell : public SBTableViewCell {
    TULO_OBJECT(TLFP2PGaiShuTeShuCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLFP2PGaiShuTeShuCellIdentifier";

    void initCellContent();
    void setCellContent(const std::string& caption, const std::string& value);
    static double getCellHeight() { return 44; }

    Ref<TLBLabel> labCellKey;
    Ref<TLBLabel> labCellValue;
    Ref<UIImageView> imgvMore;
};
