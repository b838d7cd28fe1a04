/*
 * Chooses, measures and equips the rows of the discovery table, with the record's class deciding
 * both the row class and the height. The factory returns a row that is initialised but not filled,
 * so the caller still has to pass the record to setModel. Block rows build their header once with
 * createHeader and refill it with fillHeader for each record. Taps on the header link reach the
 * virtual ctrlClicked, from which a row can use trackTap and openPage.
 */
#include "src/discovery/TLXFXBaseCell.h"

#include "src/analytics/tables/TLXFXBCL.h"
#include "src/discovery/DiscoverySupport.h"
#include "src/discovery/TLXFXCtrol.h"
#include "src/discovery/TLXFXRequest.h"
#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLXFXBaseCell)

using namespace DiscoverySupport;

namespace {

// The length of "Model" at the end of a record class's name.
constexpr size_t modelSuffixLength = 5;

double screenWidth() { return ControlStyle::screenWidth(); }

}

// A TLXFXChaoDianModel gives the identifier "TLXFXChaoDian" and the class "TLXFXChaoDianCell". The
// name is cut by length alone, so a record class has to end in a five-letter suffix, and its row
// class must be registered under the matching name.
Ref<TLXFXBaseCell> TLXFXBaseCell::creatTableViewCellWithModel(
    const Ref<SBModel>& model, const Ref<SBViewController>& rootVC, UITableView& tableView)
{
    if (!model)
        return nullptr;
    std::string className = model->className();
    // Rules out an empty identifier and keeps the unsigned subtraction below from wrapping around.
    if (className.size() <= modelSuffixLength)
        return nullptr;
    auto identifier = className.substr(0, className.size() - modelSuffixLength);
    // A reused row keeps the screen it was first created with; rootVC is not applied again.
    if (auto reused = std::dynamic_pointer_cast<TLXFXBaseCell>(tableView.dequeueReusableCellWithIdentifier(identifier)))
        return reused;
    auto cell = std::dynamic_pointer_cast<TLXFXBaseCell>(ClassRegistry::shared().create(identifier + "Cell"));
    if (cell)
        cell->initWithStyleReuseIdentifierRootVC(UITableViewCellStyle::Default, identifier, rootVC);
    return cell;
}

double TLXFXBaseCell::getFontWidthWithText(const std::string& text, const Ref<UIFont>& font)
{
    return TLBUITools::getTextFrameWithText(text, font, CGSizeMake(10000, 20), NSLineBreakMode::ByWordWrapping).width;
}

// Simulates laying the tags out from x = 15. On a 320-point screen the limit is 290: with texts 50
// wide, three tags end at 83, 161 and 239, and the fourth would end at 317, so the answer is true.
bool TLXFXBaseCell::tagsNeedSecondLine(const Json& tags)
{
    if (!tags.is_array())
        return false;
    double width = screenWidth();
    double x = 15;
    auto font = UIFont::systemFontOfSize(14);
    for (auto& tag : tags) {
        // A skipped element takes up no width.
        if (!tag.is_object())
            continue;
        double tagWidth = getFontWidthWithText(JsonField::text(tag, "tagName"), font);
        if (x + tagWidth + 18 >= width - 30)
            return true;
        x += tagWidth + 18 + 10;
    }
    return false;
}

