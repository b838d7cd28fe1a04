/*
 * Keeps three picture controls for the life of the cell but builds the tag buttons anew for each
 * record. Both are filled from lists inside the record's JSON, read through listOf so that a
 * missing or misshapen list counts as empty. A button carries its entry's list position plus one
 * in its tag, and buttonClicked uses that number to find the entry again in the current record.
 */
#include "src/discovery/TLXFXLiWuTaoCell.h"

#include "src/analytics/tables/TLWebBCLParams1503.h"
#include "src/discovery/DiscoverySupport.h"
#include "src/discovery/TLXFXCtrol.h"
#include "src/discovery/TLXFXRequest.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLXFXLiWuTaoCell)

using namespace DiscoverySupport;

namespace {

constexpr const char* referrer = "惊喜:新发现:频道列表";

// The result is a reference into the caller's data, or to one shared null value whose size is 0,
// so loops over it simply do not run. Nothing is copied: the reference holds just as long as the
// record's data stays alive and unchanged.
const Json& listOf(const Json& data, const char* key)
{
    static const Json none;
    if (!data.is_object())
        return none;
    auto found = data.find(key);
    return found != data.end() && found->is_array() ? *found : none;
}

}

void TLXFXLiWuTaoCell::initWithStyleReuseIdentifierRootVC(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<SBViewController>& rootVC)
{
    TLXFXBaseCell::initWithStyleReuseIdentifierRootVC(style, reuseIdentifier, rootVC);
    createHeader(250, 101, 103);
    // Three squares share the width without gaps: on a 320-wide screen each is about 96.7 points,
    // starting at x = 15, 111.7 and 208.3 and ending at 305.
    double side = (ControlStyle::screenWidth() - 30) / 3;
    // Pointers to the members, so that the loop can store each new control in its own field.
    Ref<TLXFXCtrol>* pictures[] = { &ctrlL, &ctrlC, &ctrlR };
    for (int index = 0; index < 3; ++index) {
        auto picture = std::make_shared<TLXFXCtrol>();
        picture->initImageViewFrame(CGRectMake(15 + index * side, 48, side, side), false);
        picture->addTarget(self<TLXFXBaseCell>(), &TLXFXBaseCell::ctrlClicked, UIControlEvents::TouchUpInside);
        contentView()->addSubview(picture);
        *pictures[index] = picture;
    }
}

void TLXFXLiWuTaoCell::setModel(const Ref<SBModel>& newModel)
{
    auto record = std::dynamic_pointer_cast<TLXFXLiWuTaoModel>(newModel);
    if (!record || record == modelLiWu)
        return;
    modelLiWu = record;
    model = record;
    // The loop walks a copy of the list, since removing a view changes the original. The pictures
    // are given no tag here and keep the default 0, which is outside the range, so they survive.
    for (auto& subview : std::vector(contentView()->subviews())) {
        if (subview->tag >= 1 && subview->tag <= lastTagButtonTag)
            subview->removeFromSuperview();
    }
    fillHeader(record->name, record->inTip, record->url, "礼物淘", "贴心礼物攻略", false);
    auto& goods = listOf(record->data, "goods");
    Ref<TLXFXCtrol> pictures[] = { ctrlL, ctrlC, ctrlR };
    for (size_t index = 0; index < 3; ++index) {
        auto& picture = *pictures[index]->imageV;
        // The old load is cancelled before the image is cleared; otherwise a late picture of the
        // previous record could appear in this one. A slot without goods then stays blank.
        picture.cancelCurrentImageLoad();
        picture.clearImage();
        if (index < goods.size() && goods[index].is_object())
            picture.setImageURL(JsonField::text(goods[index], "skuThumbImgUrl"));
    }

    double width = ControlStyle::screenWidth();
    // On a 320-wide screen the two lines start at about y = 159.7 and 189.7; with buttons 20 high
    // that leaves 10 points between them.
    double lineOneY = (width - 30) / 3 + 48 + 15;
    double lineTwoY = (width - 30) / 3 + 48 + 45;
    double x = 15;
    double y = lineOneY;
    auto font = UIFont::systemFontOfSize(14);
    auto& tags = listOf(record->data, "tags");
    for (size_t index = 0; index < tags.size(); ++index) {
        auto& tag = tags[index];
        if (!tag.is_object())
            continue;
        auto tagName = JsonField::text(tag, "tagName");
        double tagWidth = getFontWidthWithText(tagName, font);
        // A button is its text plus 18 points, followed by a gap of 10. With a width of 320 the
        // limit is 290: texts of 60 give buttons at x = 15, 103 and 191, and the fourth, at 279,
        // would end at 357 and so wraps. Once the second line is full the loop stops, so a shorter
        // tag further on is not tried.
        if (x + tagWidth + 18 >= width - 30) {
            if (y == lineTwoY)
                break;
            // The first line is full: this tag starts the second.
            y = lineTwoY;
            x = 15;
        }
        auto button = TLBButton::getWithFrame(CGRectMake(x, y, tagWidth + 18, 20),
            TLBControlAction { self<TLXFXLiWuTaoCell>(), &TLXFXLiWuTaoCell::buttonClicked });
        button->setTitle(tagName, UIControlState::Normal);
        button->titleLabel()->setFont(font);
        TLBExtension::setCornerRadius(*button, 10, 1, UIColor::whiteColor());
        // The number comes from the unfiltered list, so skipped entries do not shift it: if the
        // first entry is no object, the first button carries 2.
        button->tag = static_cast<long long>(index) + 1;
        contentView()->addSubview(button);
        x += tagWidth + 18 + 10;
    }
}

void TLXFXLiWuTaoCell::buttonClicked(UIControl& sender)
{
    if (!modelLiWu)
        return;
    auto& tags = listOf(modelLiWu->data, "tags");
    long long index = sender.tag - 1;
    // Guards the lookup below: a tag of 0, one past the end of the list, or an entry that is no
    // object opens nothing.
    if (index < 0 || static_cast<size_t>(index) >= tags.size() || !tags[index].is_object())
        return;
    auto& tag = tags[index];
    auto tagName = JsonField::text(tag, "tagName");
    trackTap(modelLiWu->name, tagName);
    openPage(JsonField::text(tag, "url"), tagName, TLWebBCLParams1503::getCuXiaoListBCL(tagName, nullptr, referrer));
}

void TLXFXLiWuTaoCell::ctrlClicked(UIControl& sender)
{
    if (!modelLiWu)
        return;
    auto& goods = listOf(modelLiWu->data, "goods");
    if (&sender == ctrlSbTitle.get()) {
        trackTap(modelLiWu->name, modelLiWu->inTip);
    } else {
        Ref<TLXFXCtrol> pictures[] = { ctrlL, ctrlC, ctrlR };
        for (size_t index = 0; index < 3; ++index) {
            // Pictures are reported by position from 1, and just when that slot has goods. An
            // empty slot reports nothing, yet the block's page still opens below.
            if (&sender == pictures[index].get() && index < goods.size() && goods[index].is_object())
                trackTap(modelLiWu->name, std::to_string(index + 1));
        }
    }
    openPage(modelLiWu->url, modelLiWu->inTip, TLWebBCLParams1503::getCuXiaoListBCL(nullptr, nullptr, referrer));
}
