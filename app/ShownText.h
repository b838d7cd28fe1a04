#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

#include <string>
#include <string_view>
#include <vector>

// How the runner finds what a person names by what it shows, and says what took a finger.
namespace ShownText {

// A text as the runner lists it and a person names it: a text on several lines as its lines joined by a space (empty
// lines left out), any other text as it is.
std::string asListed(std::string_view text);
// Whether a person naming `text` means what shows `shown`: the whole text, also with white space at either end (a
// title inset by spaces for a badge before it), or a text on several lines by its lines joined by a space.
bool names(std::string_view shown, std::string_view text);

// Views under the root that show the text as `names` takes it; where no visible view does, the one visible view that
// has the text as one of its lines (the "收藏" of a button titled "移入\n收藏"), when no other view has such a line.
std::vector<Ref<UIView>> findAllShowing(const Ref<UIView>& root, std::string_view text);
// Visible views under the root whose accessibility label is `label`, back to front.
std::vector<Ref<UIView>> labelled(const Ref<UIView>& root, std::string_view label);
// The visible text fields under the root whose placeholder is the text, shown or typed over.
std::vector<Ref<UIView>> fieldsWithPlaceholder(const Ref<UIView>& root, std::string_view text);
// The visible text input or switch whose row the label heads: in the label's container or the one above it, level
// with the label and after it, the nearest first; nullptr for none.
Ref<UIView> fieldBesideLabel(const Ref<UIView>& label);
// A label that heads a field or a switch in a row whose only tap selects the row (a form's table cell): a person
// tapping there means the field, so the field takes the tap. nullptr for any other view.
Ref<UIView> fieldOfFormRow(const Ref<UIView>& copy);

// A screen as a person names it: `the screen "TITLE"` by the title its bar shows or its own title, else `the screen
// that shows "…"` by its texts, else as UIDriver::seenAs names its view ("a blank screen" for one that shows nothing).
std::string screenSeenAs(const Ref<UIViewController>& screen);

// What took a tap at the text, when that is not the view showing the text as its own: the label the taker answers to,
// or else what it is and shows (a control laid over the text, a row holding it among other texts). Empty when the
// text is all the taker shows, as a button's title or a row's only line.
std::string whatTookTheTap(std::string_view text, const Ref<UIView>& shown, const Ref<UIView>& taker);

}
