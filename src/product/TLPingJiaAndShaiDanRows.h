#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UITableViewCell.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class TLPingJiaAndShaiDanItem;
class TLStarView;
class UITableView;

// The rows of the older review pages: each review is a card of a head row, a picture row when it has pictures, a
// text row that folds to two lines and a foot row with the date and the fold arrow. Each row fills itself from
// an item in setContent.

// The card segment behind a row: a stretchable image 10 points in from both screen edges, as tall as the row.
class TLPingJiaAndShaiDanCardCell : public UITableViewCell {
    TULO_OBJECT(TLPingJiaAndShaiDanCardCell, UITableViewCell)
public:
    void layoutSubviews() override;

    Ref<UIImageView> backOfCellImgView;

protected:
    // Clear, without highlight, over the card image of that name and caps.
    void createCard(const std::string& imageName, long leftCap, long topCap);
};

// Member icon, name, grade icon and stars.
class TLPingJiaAndShaiDanCell : public TLPingJiaAndShaiDanCardCell {
    TULO_OBJECT(TLPingJiaAndShaiDanCell, TLPingJiaAndShaiDanCardCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void createMainView();
    void setContent(const TLPingJiaAndShaiDanItem& item);

    Ref<TLBImageView> touxiangImageView;
    Ref<UILabel> nameLabel;
    Ref<TLBImageView> dengjiImageView;
    Ref<TLStarView> starView;
};

// Up to five thumbnails; a tap reports the thumbnail's index.
class TLPingJiaAndShaiDanContentImageViewCell : public TLPingJiaAndShaiDanCardCell {
    TULO_OBJECT(TLPingJiaAndShaiDanContentImageViewCell, TLPingJiaAndShaiDanCardCell)
public:
    static constexpr long thumbnailCount = 5;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void createMainView();
    void setContent(const TLPingJiaAndShaiDanItem& item);
    void setSelectImageBlock(std::function<void(long long index)> block) { selectImageBlock = std::move(block); }
    void thumbnailTapped(UIGestureRecognizer& sender);
    // The ceiling of (screen width − 72) / 5 + 14, in single precision.
    static double cellHeight();

    std::vector<Ref<TLBImageView>> imageArray;
    std::function<void(long long index)> selectImageBlock;
};

// The review text, cut at its tail where the row ends.
class TLPingJiaAndShaiDanContentTextViewCell : public TLPingJiaAndShaiDanCardCell {
    TULO_OBJECT(TLPingJiaAndShaiDanContentTextViewCell, TLPingJiaAndShaiDanCardCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void createMainView();
    void setContent(const TLPingJiaAndShaiDanItem& item);
    void layoutSubviews() override;
    // Lines of the text in the row's width, one character at a time; an empty text is one line.
    static long lineCountOfText(const std::string& text);
    // Unfolded: lines × 18 + 14; folded: 50 past two lines.
    static double cellHeight(const TLPingJiaAndShaiDanItem& item);

    Ref<TLBLabel> contentLabel;
};

class TLPingJiaAndShaiDanFootViewCellDelegate {
public:
    virtual ~TLPingJiaAndShaiDanFootViewCellDelegate() = default;
    virtual void openCell(const NSIndexPath& indexPath) = 0;
    virtual void closeCell(const NSIndexPath& indexPath) = 0;
};

// The review's date and the fold arrow; the arrow asks the delegate and leaves the item's state to it.
class TLPingJiaAndShaiDanFootViewCell : public TLPingJiaAndShaiDanCardCell {
    TULO_OBJECT(TLPingJiaAndShaiDanFootViewCell, TLPingJiaAndShaiDanCardCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void createMainView();
    void setContent(const Ref<TLPingJiaAndShaiDanItem>& item);
    void setDelegate(const WeakRef<TLPingJiaAndShaiDanFootViewCellDelegate>& value) { delegate = value; }
    void setIndexPath(const NSIndexPath& value) { indexPath = value; }
    void openAndClose(UIControl& sender);
    void layoutSubviews() override;

    WeakRef<TLPingJiaAndShaiDanFootViewCellDelegate> delegate;
    std::optional<NSIndexPath> indexPath;
    Ref<UILabel> dateLabel;
    Ref<TLBButton> openBtn;
    Ref<TLPingJiaAndShaiDanItem> item;
};

// The card plan both older review pages lay their sections out by.
namespace TLPingJiaAndShaiDanRowPlan {

// 4 rows for a review with pictures, else 3.
long rowCount(const TLPingJiaAndShaiDanItem& item);
double rowHeight(const TLPingJiaAndShaiDanItem& item, long row);
// The row's cell from the table's reuse queue, filled; a picture tap goes to `selectImage`.
Ref<UITableViewCell> cellForRow(UITableView& table, const Ref<TLPingJiaAndShaiDanItem>& item,
    const NSIndexPath& indexPath, const WeakRef<TLPingJiaAndShaiDanFootViewCellDelegate>& delegate,
    std::function<void(long long index)> selectImage);
// The "MoreCell" row: "加载中..." centred in a label of that width, 30 high.
Ref<UITableViewCell> loadMoreCell(UITableView& table, double labelWidth);
// The "ZeroCell" row: the empty picture over the text.
Ref<UITableViewCell> emptyCell(UITableView& table, const std::string& text);

}
