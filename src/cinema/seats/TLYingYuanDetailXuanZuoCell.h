#pragma once

#include "src/cinema/seats/TLXuanZuoImageShowView.h"

#include "platform/ui/UITableViewCell.h"

#include <optional>
#include <string>
#include <vector>

class TLDateScllorVIew;
class TLHomeMovieListItem;
class TLMovieDetailItem;
class TLMultipleTextLabel;
class UIGestureRecognizer;
class UILabel;

// What the cinema page hears from its film row: the film chosen, and a tap on the film bar for its detail.
class TLYingYuanDetailXuanZuoCellDelegate {
public:
    virtual ~TLYingYuanDetailXuanZuoCellDelegate() = default;
    virtual void didSelectItem(const Ref<TLHomeMovieListItem>& film) = 0;
    virtual void yingPiaoDetail(const Ref<TLHomeMovieListItem>& film) = 0;
};

// The cinema page's film row: "选座", the strip of the films the cinema shows, the chosen film's name and grade with
// "影片详情", and the date tabs the page fills once the film's showtimes came. Hidden until then. Main thread.
class TLYingYuanDetailXuanZuoCell : public UITableViewCell, public TLXuanZuoImageShowViewDelegate {
    TULO_OBJECT(TLYingYuanDetailXuanZuoCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, const std::string& cinameId,
        const std::string& cityRegionID, const Ref<TLMovieDetailItem>& filmDetail);
    using UITableViewCell::initWithStyle;
    // Shows the row, 235 points high with the date tabs or 190 without dates.
    void setpaiQiViewArray(const std::optional<std::vector<std::string>>& dateNames);
    void reflash();
    void gestureTap(UIGestureRecognizer& recognizer);
    void imageViewDidSelectItemAtIndex(TLXuanZuoImageShowView& strip, long index) override;

    std::string cinameId;
    std::string cityRegionID;
    Ref<TLMovieDetailItem> filmDetail;
    Ref<TLHomeMovieListItem> selectItem;
    Ref<TLXuanZuoImageShowView> imageShow;
    Ref<TLDateScllorVIew> dateScllor;
    WeakRef<TLYingYuanDetailXuanZuoCellDelegate> delegate;
    Ref<UIView> containerView;
    Ref<UILabel> filmTitleLabel;
    Ref<TLMultipleTextLabel> gradeLabel;

private:
    void showGrade(double grade, const Ref<UIColor>& red);
};
