/*
 * Draws the on-screen keyboard over the screen from the state of the shared Keyboard. The entry
 * point, paint, finds the input being typed into, draws its accessory view along the top, and
 * fills the rest with the input's own view or with a drawn key layout. That layout is worked out
 * in points from the area it gets, each key being handed to paintKey, and toDevice scales the
 * result to pixels. Painting only reads the keyboard's state, though views of the input's own are
 * laid out on the way.
 */
#include "platform/ui/KeyboardPainter.h"

#include "platform/ui/Keyboard.h"
#include "platform/ui/LayerPainter.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIView.h"

namespace LayerPainting {

namespace {

    // What the return key of the Chinese keyboard says.
    std::string returnKeyTitle(UIReturnKeyType type)
    {
        switch (type) {
        case UIReturnKeyType::Go:
            return "前往";
        case UIReturnKeyType::Google:
        case UIReturnKeyType::Yahoo:
        case UIReturnKeyType::Search:
            return "搜索";
        case UIReturnKeyType::Join:
            return "加入";
        case UIReturnKeyType::Next:
            return "下一项";
        case UIReturnKeyType::Route:
            return "路线";
        case UIReturnKeyType::Send:
            return "发送";
        case UIReturnKeyType::Done:
            return "完成";
        case UIReturnKeyType::EmergencyCall:
            return "紧急";
        case UIReturnKeyType::Default:
            break;
        }
        // Reached by Default and by any value without a case above.
        return "换行";
    }

