#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/UITableView.h"

#include <string>

// What the QianHe rows share.

// The first text of a list of picture addresses; empty when there is none.
std::string qianHeFirstImage(const Json& images);
// A reply value as text: a text as it is, anything else (missing, null, a number) as the empty text.
std::string qianHeText(const Json& value);
// Whether the address is an http or https one, the only kind the QianHe pages open.
bool qianHeIsWebAddress(const std::string& URL);

class TLMQHDetail;
class UIButton;
class UIColor;
class UIView;

// The deposit button of the QianHe detail's bar and SKU sheet: without a detail the view hides; otherwise it shows
// and the button is disabled, except that an open product ("020") is titled "存钱千合" and enabled while the offer
// can be taken; a sold-out one ("030") is titled "已抢光".
void qianHeSetDepositState(UIView& view, UIButton& button, const Ref<TLMQHDetail>& detail);
// A thin line of the colour, as the rows draw between their parts.
Ref<UIView> qianHeLine(const Ref<UIColor>& colour, const CGRect& frame);

// The table's reused row of the identifier, or a new one of the class made for it.
template <class Cell> Ref<Cell> qianHeReusedCell(UITableView& tableView, const std::string& identifier)
{
    auto cell = std::dynamic_pointer_cast<Cell>(tableView.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = std::make_shared<Cell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    }
    return cell;
}
