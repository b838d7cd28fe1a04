#pragma once

#include "src/checkout/fillorder/TLFPPTXDDAddressCell.h"
#include "src/checkout/fillorder/TLFPPTXDDFaPiaoXXCell.h"
#include "src/checkout/fillorder/TLFPPTXDDGoodsCell.h"
#include "src/checkout/fillorder/TLFPPTXDDPeiSongFSCell.h"
#include "src/checkout/fillorder/TLFPPTXDDZhiFuFSCell.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/ReusableCell.h"

#include "platform/core/Decimal.h"
#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/UIControl.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class SBViewController;
class NSAttributedString;
class TLBButton;
class UIButton;
class UIColor;
class UIImageView;
class UILabel;
class UITableViewCell;
class UIView;

// Drawing pieces the fill-order rows share. Sizes are points; W is the device profile's screen width.
namespace FillOrderRowSupport {

double screenWidth();
// A plain view of the colour added to the host.
Ref<UIView> panelIn(UIView& host, const CGRect& frame, const Ref<UIColor>& colour);
// The right arrow "Details_Btn_Right" (9 by 14) at x W - `rightGap`, centred on `centreY`.
Ref<UIImageView> arrowIn(UIView& host, double centreY, double rightGap = 24);
// A one-pixel line of the light line grey.
Ref<UIView> hairlineIn(UIView& host, double x, double y, double width);
// The size of the text in the system font of the size, wrapped at the width (unbounded height).
CGSize textSize(const std::string& text, double fontSize, double width, NSLineBreakMode mode);
// The cell's content cleared of every subview; rows that are drawn anew on each fill call start here.
void clearContent(UITableViewCell& cell);
// A row cell without selection style, built with a reuse identifier.
void prepareRow(UITableViewCell& cell);
// A delivery row's value line: a delivery time such as "工作日、双休日与节假日均可送货" is a little wider than the
// column on a narrow screen, so it shrinks (to three quarters at most) to show whole rather than lose its end.
void fitDeliveryValue(UILabel& label);
// A new plain cell of the identifier, prepared as prepareRow does, for a row drawn anew on each fill.
Ref<UITableViewCell> drawnRowCell(const std::string& identifier);

// A choice's tick, 22 points square with its left edge 32 points from the right, at the top `y`: "icon_duigou0102"
// chosen, "icon_duigou0101" not, "icon_duigou0103" not to be chosen.
Ref<UIImageView> tickIn(UIView& host, double y, const char* image);
// The wallet's SMS dialogue's code box "box_duan" at the frame, taking touches. The bundle's box is wider than the
// dialogue gives it, so it is drawn narrower with its rounded ends kept at their size and only its straight middle
// drawn in.
Ref<UIImageView> codeBoxIn(UIView& host, const CGRect& frame);
// The transparent button over the row's right end, 50 points wide and the row's height, calling the action; named
// for a reader of the screen when a name is given.
Ref<UIButton> toggleIn(UIView& host, double height, const WeakRef<NSObject>& target, UIControlAction action,
    const std::string& name = std::string());
// An action calling the screen's method for as long as the screen lives.
template <class Screen, class Method> UIControlAction weakAction(const WeakRef<Screen>& weakScreen, Method method)
{
    return [weakScreen, method](UIControl& sender) {
        if (auto screen = weakScreen.lock())
            ((*screen).*method)(sender);
    };
}

// A grey gap 10 points high above a white band filling the rest of the row's height; returns the band.
Ref<UIView> bandIn(UIView& host, double height);
// The fill order's table, plain, without separators and grey 242, from below the navigation bar down to the 46
// points of the submit bar, made on the first call; later calls reload it.
void showTable(SBViewController& screen);
// The joined address of the consignee row wrapped by character in 13 points: 53 points and the text's height (at
// most 2000), or 60 without the address parts; `needsEveryPart` asks for province, city, district and street all
// given, otherwise any of them serves.
double consigneeHeight(const Json& address, bool needsEveryPart);
// The goods row's count and amount from the checkout detail.
Json goodsTotals(const Json& detail);
// The delivery row's method and the two delivery times from the checkout detail.
Json shippingRecord(const Json& detail);

// A fill order's table by section: the height of each row in points, from which the row counts follow. The
// screen makes it anew from each checkout detail; until then it shows the plan it starts with.
class SectionPlan {
public:
    SectionPlan(std::initializer_list<std::vector<double>> sections)
        : sections_(sections)
    {
    }
    long sections() const { return static_cast<long>(sections_.size()); }
    // The rows of the section; 0 outside the plan.
    long rowsIn(long section) const;
    // The row's height; 0 outside the plan.
    double height(long section, long row) const;

private:
    std::vector<std::vector<double>> sections_;
};

// The rows every fill order shows, each in its cell reused by the identifier and filled from the checkout detail.
// The consignee of the address.
Ref<TLFPPTXDDAddressCell> consigneeRow(
    UITableView& table, const std::string& identifier, double height, const Json& address);
// The goods of "shopGoodsList" with their count and amount, in the cell's style (0 ordinary, 1 overseas, 2 subsidy);
// left as it was without goods.
Ref<TLFPPTXDDGoodsCell> goodsRow(const Ref<TLFPPTXDDGoodsCell>& cell, double height, const Json& detail, long style);
Ref<TLFPPTXDDGoodsCell> goodsRow(
    UITableView& table, const std::string& identifier, double height, const Json& detail, long style);
// The payment method "paymentMethodDesc", in a cell of the kind.
std::string paymentMethod(const Json& detail);
template <class Cell = TLFPPTXDDZhiFuFSCell>
Ref<Cell> paymentRow(UITableView& table, const std::string& identifier, double height, const Json& detail)
{
    auto cell = reusableCell<Cell>(table, identifier);
    cell->zhiFuFSCell(height, paymentMethod(detail));
    return cell;
}
// The delivery method and times, in a cell of the kind.
template <class Cell = TLFPPTXDDPeiSongFSCell>
Ref<Cell> deliveryRow(UITableView& table, const std::string& identifier, double height, const Json& detail)
{
    auto cell = reusableCell<Cell>(table, identifier);
    cell->peiSongFSCell(height, shippingRecord(detail));
    return cell;
}
// The invoice of "invoiceUnionInfo" in the cell's style; left as it was without one.
Ref<TLFPPTXDDFaPiaoXXCell> invoiceRow(
    UITableView& table, const std::string& identifier, double height, const Json& detail, long style);

// The totals panel's lines, a title and its value each.
using TotalsLines = std::vector<std::pair<std::string, std::string>>;
// The lines every fill order's totals open with: the goods count and amount, the freight, then the promotion and
// coupon deductions, the points (while `isUsingPoints` and the whole amount of `pointsKey` is above 0), the balance
// and, while the wallet is open, the wallet money; each deduction only while positive.
TotalsLines totalsLines(const Json& detail, bool isUsingPoints, const char* pointsCaption, const char* pointsKey);
// The totals panel's height: room for the first two lines, 22 points for each further one and a blank end.
double totalsHeight(const TotalsLines& lines);
// Where a totals line's value stands, by its index, title and top; the default is right-aligned 10 points from the
// right, 200 wide for the first line and 100 for the others.
using TotalsValueFrame = std::function<CGRect(size_t index, const std::string& title, double y)>;
// The totals in a band of the host, one line each 22 points from the top; returns the value labels in line order.
std::vector<Ref<UILabel>> totalsIn(
    UIView& host, double height, const TotalsLines& lines, const TotalsValueFrame& valueFrame = {});

// The SMS code button's countdown: "%ld秒" inside "%@重新获取", white 14 points with the seconds in red.
Ref<NSAttributedString> smsCountdownText(long seconds);

// The fill orders' bottom bar, 46 points high along the bottom of the host: "提交订单" at the right calling the
// action, left of it the amount due with two decimals in bold red, and "应付金额:" `labelGap` points left of that.
struct SubmitBar {
    Ref<UIImageView> bar;
    Ref<TLBButton> button;
    Ref<UILabel> amount;
    Ref<UILabel> caption;
};
SubmitBar submitBarIn(UIView& host, const Decimal& payAmount, const TLBControlAction& action, double labelGap);

}
