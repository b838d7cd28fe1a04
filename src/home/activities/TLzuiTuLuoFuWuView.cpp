/*
 * Builds three tappable columns once and refills them from a JSON array. The array is kept in
 * dataArray because a tap needs it later: each button carries its column number as tag, and
 * ButtonPressed uses that number to find the entry and push its explanation. Column order
 * therefore has to agree between the layout, setData and the tags. The cell wraps the view and
 * passes the entries on.
 */
#include "src/home/activities/TLzuiTuLuoFuWuView.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/home/activities/TLzuiTuLuoExplainVC.h"
#include "src/home/activities/ZuiTuLuoRowParts.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLzuiTuLuoFuWuView)
TULO_REGISTER_CLASS(TLzuiTuLuoFuWuCell)

namespace {

// Creates the label and adds it to the host; the caller stores the returned reference for later
// texts. Text wider than the frame is shrunk to fit.
Ref<UILabel> makeColumnLabel(UIView& host, const CGRect& frame, double fontSize, const Ref<UIColor>& colour)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setFont(UIFont::systemFontOfSize(fontSize));
    label->setTextColor(colour);
    label->adjustsFontSizeToFitWidth = true;
    host.addSubview(label);
    return label;
}

}

void TLzuiTuLuoFuWuView::initWithFrame(const CGRect& frame)
{
    // Only the origin of the given frame counts; width and height are replaced.
    double width = ControlStyle::screenWidth();
    UIView::initWithFrame(CGRectMake(frame.origin.x, frame.origin.y, width, 51));
    setBackgroundColor(UIColor::whiteColor());
    double thickness = TLBUITools::scaleAdaptWidth(1);
    addSubview(ZuiTuLuoRowParts::makeHairline(CGRectMake(0, 51 - thickness, width, thickness)));
    // A label starts 21 to the right of its icon and ends 2 before the next icon. On a 320 wide
    // screen a column is about 100.7 and a label about 77.7, so the first label ends at 107.7 and
    // the second icon starts at 109.7.
    double column = (width - 18) / 3;
    double labelWidth = (width - 87) / 3;
    // The arrays hold the addresses of the fields, so that the loop below can assign them.
    Ref<UILabel>* titles[] = { &biaoGanZhuLabel, &FuWuZhuLabel, &baoZhangZhuLabel };
    Ref<UILabel>* texts[] = { &biaoGanFuLabel, &FuWuFuLabel, &baoZhangFuLabel };
    // The icon fields don't follow the label names: the second column uses biaoGanFuImageView and
    // the third FuWuZhuImageView. The list in setData must keep this same order.
    Ref<TLBImageView>* icons[] = { &biaoGanZhuImageView, &biaoGanFuImageView, &FuWuZhuImageView };
    const char* iconNames[] = { "zuiTuLuo_fuwu01", "zuiTuLuo_fuwu02", "zuiTuLuo_fuwu03" };
    for (int index = 0; index < 3; ++index) {
        double x = index * column;
        auto picture = UIImage::imageNamed(iconNames[index]);
        // A picture that can't be found still gets a 16 by 16 place, which setData can fill from a
        // URL.
        auto size = picture ? picture->size() : CGSizeMake(16, 16);
        *icons[index] = TLBImageView::getWithFrame(CGRectMake(9 + x, 11, size.width, size.height), picture);
        addSubview(*icons[index]);
        *titles[index]
            = makeColumnLabel(*this, CGRectMake(30 + x, 11, labelWidth, 15), 13, ControlStyle::rgbColor(51, 51, 51));
        *texts[index] = makeColumnLabel(
            *this, CGRectMake(30 + x, 26, labelWidth, 15), 12, TLBExtension::tlColorWithHexString("c4c4c4"));
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(CGRectMake(9 + x, 0, column, 51));
        button->tag = index;
        button->addTarget(
            self<TLzuiTuLuoFuWuView>(), &TLzuiTuLuoFuWuView::ButtonPressed, UIControlEvents::TouchUpInside);
        // The button is added after the icon and labels, so it lies over them and receives the
        // taps of the whole column.
        addSubview(button);
    }
}

void TLzuiTuLuoFuWuView::setData(const Json& entries)
{
    // Anything but an array is stored as an empty one, after which a tap finds no entry and does
    // nothing.
    dataArray = entries.is_array() ? entries : Json::array();
    Ref<UILabel> titles[] = { biaoGanZhuLabel, FuWuZhuLabel, baoZhangZhuLabel };
    Ref<UILabel> texts[] = { biaoGanFuLabel, FuWuFuLabel, baoZhangFuLabel };
    Ref<TLBImageView> icons[] = { biaoGanZhuImageView, biaoGanFuImageView, FuWuZhuImageView };
    for (size_t index = 0; index < 3 && index < dataArray.size(); ++index) {
        auto& entry = dataArray[index];
        auto name = JsonField::textOrNumber(entry, "directionName");
        auto content = JsonField::textOrNumber(entry, "directionContent");
        // Titles keep at most 6 UTF-16 units and texts at most 8, so a title of 9 loses its last
        // 3.
        titles[index]->setText(ZuiTuLuoRowParts::cutTo(name, 6));
        texts[index]->setText(ZuiTuLuoRowParts::cutTo(content, 8));
        // The icon goes away only when neither the name nor the content has a value; one of them
        // is enough to keep it.
        bool hasText = !JumpSupport::valueFor(entry, "directionContent").is_null()
            || !JumpSupport::valueFor(entry, "directionName").is_null();
        icons[index]->setHidden(!hasText);
        if (hasText) {
            if (auto url = JumpSupport::nonEmptyText(entry, "directionImgUrl"))
                icons[index]->setImageURL(*url);
        }
    }
}

void TLzuiTuLuoFuWuView::ButtonPressed(UIControl& sender)
{
    auto index = static_cast<size_t>(sender.tag);
    // With two entries, a tap on the third column has index 2, which is not below the size, and
    // ends here.
    if (sender.tag < 0 || index >= dataArray.size())
        return;
    auto& entry = dataArray[index];
    auto description = JumpSupport::nonEmptyText(entry, "directionDesc");
    if (!description)
        return;
    // A view has no navigation of its own, so the screen showing it is looked up. Without a screen
    // or navigation controller the tap is ignored.
    auto screen = TLBUITools::getCurVCWithView(self<UIView>());
    auto navigation = screen ? screen->navigationController() : nullptr;
    if (!navigation)
        return;
    auto explanation = std::make_shared<TLzuiTuLuoExplainVC>();
    explanation->titleString = ZuiTuLuoRowParts::cutTo(JsonField::textOrNumber(entry, "directionName"), 6);
    // Both strings must be set before the push, since the pushed screen reads them when its view
    // loads.
    explanation->textString = *description;
    navigation->pushViewController(explanation, true);
}

void TLzuiTuLuoFuWuCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::whiteColor());
    fuWuView = std::make_shared<TLzuiTuLuoFuWuView>();
    // The 320 has no effect, as the view takes the screen width itself.
    fuWuView->initWithFrame(CGRectMake(0, 0, 320, 51));
    contentView()->addSubview(fuWuView);
}

void TLzuiTuLuoFuWuCell::setDataWithArray(const Json& entries) { fuWuView->setData(entries); }
