#pragma once

#include "platform/core/Text.h"
#include "platform/ui/UILabel.h"

#include <optional>
#include <string>
#include <vector>

class AttributedLinkLabel;

// What the label tells its delegate when a link is tapped.
class AttributedLinkLabelDelegate {
public:
    virtual ~AttributedLinkLabelDelegate() = default;
    virtual void attributedLabelDidSelectLinkWithPhoneNumber(AttributedLinkLabel&, const std::string& phoneNumber) { }
    virtual void attributedLabelDidSelectLinkWithURL(AttributedLinkLabel&, const std::string& url) { }
};

enum class AttributedLabelVerticalAlignment { Center, Top, Bottom };

// A multi-line label for attributed text with a fixed line height, top alignment and tappable links over
// given UTF-16 ranges of its text. A tap that lifts on the link it went down on tells the delegate. Where two
// links cover a character, the one added first takes the tap. User interaction is on. Main thread only.
class AttributedLinkLabel : public UILabel {
    TULO_OBJECT(AttributedLinkLabel, UILabel)
public:
    struct Link {
        NSRange range;
        std::string phoneNumber; // Empty for a URL link.
        std::string url; // Empty for a phone link.
    };

    AttributedLinkLabel();

    // Bounds of every line's height in points, applied to text set afterwards; 0 sets no bound.
    double minimumLineHeight { 0 };
    double maximumLineHeight { 0 };
    AttributedLabelVerticalAlignment verticalAlignment { AttributedLabelVerticalAlignment::Center };
    // The colour of link text; nothing leaves links in the text's colour.
    Ref<UIColor> linkColor;
    WeakRef<AttributedLinkLabelDelegate> delegate;

    // Builds the attributed text from the label's font, colour, alignment, line-break mode and line heights.
    // Both forget the links.
    void setText(const std::string& text) override;
    void setAttributedText(const Ref<NSAttributedString>& text) override;

    // A link over a range of the text (UTF-16 units, clamped to the text); nothing for an empty range.
    void addLinkToPhoneNumber(const std::string& phoneNumber, NSRange range);
    // The same for a URL, told to the delegate as it was given.
    void addLinkToURL(const std::string& url, NSRange range);
    const std::vector<Link>& links() const { return _links; }
    // The link under a point of the label's bounds; nullptr when the point is on no link.
    const Link* linkAtPoint(CGPoint point) const;
    // The centre of the character's box in the label's bounds, as laid out now; nothing when it is not shown.
    std::optional<CGPoint> centreOfCharacter(size_t index) const;

    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;

    void drawTextInRect(const CGRect& rect) override;

private:
    TextLayout currentLayout() const;
    // Points from the top of the bounds to the first line.
    double textTop(const TextLayout& layout) const;
    const Link* linkAtTouches(const UITouchSet& touches) const;
    void addLink(Link link, const std::string& target);

    std::vector<Link> _links;
    std::optional<size_t> _pressedLink;
};
