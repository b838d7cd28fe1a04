#pragma once

#include "platform/ui/UITableViewCell.h"

class TLBImageView;
class TLHomeMovieListItem;
class UIImageView;
class UILabel;

// A row of the wanted films: poster with the IMAX mark, title, review line and release date. Main thread.
class TLLikeMovieCell : public UITableViewCell {
    TULO_OBJECT(TLLikeMovieCell, UITableViewCell)
public:
    static constexpr long imaxMarkTag = 2012;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setContent(const Ref<TLHomeMovieListItem>& film);
    // A clear label in the system font of that size.
    static Ref<UILabel> creatLableWithFrame(const CGRect& frame, double fontSize, const std::string& title);
    // An image view of the app's png resource of that name.
    static Ref<UIImageView> createImageViewWithFrame(const CGRect& frame, const std::string& image);

    Ref<TLBImageView> movieHeadIV;
    Ref<UILabel> mTitleLabel;
    Ref<UILabel> contentLabel;
    Ref<UILabel> willShowDateLabel;
};
