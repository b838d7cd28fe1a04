/*
 * Creates the address card's subviews once, with empty frames, then fills and places them each
 * time a record is handed over. Positions run downwards: the name row fixes the address, the
 * address fixes the separator, and the separator fixes the buttons. The card height is worked out
 * apart from this, from the same sample text and the same gaps, so the table can ask for it
 * without a cell. The three buttons share one handler, which passes the button and the card's
 * section to a weakly held delegate.
 */
#include "src/checkout/consignee/TLFShouHuoDiZhiCell.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/consignee/ConsigneeSupport.h"
#include "src/checkout/consignee/TLMMTShouHuoDiZhiListModel.h"
#include "src/foundation/PersonalNumberMask.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLFShouHuoDiZhiCell)

namespace {

Ref<UIColor> cardGrey(double level) { return UIColor::colorWithRed(level / 255, level / 255, level / 255, 1); }

// "测试" in the system font of that size within the box, wrapped at words.
CGSize cardSampleSize(double fontSize, CGSize box)
{
    return TextMetrics::sizeWithFont("测试", UIFont::systemFontOfSize(fontSize), box, NSLineBreakMode::ByWordWrapping);
}

}

double TLFShouHuoDiZhiCell::getShouHuoDiZhiHeight()
{
    // Mirrors the vertical layout of setModel, so a gap changed there must change here too. The 35
    // covers the separator (1), the gap to the buttons (8), the buttons (19) and 7 below them.
    // With samples of 18 and 16 the card is 18 + 15 + 11 + 32 + 14 + 35 = 125 high.
    double h15 = cardSampleSize(15, { 100, 1000 }).height;
    double h13 = cardSampleSize(13, { 100, 1000 }).height;
    return h15 + 15 + 11 + 2 * h13 + 14 + 35;
}

void TLFShouHuoDiZhiCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    style = 1;
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto content = contentView();
    labName = TLBLabel::getWithFrame(CGRect {}, "", cardGrey(51), UIFont::systemFontOfSize(15));
    labTel = TLBLabel::getWithFrame(CGRect {}, "", cardGrey(51), UIFont::systemFontOfSize(15));
    labAddress = TLBLabel::getWithFrame(CGRect {}, "", cardGrey(136), UIFont::systemFontOfSize(13));
    // Goes with the two line heights reserved for the address in setModel and in
    // getShouHuoDiZhiHeight; all three have to agree.
    labAddress->numberOfLines = 2;
    imgvShuXian = std::make_shared<UIImageView>();
    imgvShuXian->initWithFrame(CGRect {});
    imgvShuXian->setImage(UIImage::imageNamed("line"));
    imgvLine = std::make_shared<UIImageView>();
    imgvLine->initWithFrame(CGRect {});
    imgvLine->setImage(UIImage::imageNamed("line_shu"));
    auto makeButton = [&](long tag, const std::string& title, const std::string& image) {
        auto button = TLBButton::getWithFrame(CGRect {});
        button->tag = tag;
        button->setTitle(title, UIControlState::Normal);
        button->setTitleColor(cardGrey(153), UIControlState::Normal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(13));
        button->setImage(UIImage::imageNamed(image), UIControlState::Normal);
        button->addTarget(
            self<TLFShouHuoDiZhiCell>(), &TLFShouHuoDiZhiCell::buttonTapped, UIControlEvents::TouchUpInside);
        return button;
    };
    btnMoRen = makeButton(defaultTag, "默认地址", "icon_duigou0101");
    btnMoRen->setImage(UIImage::imageNamed("select_red"), UIControlState::Selected);
    btnMoRen->imageView()->contentMode = UIViewContentMode::ScaleAspectFit;
    btnEdit = makeButton(editTag, "编辑", "Address_bianji");
    btnDelete = makeButton(deleteTag, "删除", "Address_shanchu");
    for (auto& view : std::initializer_list<Ref<UIView>> {
             labName, labTel, labAddress, imgvShuXian, btnMoRen, btnEdit, imgvLine, btnDelete })
        content->addSubview(view);
    viewLeftStrip = std::make_shared<UIView>();
    // Sized once and not touched by setModel, which works because the card height does not depend
    // on the record.
    viewLeftStrip->initWithFrame(CGRect { 0, 0, 10, getShouHuoDiZhiHeight() });
    viewLeftStrip->setBackgroundColor(cardGrey(239));
    content->addSubview(viewLeftStrip);
}