    // Labels of the keys drawn as signs rather than text.
    constexpr const char* shiftKey = "<shift>";
    // An ordinary string that paintKey compares by its text, so it can stand in a list of labels
    // beside the real ones.
    constexpr const char* deleteKey = "<delete>";

}

// Paints one key in layers, each over the last: shadow, face, then a sign or a text. isDark
// selects the grey face of the function keys.
void KeyboardPainter::paintKey(
    const CGRect& key, const std::string& label, bool isDark, const CGAffineTransform& toDevice)
{
    // The shadow is the key's own shape moved down one point. Painted before the face, it shows
    // only as a thin line under the key.
    _painter.fillIn(
        { roundedRect(CGRectOffset(key, 0, 1), 5, _painter.scale()) }, toDevice, { 0.53f, 0.54f, 0.56f, 1 });
    Paint face = isDark ? Paint { 0.67f, 0.70f, 0.74f, 1 } : Paint { 1, 1, 1, 1 };
    _painter.fillIn({ roundedRect(key, 5, _painter.scale()) }, toDevice, face);
    double midX = CGRectGetMidX(key);
    double midY = CGRectGetMidY(key);
    Paint ink { 0, 0, 0, 1 };
    if (label == shiftKey) {
        // An arrow pointing up, as one outline of seven corners around the key's middle: 16 points
        // wide at the head, 8 at the stem and 15 high.
        _painter.fillIn({ { CGPointMake(midX, midY - 8), CGPointMake(midX + 8, midY), CGPointMake(midX + 4, midY),
                            CGPointMake(midX + 4, midY + 7), CGPointMake(midX - 4, midY + 7),
                            CGPointMake(midX - 4, midY), CGPointMake(midX - 8, midY) } },
            toDevice, ink);
        return;
    }
    if (label == deleteKey) {
        _painter.fillIn(
            { { CGPointMake(midX - 11, midY), CGPointMake(midX - 5, midY - 7), CGPointMake(midX + 10, midY - 7),
                CGPointMake(midX + 10, midY + 7), CGPointMake(midX - 5, midY + 7) } },
            toDevice, ink);
        // A smaller copy in the colour of the key's face hollows out the black shape, leaving an
        // outline about 2 points thick (10 against 8 on the right, 7 against 5 above and below).
        // It must use the same face, or the inside would stand out on the key.
        _painter.fillIn(
            { { CGPointMake(midX - 9, midY), CGPointMake(midX - 4, midY - 5), CGPointMake(midX + 8, midY - 5),
                CGPointMake(midX + 8, midY + 5), CGPointMake(midX - 4, midY + 5) } },
            toDevice, face);
        return;
    }
    if (label.empty())
        return;
    // The size counts bytes, not characters: "q" is one byte and gets 22 points, while "123" and
    // the Chinese titles, at several bytes a character in UTF-8, get 15.
    auto font = UIFont::systemFontOfSize(label.size() == 1 ? 22 : 15);
    TextLayout::Options options;
    options.width = key.size.width;
    options.numberOfLines = 1;
    options.alignment = NSTextAlignment::Center;
    TextLayout layout(label, font, options);
    TextSource source(NSAttributedString::create(label), font, UIColor::blackColor());
    // The layout is as wide as the key and centres the text across; the height is centred here, by
    // starting half the text's height above the middle.
    _painter.paintText(layout, source, CGPointMake(key.origin.x, midY - layout.size().height / 2), toDevice, 1);
}

void KeyboardPainter::paintKeys(const TextInput& input, const CGRect& area, const CGAffineTransform& toDevice)
{
    _painter.fillIn({ roundedRect(area, 0, _painter.scale()) }, toDevice, { 0.82f, 0.84f, 0.86f, 1 });
    double x0 = area.origin.x;
    double y0 = area.origin.y;
    double width = area.size.width;
    auto type = input.keyboardType;
    if (type == UIKeyboardType::NumberPad || type == UIKeyboardType::PhonePad || type == UIKeyboardType::DecimalPad) {
        // Three columns of four rows of wide keys, the bottom corners the point (or the phone's signs) and delete.
        const char* labels[12] = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "", "0", deleteKey };
        if (type == UIKeyboardType::DecimalPad)
            labels[9] = ".";
        else if (type == UIKeyboardType::PhonePad)
            labels[9] = "+*#";
        // Three columns have four gaps of 6 points and four rows have five: in 320 × 216 a key is
        // about 98.7 wide and 46.5 high.
        double keyWidth = (width - 4 * 6) / 3;
        double keyHeight = (area.size.height - 5 * 6) / 4;
        for (int index = 0; index < 12; ++index) {
            // The remainder gives the column and the quotient the row: index 5 is column 2, row 1,
            // so in 320 × 216 it lies at about x 215.3, y 58.5 within the area.
            CGRect key = CGRectMake(
                x0 + 6 + (index % 3) * (keyWidth + 6), y0 + 6 + (index / 3) * (keyHeight + 6), keyWidth, keyHeight);
            bool isSide = index == 9 || index == 11;
            // A bottom left corner without a label gets no key at all, so the background shows
            // there.
            if (!(index == 9 && labels[9][0] == '\0'))
                paintKey(key, labels[index], isSide, toDevice);
        }
        return;
    }
    // Four rows of keys as the phone's own keyboard lays them out on a 320-point screen, scaled to the width.
    double unit = width / 320;
    // Widths scale with the area but the key height is fixed. At 320 points ten keys of 26 with
    // nine gaps of 6 take 314, leaving the 3 points at each side that the rows start from.
    double keyWidth = 26 * unit;
    double gap = 6 * unit;
    double keyHeight = 39;
    // Spreads the four rows between 8 points above and 5 below: at a height of 216 the step is 164
    // / 3, about 54.7, so the last row starts at 172 and ends at 211.
    double rowStep = (area.size.height - 8 - 5 - keyHeight) / 3;
    bool isSymbols = type == UIKeyboardType::NumbersAndPunctuation;
    auto row = [&](const std::vector<std::string>& keys, int index, double inset) {
        double y = y0 + 8 + rowStep * index;
        for (size_t key = 0; key < keys.size(); ++key)
            paintKey(CGRectMake(x0 + inset + static_cast<double>(key) * (keyWidth + gap), y, keyWidth, keyHeight),
                keys[key], false, toDevice);
    };
    // Splits by bytes, so it suits ASCII only; a longer character would fall apart into broken
    // keys.
    auto letters = [](std::string_view text) {
        std::vector<std::string> keys;
        for (char letter : text)
            keys.emplace_back(1, letter);
        return keys;
    };
    if (isSymbols) {
        row(letters("1234567890"), 0, 3 * unit);
        row({ "-", "/", ":", ";", "(", ")", "$", "&", "@", "\"" }, 1, 3 * unit);
        row(letters(".,?!'"), 2, 3 * unit + 2 * (keyWidth + gap));
    } else {
        row(letters("qwertyuiop"), 0, 3 * unit);
        // Nine keys start half a key step further in, and the seven below one and a half steps,
        // which centres both rows: at 320 points they begin at 19 and 51.
        row(letters("asdfghjkl"), 1, 3 * unit + (keyWidth + gap) / 2);
        row(letters("zxcvbnm"), 2, 3 * unit + 1.5 * (keyWidth + gap));
    }
    // Shift and delete share the third row with the letters: at 320 points they cover 3 to 39 and
    // 281 to 317, and the seven letters 51 to 269, 12 points clear of each.
    double sideWidth = 36 * unit;
    double thirdY = y0 + 8 + rowStep * 2;
    paintKey(CGRectMake(x0 + 3 * unit, thirdY, sideWidth, keyHeight), isSymbols ? "#+=" : shiftKey, true, toDevice);
    paintKey(CGRectMake(x0 + width - 3 * unit - sideWidth, thirdY, sideWidth, keyHeight), deleteKey, true, toDevice);
    // The bottom row: the other keyboard, the space (with the e-mail's and the address's own keys beside it) and
    // the return key titled as the input asks.
    double bottomY = y0 + 8 + rowStep * 3;
    // left and right bound what is still free in the bottom row. Each key placed moves one of them
    // inwards by its width and a gap, and the space key takes what remains, so it must come last.
    double left = x0 + 3 * unit;
    double right = x0 + width - 3 * unit;
    paintKey(CGRectMake(left, bottomY, 40 * unit, keyHeight), isSymbols ? "ABC" : "123", true, toDevice);
    left += 40 * unit + gap;
    double returnWidth = 74 * unit;
    paintKey(CGRectMake(right - returnWidth, bottomY, returnWidth, keyHeight), returnKeyTitle(input.returnKeyType),
        true, toDevice);
    right -= returnWidth + gap;
    if (type == UIKeyboardType::EmailAddress || type == UIKeyboardType::URL) {
        std::vector<std::string> extras = type == UIKeyboardType::EmailAddress
            ? std::vector<std::string> { "@", "." }
            : std::vector<std::string> { "/", ".com" };
        double extraWidth = 36 * unit;
        // Placed from the return key leftwards, so the first in the list ends up rightmost. At 320
        // points the two extras shrink the space key from 188 points to 104.
        for (auto& extra : extras) {
            paintKey(CGRectMake(right - extraWidth, bottomY, extraWidth, keyHeight), extra, false, toDevice);
            right -= extraWidth + gap;
        }
    }
    paintKey(CGRectMake(left, bottomY, right - left, keyHeight), "空格", false, toDevice);
}

