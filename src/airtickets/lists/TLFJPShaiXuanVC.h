#pragma once

#include "src/airtickets/lists/TLFJPShaiXuanV.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIPickerView.h"

#include <optional>
#include <string>
#include <vector>

class UILabel;

// The flight filter: four conditions set on a wheel in a bottom panel. "完成" hands the conditions to the list
// beneath ("setDicSXInf:") and returns to it; the back arrow returns without them. "取消" puts back the value the
// edited row had when the panel opened. Main thread.
class TLFJPShaiXuanVC : public SBViewController,
                        public ShaiXuanDelegate,
                        public UIPickerViewDataSource,
                        public UIPickerViewDelegate {
    TULO_OBJECT(TLFJPShaiXuanVC, SBViewController)
public:
    // Points.
    static constexpr double panelHeight = 250;

    void viewDidLoad() override;
    void initNecessaryViews();
    void initVariable();
    void initInputView();
    void showInputView(const NSIndexPath& indexPath, const std::string& content) override;
    void hiddenInputView();
    void inputViewSureMethod(UIControl& sender);
    void inputViewCancelMethod(UIControl& sender);
    void sureSXInfSet(const Json& conditions) override;
    void btnClickBack(UIControl& sender);
    bool isInputViewShown() const { return _isPanelOpen; }

    long numberOfComponentsInPickerView(UIPickerView&) override { return 1; }
    long pickerViewNumberOfRowsInComponent(UIPickerView&, long component) override;
    std::optional<double> pickerViewRowHeightForComponent(UIPickerView&, long) override { return 50; }
    std::optional<std::string> pickerViewTitleForRowForComponent(UIPickerView&, long row, long component) override;
    void pickerViewDidSelectRowInComponent(UIPickerView&, long row, long component) override;

    std::vector<std::string> arrHkgs;
    Json dicSX;
    std::string strLastViewPageName;
    std::string strWflx;
    std::vector<std::string> arrDate;
    std::vector<std::string> arrJX;
    std::vector<std::string> arrCW;
    Ref<UIView> inputView;
    Ref<UIPickerView> pickview;
    std::optional<NSIndexPath> tmpindexpath;
    std::vector<std::vector<std::string>> arrPick;
    Ref<UILabel> labBG;
    Ref<TLFJPShaiXuanV> shaiXuanMainView;
    std::string strPageName;

private:
    const std::vector<std::string>* choicesOfEditedRow() const;
    // Hands the page name back to the screen beneath.
    Ref<UIViewController> screenBeneath() const;
    bool _isPanelOpen { false };
    // The edited row's value when the panel opened.
    std::optional<std::string> _valueBeforePanel;
};