void TLFShouHuoDiZhiCell::buttonTapped(UIControl& sender)
{
    // The lock keeps the delegate alive during the call; once the delegate is gone, a tap does
    // nothing.
    auto delegate = delegateShou.lock();
    if (!delegate)
        return;
    delegate->tldOpShouHuoDiZhiDelegate(sender.self<UIButton>(), indexPath() ? indexPath()->section() : 0);
}

void TLFShouHuoDiZhiCell::setModel(const Ref<TLMMTShouHuoDiZhiListModel>& model)
{
    // A null record is stored as well, but the texts and frames then stay as they are.
    _model = model;
    if (!model)
        return;
    double width = consigneeScreenWidth();
    labName->setText(model->name);
    labTel->setText(PersonalNumberMask::phone(!model->mobile.empty() ? model->mobile : model->phone));
    auto town = TLAddressModel::shownTownName(model->townId, model->townName);
    labAddress->setText(model->provinceName + model->cityName + model->districtName + town + model->address);

    auto nameSize = TextMetrics::sizeWithFont(
        model->name, labName->font(), CGSize { width / 2, 19.5 }, NSLineBreakMode::ByWordWrapping);
    // With an empty name this frame stands: no width but a height of 20, so the telephone starts
    // at 20 + 0 + 15 = 35 and the address at 15 + 20 + 11 = 46.
    CGRect nameFrame { 20, 15, 0, 20 };
    if (!model->name.empty())
        nameFrame.size = CGSize { std::min(nameSize.width, width / 2), nameSize.height };
    labName->setFrame(nameFrame);
    labTel->setFrame(CGRect { nameFrame.origin.x + nameFrame.size.width + 15, 15, width / 2 - 30, nameSize.height });
    // One sample serves twice: its height gives the address lines, and its width the edit and
    // delete buttons, whose titles also have two characters.
    auto sample = cardSampleSize(13, { width - 40, 169 });
    labAddress->setFrame(CGRect { 20, nameFrame.origin.y + nameFrame.size.height + 11, width - 40, 2 * sample.height });
    double addressBottom = labAddress->frame().origin.y + labAddress->frame().size.height;
    imgvShuXian->setFrame(CGRect { 10, addressBottom + 14, width - 20, 1 });
    double separatorBottom = addressBottom + 15;
    btnMoRen->setFrame(CGRect { 10, separatorBottom + 8, 90, 19 });
    btnMoRen->setTitleEdgeInsets(UIEdgeInsets { 0, 10, 0, 0 });
    // For a sample 26 wide the button is 53. On a width of 320, edit then spans 184 to 237, the
    // divider stands at 242 and delete spans 247 to 300.
    double buttonWidth = std::floor(sample.width + 27);
    btnEdit->setFrame(CGRect { width - 2 * buttonWidth - 30, separatorBottom + 8, buttonWidth, 19 });
    btnEdit->setTitleEdgeInsets(UIEdgeInsets { 0, 5, 0, 0 });
    imgvLine->setFrame(CGRect { btnEdit->frame().origin.x + buttonWidth + 5, separatorBottom + 10, 1, 16 });
    btnDelete->setFrame(CGRect { width - buttonWidth - 20, separatorBottom + 8, buttonWidth, 19 });
    btnDelete->setTitleEdgeInsets(UIEdgeInsets { 0, 5, 0, 0 });
    // The flag is text, and only "true" counts. It is set on every fill, so a reused card also
    // loses the mark of its former record.
    btnMoRen->setSelected(model->isDefault == "true");
}
