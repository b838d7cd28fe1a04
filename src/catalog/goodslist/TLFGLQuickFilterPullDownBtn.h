#pragma once

#include "src/catalog/Forward.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UIImageView.h"

#include <optional>
#include <string>

// A pull-down button of the quick filter bar: the condition's name with an arrow, or the chosen values' names in
// red. Its own picture is the background of the open state.
class TLFGLQuickFilterPullDownBtn : public UIImageView {
    TULO_OBJECT(TLFGLQuickFilterPullDownBtn, UIImageView)
public:
    void initWithFrame(const CGRect& frame) override;

    // Touch-up-inside of the inner button, whose tag is intBtnTag.
    void addTarget(const TLBControlAction& action);
    void setSelected(bool isSelected);
    void setIntBtnTag(long long tag);
    void setStrValue(const std::optional<std::string>& value);
    void setStrTitle(const std::string& title);
    void updateTitle();

    bool selected { false };
    std::optional<std::string> strValue;
    std::string strTitle;
    long long intBtnTag { 0 };
    Ref<TLBButtonType51> btn;
};
