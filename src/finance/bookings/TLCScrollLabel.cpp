/*
 * Turns a text into a row of clipped layer columns and animates each one. setStrNum drops the old
 * columns, builds one per position, sets the view's width and then starts the rolls. fltMaxW and
 * timeDuring are read during that call, so they must be set before it; later changes wait for the
 * next text.
 */
#include "src/finance/bookings/TLCScrollLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/CATextLayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLCScrollLabel)

namespace {

Ref<CATextLayer> scrollText(const std::string& text, const CGRect& frame)
{
    auto layer = CATextLayer::layer();
    layer->setFrame(frame);
    layer->string = text;
    layer->fontSize = 18;
    layer->foregroundColor = UIColor::blackColor();
    layer->alignmentMode = kCAAlignmentCenter;
    layer->contentsScale = 2;
    return layer;
}

}

void TLCScrollLabel::setStrNum(const std::string& text)
{
    strNum = text;
    // Each column is also held by the view's layer, so clearing the vector alone would leave the
    // old ones on screen.
    for (auto& layer : maryLayer)
        layer->removeFromSuperlayer();
    maryLayer.clear();
    // One position per character as the platform counts them (UTF-16 units).
    std::vector<std::string> characters;
    for (size_t index = 0; index < Text::utf16Length(text); ++index)
        characters.push_back(Text::substringWithRange(text, NSMakeRange(index, 1)));
    auto frame = this->frame();
    for (size_t index = 0; index < characters.size(); ++index) {
        double x = positionStep * static_cast<double>(index);
        auto column = CALayer::layer();
        column->setFrame(CGRect { x, 0, positionWidth, positionHeight });
        column->masksToBounds = true;
        layer()->addSublayer(column);
        maryLayer.push_back(column);
        // With fltMaxW at 100, x = 54 still passes (89) but x = 72 gives 107, so the fifth
        // position becomes "..." and the width is set to 100. With the default of 0 this already
        // happens at the first position.
        if (fltMaxW <= x + 35) {
            // No room for the rest: the position says so and the label takes all it may.
            column->addSublayer(scrollText("...", CGRect { 0, 0, positionWidth, positionHeight }));
            frame.size.width = fltMaxW;
            break;
        }
        const auto& character = characters[index];
        if (character.size() == 1 && character[0] >= '0' && character[0] <= '9')
            fillDigitColumn(*column, character[0]);
        else
            column->addSublayer(scrollText(character, CGRect { 0, 0, positionWidth, positionHeight }));
        // The width ends with the last column and not with its step: three positions give 36 + 17
        // = 53.
        frame.size.width = x + positionWidth;
    }
    if (characters.empty())
        frame.size.width = 0;
    setFrame(frame);
    // The rolls start after the loop because each repeat count depends on the final number of
    // columns.
    for (size_t index = 0; index < maryLayer.size(); ++index)
        rollColumn(*maryLayer[index], index, maryLayer.size());
}

void TLCScrollLabel::fillDigitColumn(CALayer& column, char digit)
{
    // The digit on top, then 9 down to 0: rolling from the last tile up shows 0, 1 … 9 and stops on the digit.
    std::string faces(1, digit);
    // For '3' the faces become "39876543210": eleven tiles, the last one at 10 * 25.5 = 255.
    for (char face = '9'; face >= '0'; --face)
        faces += face;
    for (size_t tile = 0; tile < faces.size(); ++tile) {
        auto background = CALayer::layer();
        background->setFrame(CGRect { 0, tileStep * static_cast<double>(tile), positionWidth, positionHeight });
        background->contents = UIImage::imageNamed("JR_NumberBg");
        background->addSublayer(
            scrollText(std::string(1, faces[tile]), CGRect { 0, 0, positionWidth, positionHeight }));
        column.addSublayer(background);
    }
}

// Slides the column's contents from its last tile back to its first. For a digit that is from -255
// to 0; a column with a single text starts at 0 and stands still. Of three columns the first
// repeats 3 times (0.45 seconds at 0.15 a pass) and the last once. The end value equals the
// column's resting position, so nothing jumps when the animation is removed.
void TLCScrollLabel::rollColumn(CALayer& column, size_t index, size_t count)
{
    const auto& tiles = column.sublayers();
    double lastTileY = tiles.empty() ? 0 : tiles.back()->frame().origin.y;
    column.removeAnimationForKey(animationKey);
    auto roll = CABasicAnimation::animationWithKeyPath("sublayerTransform.translation.y");
    roll->fromValue = -lastTileY;
    roll->toValue = 0.0;
    roll->duration = timeDuring;
    roll->repeatCount = static_cast<float>(count - index);
    roll->timingFunction = kCAMediaTimingFunctionDefault;
    column.addAnimation(roll, animationKey);
}