void KeyboardPainter::paint()
{
    auto& keyboard = Keyboard::shared();
    if (!keyboard.isVisible())
        return;
    // This strong reference keeps the view alive while the raw pointer taken from it below is in
    // use.
    auto inputView = keyboard.input();
    auto* input = dynamic_cast<TextInput*>(inputView.get());
    if (!input)
        return;
    auto toDevice = CGAffineTransformMakeScale(_painter.scale(), _painter.scale());
    // Screen coordinates in points, so the scale alone leads to device pixels.
    CGRect area = keyboard.frame();
    // A view of the input's own, drawn where the keyboard stands as it lays itself out; the picture moves nothing.
    auto paintOwn = [&](const Ref<UIView>& view, double top, double height) {
        view->layoutIfNeeded();
        // Subtracting the bounds' origin puts the view's visible corner at the wanted place even
        // when its bounds are scrolled. The move is in points and so comes before the scaling.
        auto place = then(
            CGAffineTransformMakeTranslation(area.origin.x - view->bounds().origin.x, top - view->bounds().origin.y),
            toDevice);
        // The clip keeps a view larger than its strip from painting over its neighbours, and the
        // restore lifts it again for whatever is painted next.
        _painter.canvas().save();
        _painter.canvas().clip(
            { transformed(roundedRect(CGRectMake(area.origin.x, top, area.size.width, height), 0, 1), toDevice) });
        _painter.paintView(*view, place, 1);
        _painter.canvas().restore();
    };
    double top = area.origin.y;
    // Keyboard adds the accessory's height to the frame, so it is taken off the top again here: a
    // 44-point accessory on a standard keyboard makes 260 points and leaves 216 for the keys.
    if (auto accessory = input->inputAccessoryView) {
        double height = accessory->bounds().size.height;
        paintOwn(accessory, top, height);
        top += height;
    }
    CGRect keys = CGRectMake(area.origin.x, top, area.size.width, CGRectGetMaxY(area) - top);
    if (auto own = input->inputView)
        paintOwn(own, keys.origin.y, keys.size.height);
    else
        paintKeys(*input, keys, toDevice);
}

}
