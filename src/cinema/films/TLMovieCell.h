#pragma once

#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UITableViewCell.h"

#include <cstdint>

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLHomeMovieListItem;
class TLMultipleTextLabel;
class UIButton;
class UIControl;
class UIImageView;

// What a film row asks of its owner: buy the film of the row, or add it to (YES) or take it off (NO) the wanted
// films.
class TLMovieCelldelegate {
public:
    virtual ~TLMovieCelldelegate() = default;
    virtual void buyMovieWithIndex(std::int32_t row) = 0;
    virtual void collectMovie(bool add, std::int32_t row) = 0;
};

// A row of the films tab: a now-showing film (`movieType` 1) with its grade, offer and format icons and a buy
// button, or a coming-soon film with its release date, a heart and the number of users who want to see it. Its
// buttons only tell the owner which row was meant. Main thread.
class TLMovieCell : public UITableViewCell {
    TULO_OBJECT(TLMovieCell, UITableViewCell)
public:
    static constexpr long imaxBadgeTag = 2012;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setMovieType(std::int32_t type);
    void setContent(const Ref<TLHomeMovieListItem>& film);
    void buyClick(UIControl& sender);
    void isWantClick(UIControl& sender);

    WeakRef<TLMovieCelldelegate> delegate;
    NSIndexPath indexPath;
    std::int32_t movieType { 0 };

    Ref<TLBImageView> movieHeadIV;
    Ref<TLBLabel> mTitleLabel;
    Ref<TLBLabel> contentLabel;
    Ref<TLBImageView> fullKingIV;
    Ref<TLBImageView> couponIV;
    Ref<TLBImageView> movie3D;
    Ref<TLBImageView> imaxIV;
    Ref<TLMultipleTextLabel> gradeLable;
    Ref<TLBLabel> willShowDateLabel;
    Ref<UIButton> isWantToSeeIV;
    Ref<TLMultipleTextLabel> peopleNumLabel;
    Ref<TLBButton> butBuy;

private:
    void createDoubleView();
    void fillHotRow(const TLHomeMovieListItem& film);
    void fillWillRow(const TLHomeMovieListItem& film);
    void showPosterAndTexts(const TLHomeMovieListItem& film, double titleWidth);
    Ref<UIView> imaxBadge() const;
};
