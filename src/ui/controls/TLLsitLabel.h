#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

#include <cstdint>
#include <string>
#include <vector>

// A column of rows, each a right-aligned title beside a wrapping content, from two parallel arrays; the view
// takes the height of its rows. A content that is "" or " " (or missing) makes no row. Main thread only.
class TLLsitLabel : public UIView {
    TULO_OBJECT(TLLsitLabel, UIView)
public:
    // Lays the rows out afresh from the arrays, fonts, colours and limits; call it again after each change.
    void setLabelList();
    // Column 0 the titles, 1 the contents; the index counts labels made by the last layout. Other columns and
    // indexes past the end change nothing.
    void setColorFor(std::int32_t column, const Ref<UIColor>& color, std::int32_t index);
    void setFontFor(std::int32_t column, const Ref<UIFont>& font, std::int32_t index);

    std::vector<Ref<UILabel>> leftLabelArray;
    std::vector<Ref<UILabel>> rightLabelArray;
    // Lines of every label; 0 for no limit.
    std::int32_t numberOfLines { 0 };
    float leftMInWidth { 0 };
    std::vector<std::string> titleArray;
    std::vector<std::string> contentArray;
    // Without a content font the labels' own default font measures.
    Ref<UIFont> titleFont;
    Ref<UIFont> contentFont;
    Ref<UIColor> titleColor;
    Ref<UIColor> contentColor;

private:
    Ref<UILabel> labelOf(std::int32_t column, std::int32_t index) const;
    double contentHeight(const std::string& content, const Ref<UIFont>& font, double width, double lineHeight) const;
};
