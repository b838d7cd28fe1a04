/*
 * Lays out a row of star buttons and a label, and turns a tap into a chosen option. A tap travels
 * from the button's tag through starTapped to updateScoreWithIndex, which lights the stars and
 * looks the score up in arrayScore. The match is kept in dicScore for the owner to read.
 */
#include "src/chat/core/TLFZXKFTapStarView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace {

// An option's score: its integer text (or number); nothing for anything else.
std::optional<long long> scoreOf(const Json& option)
{
    auto found = option.find("score");
    if (found == option.end())
        return std::nullopt;
    if (found->is_number())
        return JsonNumber::integerOr<long long>(*found, 0LL);
    // Text without leading digits gives 0, which matches no star because the lowest score looked
    // for is 1.
    if (found->is_string())
        return std::atoll(found->get<std::string>().c_str());
    return std::nullopt;
}

}

TULO_REGISTER_CLASS(TLFZXKFTapStarView)

void TLFZXKFTapStarView::initWithFrame(const CGRect& frame, const Json& scoreArray)
{
    UIView::initWithFrame(frame);
    arrayScore = scoreArray.is_array() ? scoreArray : Json::array();
    // Without options the four stars can still be tapped and lit, but no score matches, so
    // dicScore stays null.
    size_t count = arrayScore.empty() ? 4 : arrayScore.size();
    for (size_t index = 0; index < count; ++index) {
        auto star = UIButton::buttonWithType(UIButtonType::Custom);
        star->setFrame(CGRectMake(31.0 * index, 0, 20, 17));
        star->setImage(UIImage::imageNamed("ZXKF_bumanyi"), UIControlState::Normal);
        star->setImage(UIImage::imageNamed("ZXKF_manyi"), UIControlState::Selected);
        // The tag carries the star's position: the third star sits at x 62 with tag 102, and
        // starTapped turns that back into index 2.
        star->tag = firstStarTag + static_cast<long long>(index);
        star->addTarget(self<TLFZXKFTapStarView>(), &TLFZXKFTapStarView::starTapped, UIControlEvents::TouchUpInside);
        addSubview(star);
    }
    labScore = std::make_shared<UILabel>();
    labScore->initWithFrame(CGRectMake(frame.size.width - 120, 1, 120, 15));
    labScore->setText("");
    labScore->setTextColor(UIColor::colorWithRed(0.6, 0.6, 0.6, 1));
    labScore->setFont(UIFont::systemFontOfSize(14));
    labScore->setTextAlignment(NSTextAlignment::Right);
    addSubview(labScore);
}

void TLFZXKFTapStarView::starTapped(UIControl& star) { updateScoreWithIndex(star.tag - firstStarTag); }

void TLFZXKFTapStarView::updateScoreWithIndex(long long index)
{
    // The label is a subview too; the cast passes over it.
    for (const auto& view : subviews()) {
        // Index 1 selects tags 100 and 101 and clears 102 onwards, so a lower score also puts out
        // stars lit earlier.
        if (auto star = std::dynamic_pointer_cast<UIButton>(view))
            star->setSelected(star->tag <= firstStarTag + index);
    }
    for (const auto& option : arrayScore) {
        if (!option.is_object())
            continue;
        // Options are matched by score and not by position, so their order does not matter. An
        // option without a usable score gives an empty optional, which equals no number.
        if (scoreOf(option) == index + 1) {
            auto description = option.find("description");
            labScore->setText(description != option.end() && description->is_string() ? description->get<std::string>()
                                                                                      : std::string());
            // The whole option is kept, so its other fields, such as templateID, stay with the
            // score. The first match wins.
            dicScore = option;
            return;
        }
        labScore->setText("");
    }
    // Reached when no option matched, also with an empty array, where the loop never ran.
    labScore->setText("");
}
