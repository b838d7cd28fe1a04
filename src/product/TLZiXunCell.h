#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/UIImageView.h"

#include <functional>

// A question the user asked: its category and reply status, the goods (tappable), the question with its time
// and, unless the reply status is "N", the store's answer with its time. The list sizes rows with heightOfCell
// without building them. Main thread only.
class TLZiXunCell : public SBTableViewCell {
    TULO_OBJECT(TLZiXunCell, SBTableViewCell)
public:
    using LookGoods = std::function<void(const Json& question)>;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void initViews();
    void setCellDict(const Json& question);
    void setLookGoods(LookGoods block) { lookGoods = std::move(block); }
    void layoutSubviews() override;
    void lookGoodsClick(UIControl& sender);
    static double heightOfCell(const Json& question);
    // A text's height wrapped by characters within the width of the row's texts, in points, unrounded.
    static double textHeight(const std::string& text, double fontSize, double width);

    Json cellDict = Json::object();
    LookGoods lookGoods;
    Ref<TLBLabel> labZiXunType;
    Ref<TLBLabel> labHuiFuType;
    Ref<TLBImageView> goodsPicImgV;
    Ref<TLBLabel> labGoodsName;
    Ref<UIImageView> imgvQuestion;
    Ref<TLBLabel> labZiXunQuestion;
    Ref<TLBLabel> labZiXunQuestionDate;
    Ref<UIImageView> imgvAnswer;
    Ref<TLBLabel> labAnswer;
    Ref<TLBLabel> labAnswerDate;
    Ref<UIView> footerView;
};
