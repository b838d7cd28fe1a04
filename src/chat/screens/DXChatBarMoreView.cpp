/*
 * Lays out a grid of picture buttons with captions and passes their taps to the delegate.
 * initWithFrame copies the fixed table into aryItems, less the entry a supplier's chat does not
 * offer, and builds one button and label from each copied item. A tap carries its action name to
 * runAction, which calls the public method of that name, and that method calls its counterpart on
 * the delegate.
 */
#include "src/chat/screens/DXChatBarMoreView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

namespace {

struct MoreViewItem {
    const char* title;
    const char* imageNormal;
    const char* imageH;
    const char* selAction;
};

// Table order is display order, filled row by row. The last string of each entry must match a name
// tested in runAction, or the button does nothing when tapped.
constexpr MoreViewItem moreViewMoreItems[] = {
    { "图片", "ZXKF_tupian", "ZXKF_tupian_press", "photoAction" },
    { "拍照", "ZXKF_paizhao", "ZXKF_paizhao_press", "takePicAction" },
    { "我的订单", "ZXKF_wodedingdan", "ZXKF_wodedingdan_press", "btnMyOrderAction" },
    { "最近浏览", "ZXKF_zuijinliulan", "ZXKF_zuijinliulan_press", "btnBrowseAction" },
    { "常见问题", "ZXKF_commonQuestions", "ZXKF_commonQuestions_press", "btnCommonQuestionsAction" },
    { "满意度", "ZXKF_manyidu", "ZXKF_manyidu_press", "btnCommentAction" },
};

constexpr unsigned long long moreViewSupplierKind = 1;

}

TULO_REGISTER_CLASS(DXChatBarMoreView)

void DXChatBarMoreView::initWithFrame(const CGRect& frame, long, unsigned long long goodsType)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
    double screenWidth = UIScreen::mainScreen()->bounds().size.width;
    double width = frame.size.width;
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRectMake(0, 0, screenWidth, 1));
    line->setBackgroundColor(UIColor::colorWithRed(230 / 255.0, 230 / 255.0, 230 / 255.0, 1));
    addSubview(line);

    aryItems = Json::array();
    for (const auto& item : moreViewMoreItems) {
        // Compared as std::string because selAction is a plain pointer, and == on pointers would
        // compare addresses.
        if (goodsType == moreViewSupplierKind && std::string(item.selAction) == "btnMyOrderAction")
            continue;
        aryItems.push_back({ { "title", item.title }, { "imageNormal", item.imageNormal }, { "imageH", item.imageH },
            { "selAction", item.selAction } });
    }
    // Four buttons of 60 points leave five equal gaps, outer margins included: at width 375 the
    // gap is (375 - 240) / 5 = 27, which puts the columns at x 27, 114, 201 and 288.
    double gap = (width - 240) / 5;
    // Positions follow the index in aryItems, not in the table, so the skipped item leaves no
    // hole: a supplier's five items fill the first row and put "满意度" alone on the second.
    for (size_t index = 0; index < aryItems.size(); ++index) {
        const auto& item = aryItems[index];
        long column = static_cast<long>(index % 4);
        double x = column * 60 + gap * (column + 1);
        double y = index < 4 ? 15 : 110;
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(CGRectMake(x, y, 60, 60));
        button->setImage(UIImage::imageNamed(item.value("imageNormal", "")), UIControlState::Normal);
        button->setImage(UIImage::imageNamed(item.value("imageH", "")), UIControlState::Highlighted);
        button->accessibilityLabel = item.value("title", "");
        std::string action = item.value("selAction", "");
        // The button stores this handler and the view holds the button, so a strong capture would
        // keep the view alive through its own subview.
        WeakRef<DXChatBarMoreView> weakSelf = self<DXChatBarMoreView>();
        button->addTarget(
            self(),
            [weakSelf, action](UIControl&) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->runAction(action);
            },
            UIControlEvents::TouchUpInside);
        addSubview(button);

        auto title = std::make_shared<UILabel>();
        title->initWithFrame(CGRectMake(0, 0, screenWidth / 4, 20));
        title->setFont(UIFont::systemFontOfSize(12));
        title->setTextColor(UIColor::colorWithRed(153 / 255.0, 153 / 255.0, 153 / 255.0, 1));
        title->setTextAlignment(NSTextAlignment::Center);
        title->setText(item.value("title", ""));
        // Centred under the button with 10 points between: the label spans y + 70 to y + 90. In
        // the second row that ends at 110 + 90 = 200, the panel height set below.
        title->setCenter(CGPointMake(x + 30, y + 60 + 10 + 10));
        addSubview(title);
    }
    // The height is fixed whatever frame was passed in, so callers must read it back from frame()
    // to learn the room the panel needs.
    auto panel = this->frame();
    panel.size.height = 200;
    setFrame(panel);
}

void DXChatBarMoreView::runAction(const std::string& name)
{
    if (name == "photoAction")
        photoAction();
    else if (name == "takePicAction")
        takePicAction();
    else if (name == "btnMyOrderAction")
        btnMyOrderAction();
    else if (name == "btnBrowseAction")
        btnBrowseAction();
    else if (name == "btnCommonQuestionsAction")
        btnCommonQuestionsAction();
    else if (name == "btnCommentAction")
        btnCommentAction();
}

// Defines one action method. The view holds itself for the length of the call, since the delegate
// may drop the panel while answering; with the delegate gone, the tap is ignored.
#define DX_MORE_ACTION(action, method)                                                                                 \
    void DXChatBarMoreView::action()                                                                                   \
    {                                                                                                                  \
        auto protectedSelf = self<DXChatBarMoreView>();                                                                \
        if (auto target = delegate.lock())                                                                             \
            target->method(*this);                                                                                     \
    }

DX_MORE_ACTION(photoAction, moreViewPhotoAction)
DX_MORE_ACTION(takePicAction, moreViewTakePicAction)
DX_MORE_ACTION(btnMyOrderAction, moreViewMyOrderAction)
DX_MORE_ACTION(btnBrowseAction, moreViewBrowseAction)
DX_MORE_ACTION(btnCommonQuestionsAction, moreViewCommonQuestionsAction)
DX_MORE_ACTION(btnCommentAction, moreViewCommentAction)