// The fixed parts repeat measures of the rows, such as the 48-point header, so a change to a row's
// layout has to be made here too. At a width of 320 the quick-entry row is 87 points high with up
// to four entries and 107 with more.
double TLXFXBaseCell::getCellHeightWithSBModel(const Ref<SBModel>& model)
{
    double width = screenWidth();
    if (auto quick = std::dynamic_pointer_cast<TLXFXRuKouModel>(model))
        return width * 50 / 320 + 25 + (quick->fastIns.size() > 4 ? 32 : 12);
    if (auto gifts = std::dynamic_pointer_cast<TLXFXLiWuTaoModel>(model)) {
        // Checking contains first matters, as operator[] on a non-const object would insert a null
        // "tags" into the record. Without tags the row gets the one-line height.
        Json tags = gifts->data.is_object() && gifts->data.contains("tags") ? gifts->data["tags"] : Json();
        return (width - 30) / 3 + 48 + (tagsNeedSecondLine(tags) ? 80 : 50);
    }
    if (std::dynamic_pointer_cast<TLXFXShouFaModel>(model))
        return width / 320 * 234 + 48 + 13.5;
    if (auto discovery = std::dynamic_pointer_cast<TLXFXFaXianXingModel>(model)) {
        auto text = JsonField::text(discovery->data, "skuShortDesc");
        double textHeight = TLBUITools::getTextFrameWithText(
            text, UIFont::systemFontOfSize(12), CGSizeMake(width - 30, 10000), NSLineBreakMode::ByWordWrapping)
                                .height;
        return textHeight + (width - 30) * 17 / 31 + 48 + 60;
    }
    if (std::dynamic_pointer_cast<TLXFXChaoDianModel>(model))
        return width * 205 / 320;
    return 0;
}

void TLXFXBaseCell::initWithStyleReuseIdentifierRootVC(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<SBViewController>& rootVC)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::whiteColor());
    _vcRoot = rootVC;
    setIsShowDivider(false);
}

// The base just stores the record; drawing it, and skipping one already shown, is up to the
// override.
void TLXFXBaseCell::setModel(const Ref<SBModel>& newModel) { model = newModel; }

// Has to run before fillHeader, which uses both views unchecked. At a width of 320 the title spans
// 15 to 160 and the link 160 to 305.
void TLXFXBaseCell::createHeader(int red, int green, int blue)
{
    double width = screenWidth();
    contentView()->setBackgroundColor(ControlStyle::rgbColor(red, green, blue));
    labTitle = TLBLabel::getWithFrame(CGRectMake(15, 0, (width - 30) / 2, 48));
    labTitle->setTextColor(UIColor::whiteColor());
    labTitle->setFont(UIFont::fontWithName("Helvetica-Bold", 20));
    labTitle->setTextAlignment(NSTextAlignment::Left);
    contentView()->addSubview(labTitle);
    ctrlSbTitle = std::make_shared<TLXFXCtrol>();
    ctrlSbTitle->initTltleAndJianTouWithFrame(CGRectMake((width - 30) / 2 + 15, 0, (width - 30) / 2, 48), "");
    ctrlSbTitle->addTarget(self<TLXFXBaseCell>(), &TLXFXBaseCell::ctrlClicked, UIControlEvents::TouchUpInside);
    contentView()->addSubview(ctrlSbTitle);
}

// Writes the title, link text and visibility every time, so a reused row keeps nothing of its
// previous record's header.
void TLXFXBaseCell::fillHeader(const std::string& name, const std::string& inTip, const std::string& url,
    const std::string& defaultTitle, const std::string& defaultLink, bool linkAlwaysShown)
{
    labTitle->setText(name.empty() ? defaultTitle : name);
    ctrlSbTitle->lableText->setText(inTip.empty() ? defaultLink : inTip);
    ctrlSbTitle->setHidden(!linkAlwaysShown && url.empty());
}

void TLXFXBaseCell::trackTap(const std::string& blockName, const std::string& position)
{
    TLXFXBCL::xinFaXianActionBCL(blockName, position);
}

void TLXFXBaseCell::openPage(const std::string& url, const std::string& title, const Json& pageView)
{
    // Holds the screen strongly until the call ends; if it is already gone, nothing opens.
    auto root = vcRoot();
    if (url.empty() || !root)
        return;
    auto link = std::make_shared<TLFSchemeModel>();
    link->strURL = url;
    link->strTitle = title;
    link->dicWebBCL = pageView;
    std::make_shared<TLFSchemeVC>()->initSchemeVC(root, link, nullptr);
}
