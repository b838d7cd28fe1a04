#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/Forward.h"
#include "platform/ui/NSParagraphStyle.h"

#include <functional>
#include <string>

class TLStarView;

// The review tab's rows. Each review is drawn as four rows: reviewer, pictures, text, bought item and time. Each
// row kind measures its height from the data alone, so the tab sizes rows before it makes them.

// The reviewer: avatar, name, member level icon and the review's stars. 40 high.
class TLFPTGDPingJiaUserInfoCell : public SBTableViewCell {
    TULO_OBJECT(TLFPTGDPingJiaUserInfoCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setMemberIcon(const std::string& memberIcon, const std::string& appraiseName, const std::string& gradeImage,
        const std::string& appraiseGrade);
    static double getCellHeight() { return 40; }

    Ref<TLBImageView> imgUserHeader;
    Ref<TLBLabel> labUserName;
    Ref<TLBImageView> imgUserLevel;
    Ref<TLStarView> viewStar;
};

// Up to 15 pictures, five a row; a tap reports the picture's index.
class TLFPTGDPingJiaContentImageCell : public SBTableViewCell {
    TULO_OBJECT(TLFPTGDPingJiaContentImageCell, SBTableViewCell)
public:
    static constexpr long long slotTagBase = 1608031527;
    static constexpr long long slotCount = 15;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Shows the first 15 pictures (dictionaries with "pictureUrl").
    void setArrShowPictures(const Json& pictures);
    // One slot's side for the margin between slots, in points.
    static double getPicWidthPicMargin(double margin);
    // The rows the shown pictures need: 0 for none, at most three rows of five.
    static double getCellHeightWithPicturesCount(long long count);
    void slotTapped(UIGestureRecognizer& sender);

    Json arrShowPictures = Json::array();
    std::function<void(long long index)> selectImageBlock;

private:
    // The picture slot at the index (tagged slotTagBase + index), made when first needed.
    Ref<TLBImageView> slotAt(long long index);
};

class TLFPTGDPingJiaContentTextCellDelegate {
public:
    virtual ~TLFPTGDPingJiaContentTextCellDelegate() = default;
    // The more button of the row at the index path was tapped: unfold its text.
    virtual void didSelectedMoreBtnWithIndex(const NSIndexPath& indexPath) = 0;
};

// The review text: folded to five lines on the review tab (two elsewhere), with a button that asks for the rest.
class TLFPTGDPingJiaContentTextCell : public SBTableViewCell {
    TULO_OBJECT(TLFPTGDPingJiaContentTextCell, SBTableViewCell)
public:
    static constexpr double moreButtonSide = 28; // Points.

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, unsigned long celltype);
    void setIsAllLine(bool allLine) { isAllLine = allLine; }
    // Sets the text after setIsAllLine: the label's height and lines, and the button when the text is folded.
    void setStrSummary(const std::string& summary);
    void btnMoreClicked(UIControl& sender);

    static double getCellHeightWithStr(const std::string& text, bool allLine, unsigned long celltype);
    static double getLabHeightWithStr(const std::string& text, bool allLine, unsigned long celltype);
    static double getOneRowHeightWithFont(const Ref<UIFont>& font, NSLineBreakMode lineBreakMode);
    static bool isOverFiveLinesWithStr(const std::string& text);

    bool isAllLine { false };
    std::string strSummary;
    WeakRef<TLFPTGDPingJiaContentTextCellDelegate> textCellDelegate;
    unsigned long celltype { 0 };
    Ref<TLBLabel> labPingjia;
    Ref<TLBButton> btnMore;

private:
    static long rowsOfText(const std::string& text);
};

// The bought item's attributes and the review's time, over a divider.
class TLFPTGDPingJiaGoodsAttributeCell : public SBTableViewCell {
    TULO_OBJECT(TLFPTGDPingJiaGoodsAttributeCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setAppraiseAtt(const std::string& attributes, const std::string& appraiseTime);
    static double getCellHeightWithAppraiseAtt(const std::string& attributes, const std::string& appraiseTime);

    Ref<TLBLabel> labAttribute;
    Ref<TLBLabel> labAppraiseTime;
    Ref<TLBView> viewCutLine;

private:
    static double attributeHeight(const std::string& attributes);
};

// The row that stands in for a list without reviews.
class TLFPTGDPingJiaEmptyCell : public NSObject {
    TULO_OBJECT(TLFPTGDPingJiaEmptyCell, NSObject)
public:
    static constexpr long long imageTag = 1900;
    static constexpr long long labelTag = 1910;

    // The table's "ZeroCell", made when none is waiting, with the text for the filter code.
    static Ref<UITableViewCell> createEmptyCell(UITableView& tableView, long long appraiseType);
};
