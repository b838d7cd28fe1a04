/*
 * Builds the account header once, then refills and animates it. Initialisation fixes the bubbles'
 * home points and the avatar's point, lays the views out from them and asks TLFProfileTool for the
 * paths between them. refreshData fills texts and pictures, while refreshTagAndStartAnimation
 * captions the bubbles and starts either the fly-out or the drift. During a pull, drawRect places
 * the bubbles and corner buttons from fltOffsetY. The flags isClose, isAnimationAppearEnd and
 * _isScrolling, with the end count, decide which of these motions may run, so the order in which
 * they change matters.
 */
#include "src/account/centre/TLFShouYeHeaderCell.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/centre/AccountCentreLayout.h"
#include "src/analytics/gateway/TLAppCount.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/foundation/TLSqlite.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/CGPath.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLFShouYeHeaderCell, TULO_PROPERTY(fltOffsetY), TULO_PROPERTY(isAnimationAppearEnd),
    TULO_PROPERTY(isClose), TULO_PROPERTY(intAppearAnimationEndCount))

using namespace AccountCentreLayout;

namespace {

constexpr long long headerFirstStripTag = 1507311542;
constexpr long long headerLevelTag = 1507311548;
constexpr long long headerMessageTag = 1507311549;
constexpr long long headerSettingTag = 1507311550;
constexpr const char* headerAnimationKey = "animationKey";
constexpr const char* headerGroupKey = "groupAnimation";
constexpr double headerButtonSide = 40;
constexpr double headerButtonCentreY = 40;
// 156 plus the height of 50 is 206, so the strip ends exactly at the row's lower edge (rowHeight).
constexpr double headerStripTop = 156;
constexpr double headerStripHeight = 50;
// A favourite count from this on is shown as "999+".
constexpr long long headerCountLimit = 1000;

Json headerPoint(CGPoint point) { return Json::array({ point.x, point.y }); }

// Asks TLFProfileTool by name for the path and reads the reply as a list of [x, y] pairs. Elements
// of another shape are skipped, and a reply that is no list gives an empty path, which moveLabel
// and moveMessage take as nothing to move.
std::vector<CGPoint> headerPathPoints(CGPoint home, CGPoint profile)
{
    auto reply = ClassRegistry::shared().perform("TLFProfileTool",
        "computePathFromLabPoint:toProfilePoint:", { Value(headerPoint(home)), Value(headerPoint(profile)) });
    std::vector<CGPoint> points;
    auto* list = reply.json();
    if (!list || !list->is_array())
        return points;
    for (auto& element : *list) {
        if (element.is_array() && element.size() == 2 && element[0].is_number() && element[1].is_number())
            points.push_back(CGPointMake(element[0].get<double>(), element[1].get<double>()));
    }
    return points;
}

std::string headerCountText(const std::string& count)
{
    // A count that did not come reads as unknown, never as no favourites.
    if (count.empty())
        return std::string(TLBMoneyCompute::unknownFigure);
    long long value = countOf(count);
    return value >= headerCountLimit ? "999+" : std::to_string(value);
}

std::string headerTagName(const Ref<NSObject>& tag)
{
    if (!tag)
        return {};
    auto name = tag->valueForKey("tagName");
    auto* text = name.json();
    return text && text->is_string() ? text->get<std::string>() : std::string();
}

Ref<UIButton> headerButton(const CGRect& frame, long long tag, const std::string& image)
{
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->setFrame(frame);
    button->tag = tag;
    if (!image.empty())
        button->setImage(UIImage::imageNamed(image), UIControlState::Normal);
    return button;
}

}

// The order matters: initVariable sets the points that the later steps read, initViews creates the
// container the bubbles go into, and hideTagLabel needs the bubbles to exist. The bubbles end up
// hidden on the avatar until resetAllLabel shows them.
void TLFShouYeHeaderCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    isFirstCellFltX0 = false;
    initVariable();
    initViews();
    initTagView();
    hideTagLabel();
}

void TLFShouYeHeaderCell::initVariable()
{
    double width = screenWidth();
    double nameHeight = TextMetrics::sizeWithFont(
        "名称", UIFont::systemFontOfSize(13), CGSizeMake(width, 16.9), NSLineBreakMode::ByWordWrapping)
                            .height;
    // Measures upwards from the row's lower edge to the avatar's centre: with a name 15.5 points
    // high, ceil(136.5) is 137 and the centre lies at 206 - 137 = 69. The height comes from a
    // sample text, since the real name is not known yet.
    float below = std::ceil(float(nameHeight + 34 + 10 + 27 + 50));
    pointOfProfile = CGPointMake(width / 2, float(rowHeight) - below);
    pointOfLab1 = CGPointMake(84, 56);
    pointOfLab2 = CGPointMake(width - 83, 58);
    pointOfLab3 = CGPointMake(width - 63, 117);
    pointOfLab4 = CGPointMake(62, 118);
}

void TLFShouYeHeaderCell::initViews()
{
    double width = screenWidth();
    auto background = std::make_shared<UIImageView>();
    background->initWithFrame(CGRectMake(0, 0, width, cellHeight));
    background->setBackgroundColor(rgb(249, 71, 72));
    background->setImage(UIImage::imageNamed("shopCircle_Header"));
    background->contentMode = UIViewContentMode::Center;
    contentView()->addSubview(background);

    viewTag = std::make_shared<UIView>();
    viewTag->initWithFrame(CGRectMake(0, hiddenTop, width, rowHeight));
    viewTag->setBackgroundColor(UIColor::clearColor());
    viewTag->tag = containerTag;
    // One recogniser on the container serves both the bubbles and the space around them;
    // gestapTouchTag finds out which was meant, since the bubbles themselves take no touches.
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLFShouYeHeaderCell>(), &TLFShouYeHeaderCell::gestapTouchTag);
    viewTag->addGestureRecognizer(tap);
    contentView()->addSubview(viewTag);

    auto action = [this](UIButton& button) {
        button.addTarget(self<TLFShouYeHeaderCell>(), &TLFShouYeHeaderCell::btnClick, UIControlEvents::TouchUpInside);
    };
    btnMessage = headerButton(
        CGRectMake(width - 5 - headerButtonSide, 5, headerButtonSide, headerButtonSide), headerMessageTag, "xiaoxi");
    btnMessage->accessibilityLabel = "消息";
    action(*btnMessage);
    viewTag->addSubview(btnMessage);
    imgvMessage = std::make_shared<UIImageView>();
    imgvMessage->initWithFrame(CGRectMake(24, 7, 9, 9));
    imgvMessage->setImage(UIImage::imageNamed("diandian"));
    imgvMessage->setHidden(true);
    btnMessage->addSubview(imgvMessage);
    btnSetting = headerButton(CGRectMake(5, 5, headerButtonSide, headerButtonSide), headerSettingTag, "MT_shezhi");
    btnSetting->accessibilityLabel = "设置";
    action(*btnSetting);
    viewTag->addSubview(btnSetting);

    double nameHeight = TextMetrics::sizeWithFont(
        "名称", UIFont::systemFontOfSize(13), CGSizeMake(width, 16.9), NSLineBreakMode::ByWordWrapping)
                            .height;
    double centreX = std::ceil(width / 2);
    auto ring = std::make_shared<UIView>();
    ring->initWithFrame(CGRectMake(centreX - 29.5, pointOfProfile.y - 29.5, 59, 59));
    ring->layer()->borderWidth = 1;
    ring->layer()->borderColor = rgb(255, 81, 81);
    ring->layer()->cornerRadius = 29;
    ring->userInteractionEnabled = false;
    viewTag->addSubview(ring);
    imgvPhoto = TLBImageView::getWithFrame(CGRectMake(centreX - 27.5, pointOfProfile.y - 27.5, 55, 55));
    imgvPhoto->setImage(UIImage::imageNamed("MT_touxiang"));
    imgvPhoto->layer()->borderWidth = 1;
    imgvPhoto->layer()->borderColor = UIColor::whiteColor();
    imgvPhoto->layer()->cornerRadius = 27;
    imgvPhoto->setClipsToBounds(true);
    imgvPhoto->userInteractionEnabled = false;
    viewTag->addSubview(imgvPhoto);

    double nameY = pointOfProfile.y + 37;
    labName = label(CGRectMake(0, nameY, width, nameHeight), "", UIColor::whiteColor(), UIFont::systemFontOfSize(13),
        NSTextAlignment::Center);
    viewTag->addSubview(labName);

    auto badge = std::make_shared<UIView>();
    badge->initWithFrame(CGRectMake((width - 60) / 2, nameY + nameHeight + 6, 60, 17));
    badge->setBackgroundColor(UIColor::colorWithWhite(0, 0.1));
    badge->layer()->cornerRadius = 8;
    badge->userInteractionEnabled = false;
    viewTag->addSubview(badge);
    imgvLevel = TLBImageView::getWithFrame(CGRectMake(1, 1, 15, 15));
    badge->addSubview(imgvLevel);
    labLevel = label(CGRectMake(17, 0, 60 - 17, 17), "", UIColor::whiteColor(), UIFont::systemFontOfSize(10),
        NSTextAlignment::Center);
    badge->addSubview(labLevel);
    // The badge takes no touches itself; this clear button over it is 5 points larger on each
    // side, so the 60 by 17 badge answers within 70 by 27.
    auto levelButton = headerButton(CGRectInset(badge->frame(), -5, -5), headerLevelTag, "");
    action(*levelButton);
    viewTag->addSubview(levelButton);

    auto strip = std::make_shared<UIView>();
    strip->initWithFrame(CGRectMake(0, headerStripTop, width, headerStripHeight));
    strip->setBackgroundColor(UIColor::colorWithWhite(0, 0.2));
    strip->userInteractionEnabled = false;
    viewTag->addSubview(strip);
    const char* titles[] = { "商品收藏", "店铺收藏", "我的足迹", "身边途洛" };
    const char* icons[] = { "", "", "zhuji", "tulo" };
    auto titleFont = UIFont::systemFontOfSize(12);
    double titleHeight = TextMetrics::sizeWithFont("商品收藏", titleFont).height;
    // Splits the free height into equal gaps above, between and below: a title 14 points high
    // leaves 50 - 14 - 18 = 18, so the gap is 6, the count or icon starts at 6 and the title at
    // 30.
    double gap = std::ceil((headerStripHeight - titleHeight - 18) / 3);
    double columnWidth = width / 4;
    for (int column = 0; column < 4; ++column) {
        auto button = headerButton(CGRectMake(column * columnWidth, headerStripTop, columnWidth, headerStripHeight),
            headerFirstStripTag + column, "");
        action(*button);
        viewTag->addSubview(button);
        if (column < 2) {
            auto count = label(CGRectMake(0, gap, columnWidth, 18), "0", UIColor::whiteColor(),
                UIFont::systemFontOfSize(18), NSTextAlignment::Center);
            button->addSubview(count);
            (column == 0 ? labShangPinNum : labDianPuNum) = count;
        } else {
            auto icon = std::make_shared<UIImageView>();
            icon->initWithFrame(CGRectMake((columnWidth - 18) / 2, gap, 18, 18));
            icon->setImage(UIImage::imageNamed(icons[column]));
            button->addSubview(icon);
        }
        auto title = label(CGRectMake(0, 2 * gap + 18, columnWidth, titleHeight), titles[column],
            UIColor::colorWithWhite(1, 0.9), titleFont, NSTextAlignment::Center);
        button->addSubview(title);
    }
}

void TLFShouYeHeaderCell::initTagView()
{
    auto homesNow = homes();
    // The slots follow the order of homes() and bubbles(). Label, home point, view tag and
    // interest tag must stay in step, because animationDidStop and gestapTouchTag go from one to
    // the other by index alone.
    Ref<UILabel>* slots[] = { &labTag1, &labTag2, &labTag3, &labTag4 };
    for (int index = 0; index < 4; ++index) {
        auto bubble = std::make_shared<UILabel>();
        bubble->initWithFrame(CGRectMake(0, 0, bubbleSide, bubbleSide));
        bubble->setCenter(homesNow[index]);
        bubble->setBackgroundColor(rgb(252, 120, 120));
        bubble->layer()->borderWidth = 1;
        bubble->layer()->borderColor = rgb(234, 46, 46);
        bubble->layer()->cornerRadius = bubbleSide / 2;
        bubble->setClipsToBounds(true);
        bubble->setTextColor(UIColor::whiteColor());
        bubble->setFont(UIFont::boldSystemFontOfSize(10));
        bubble->numberOfLines = 2;
        bubble->setTextAlignment(NSTextAlignment::Center);
        bubble->adjustsFontSizeToFitWidth = true;
        bubble->tag = firstBubbleTag + index;
        bubble->userInteractionEnabled = false;
        viewTag->addSubview(bubble);
        *slots[index] = bubble;
    }
    // The paths depend only on the fixed points, so they are computed once here and merely indexed
    // during a pull.
    maryTransformLab1Path = headerPathPoints(pointOfLab1, pointOfProfile);
    maryTransformLab2Path = headerPathPoints(pointOfLab2, pointOfProfile);
    maryTransformLab3Path = headerPathPoints(pointOfLab3, pointOfProfile);
    maryTransformLab4Path = headerPathPoints(pointOfLab4, pointOfProfile);
}

std::vector<Ref<UILabel>> TLFShouYeHeaderCell::bubbles() const { return { labTag1, labTag2, labTag3, labTag4 }; }

std::vector<CGPoint> TLFShouYeHeaderCell::homes() const
{
    return { pointOfLab1, pointOfLab2, pointOfLab3, pointOfLab4 };
}

void TLFShouYeHeaderCell::hideTagLabel()
{
    for (auto& bubble : bubbles()) {
        bubble->setHidden(true);
        bubble->setCenter(pointOfProfile);
    }
}

void TLFShouYeHeaderCell::layoutSubviews()
{
    SBTableViewCell::layoutSubviews();
    // Whatever frame the table gave, the cell is moved up by 157 points and made 363 high (157 +
    // 206), so the red background continues above the row. The comparison avoids setting an
    // unchanged frame again on each layout pass.
    auto frame = CGRectMake(0, -hiddenTop, screenWidth(), cellHeight);
    if (!CGRectEqualToRect(this->frame(), frame))
        setFrame(frame);
    contentView()->setFrame(CGRectMake(0, 0, frame.size.width, frame.size.height));
}

// There are four cases. A member with a loaded profile sees its data; one without it sees unknown
// counts and a blank name and level. While an automatic login is pending, the remembered avatar,
// name and level appear with counts of 0. Otherwise the default picture, blank texts and 0 are
// shown.
void TLFShouYeHeaderCell::refreshData()
{
    auto user = TLFUserInfo::shared();
    auto flags = user->baseInfo ? user->baseInfo : TLFBaseUserInfo::shared();
    std::string avatar;
    std::optional<std::string> name;
    std::optional<std::string> level;
    // Logged out there are no favourites; a member whose profile has not come has counts nobody knows yet.
    std::string goods(flags->isLogined ? TLBMoneyCompute::unknownFigure : "0");
    std::string shops = goods;
    if (flags->isLogined && user->isHaveValue()) {
        avatar = user->memberIcon;
        name = user->strShowName();
        level = user->gradeName;
        goods = headerCountText(user->favoritesGoodsNum);
        shops = headerCountText(user->favoritesShopsNum);
    } else if (!flags->isLogined && flags->isAutoLogin) {
        if (auto remembered = TLSqlite::queryUserLoginData()) {
            avatar = JsonField::text(*remembered, "PhotoUrl");
            level = JsonField::text(*remembered, "Levelname");
            name = JsonField::text(*remembered, "ShowName");
        }
    }
    if (!avatar.empty())
        imgvPhoto->setImageURL(avatar);
    else
        imgvPhoto->setImage(UIImage::imageNamed("MT_touxiang"));
    labLevel->setText(level.value_or(""));
    labName->setText(name.value_or(""));
    auto nameFrame = labName->frame();
    labName->setCenter(CGPointMake(screenWidth() / 2, CGRectGetMidY(nameFrame)));
    // The level picture follows gradeImgUrl alone, whichever case above filled the texts. The
    // callback holds the cell weakly, since it may run after the cell has gone.
    if (!user->gradeImgUrl.empty()) {
        WeakRef<TLFShouYeHeaderCell> weakSelf = self<TLFShouYeHeaderCell>();
        imgvLevel->setImageURL(user->gradeImgUrl, nullptr, [weakSelf](const auto&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->imgvLevel->setImage(UIImage::imageNamed("MT_morendengji"));
        });
    } else {
        imgvLevel->setImage(UIImage::imageNamed("MT_morendengji"));
    }
    labShangPinNum->setText(goods);
    labDianPuNum->setText(shops);
}

void TLFShouYeHeaderCell::refreshTagAndStartAnimation(const std::vector<Ref<NSObject>>& tags)
{
    if (tags.size() < 4)
        return;
    auto shown = bubbles();
    for (size_t index = 0; index < 4; ++index) {
        auto caption = ClassRegistry::shared().perform(
            "TLFProfileTool", "addNewLineForString:", { Value(headerTagName(tags[index])) });
        auto* text = caption.json();
        shown[index]->setText(text && text->is_string() ? text->get<std::string>() : headerTagName(tags[index]));
    }
    // aryOfTag still holds the previous set here, so it tells the first call from a later one: the
    // first flies the bubbles out, later ones only restart the drift after 0.2 seconds. Storing
    // the new tags before this test would rule out the fly-out.
    if (aryOfTag) {
        WeakRef<TLFShouYeHeaderCell> weakSelf = self<TLFShouYeHeaderCell>();
        DispatchQueue::main()->after(0.2, [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->animationOfBubble();
        });
    } else {
        animateOfAppear();
    }
    aryOfTag = tags;
}

void TLFShouYeHeaderCell::animateOfAppear()
{
    // resetAllLabel must come first because it sets isAnimationAppearEnd to true; the flag has to
    // be false during the flight, so that a pull cannot move the bubbles meanwhile. It also clears
    // isClose and the end count, without which the landings would not add up to four.
    resetAllLabel();
    isAnimationAppearEnd = false;
    animateLabel(labTag4, pointOfLab4, pointOfProfile);
    animateLabel(labTag1, pointOfLab1, pointOfProfile);
    animateLabel(labTag2, pointOfLab2, pointOfProfile);
    animateLabel(labTag3, pointOfLab3, pointOfProfile);
}

void TLFShouYeHeaderCell::animateLabel(const Ref<UILabel>& label, CGPoint home, CGPoint profile)
{
    auto group = CAAnimationGroup::animation();
    group->duration = flyOutSeconds;
    group->removedOnCompletion = true;
    group->delegate = std::static_pointer_cast<CAAnimationDelegate>(self<TLFShouYeHeaderCell>());
    group->setValueForAnyKey(headerAnimationKey, Value(label->tag));
    auto flight = CAKeyframeAnimation::animationWithKeyPath("position");
    flight->path
        = ClassRegistry::shared()
              .perform("TLFProfileTool",
                  "createCGPathFromLab:toProfilePoint:", { Value(headerPoint(home)), Value(headerPoint(profile)) })
              .objectAs<CGPath>();
    flight->duration = flyOutSeconds;
    auto scale = CABasicAnimation::animationWithKeyPath("transform.scale");
    scale->fromValue = Value(0.2);
    scale->toValue = Value(1.0);
    scale->duration = flyOutSeconds;
    group->animations = { flight, scale };
    label->layer()->addAnimation(group, headerGroupKey);
}

// The finished flag is ignored, so an interrupted flight counts as a landing too. The fourth
// landing resets the count and starts the drift; after stopAllAnimation, isClose makes late
// callbacks return before they count.
void TLFShouYeHeaderCell::animationDidStop(CAAnimation& animation, bool)
{
    auto key = animation.valueForAnyKey(headerAnimationKey);
    auto* tag = key.json();
    if (isClose || !tag || !tag->is_number())
        return;
    // Turns the tag back into an index: 160109 - 160107 = 2, the third bubble. A number outside 0
    // to 3 belongs to no bubble and is dropped before it could index the vectors.
    long long index = JsonNumber::integerOr<long long>(*tag, 0LL) - firstBubbleTag;
    if (index < 0 || index > 3)
        return;
    auto protectedSelf = self<TLFShouYeHeaderCell>();
    ++intAppearAnimationEndCount;
    bubbles()[index]->setCenter(homes()[index]);
    if (intAppearAnimationEndCount >= 4) {
        intAppearAnimationEndCount = 0;
        isAnimationAppearEnd = true;
        animationOfBubble();
    }
}

void TLFShouYeHeaderCell::animationOfBubble()
{
    // Running animations are removed first, so repeated calls do not pile one drift on another.
    stopLabelAnimation();
    for (auto& bubble : bubbles())
        ClassRegistry::shared().perform("TLFProfileTool", "animationOfLabel:", { Value(bubble) });
}

void TLFShouYeHeaderCell::stopLabelAnimation()
{
    for (auto& bubble : bubbles())
        bubble->layer()->removeAllAnimations();
}

// Undoes what a pull or a stop has changed, such as the frame and corner radius shrunk by
// moveLabel and the isClose flag. The frame is set before the centre; the other way round, its
// origin of 0, 0 would leave the bubble in the container's corner.
void TLFShouYeHeaderCell::resetAllLabel()
{
    isClose = false;
    auto homesNow = homes();
    auto shown = bubbles();
    for (size_t index = 0; index < 4; ++index) {
        shown[index]->setHidden(false);
        shown[index]->setFrame(CGRectMake(0, 0, bubbleSide, bubbleSide));
        shown[index]->setCenter(homesNow[index]);
        shown[index]->layer()->cornerRadius = bubbleSide / 2;
        shown[index]->setFont(UIFont::boldSystemFontOfSize(10));
    }
    intAppearAnimationEndCount = 0;
    isAnimationAppearEnd = true;
    resetMessagePosition();
}

void TLFShouYeHeaderCell::resetMessagePosition()
{
    btnMessage->setCenter(CGPointMake(btnMessage->center().x, headerButtonCentreY));
    btnSetting->setCenter(CGPointMake(btnSetting->center().x, headerButtonCentreY));
}

// A pull takes over the bubbles only once the fly-out has ended; before that _isScrolling stays
// false and drawRect leaves them alone. Taking over stops the drift, since a running position
// animation would cover the places moveLabel sets. The end of the pull sends the bubbles home and
// starts the drift again.
void TLFShouYeHeaderCell::setIsScrolling(bool scrolling)
{
    if (scrolling) {
        if (!isAnimationAppearEnd) {
            _isScrolling = false;
            return;
        }
        _isScrolling = true;
        stopLabelAnimation();
        return;
    }
    _isScrolling = false;
    if (isAnimationAppearEnd) {
        resetAllLabel();
        animationOfBubble();
    }
}

void TLFShouYeHeaderCell::stopAllAnimation()
{
    if (isClose)
        return;
    // Set before the animations are removed, so that end callbacks caused by the removal are not
    // counted as landings. Afterwards setIsScrolling leaves the bubbles alone until resetAllLabel
    // runs, as isAnimationAppearEnd is false.
    isClose = true;
    _isScrolling = false;
    isAnimationAppearEnd = false;
    fltOffsetY = 0;
    stopLabelAnimation();
}

void TLFShouYeHeaderCell::drawRect(const CGRect& rect)
{
    SBTableViewCell::drawRect(rect);
    // The bubbles follow the offset only during an accepted pull, while the corner buttons follow
    // it at each redraw and so come back when the offset returns to 0.
    if (_isScrolling && isAnimationAppearEnd) {
        moveLabel(maryTransformLab1Path, *labTag1);
        moveLabel(maryTransformLab2Path, *labTag2);
        moveLabel(maryTransformLab3Path, *labTag3);
        moveLabel(maryTransformLab4Path, *labTag4);
    }
    moveMessage();
}

void TLFShouYeHeaderCell::moveLabel(const std::vector<CGPoint>& path, UILabel& label)
{
    // A path without points has nowhere to put the bubble.
    if (path.empty())
        return;
    long long count = static_cast<long long>(path.size());
    // Maps the pull to a point of the path: with 110 points a pull of 55 gives index 55. The clamp
    // keeps a pull beyond fullPull on the last point.
    long long index = static_cast<long long>(float(count) / float(fullPull) * float(fltOffsetY));
    index = std::clamp(index, 0LL, count - 1);
    // Shrinks the bubble towards half its size: at index 55 of 110 the half side is 22.5 - 0.1023
    // * 55, about 16.9, and at the last index about 11.4.
    double half = bubbleSide / 2 - float(bubbleSide / 2 / count * 0.5) * index;
    auto point = path[static_cast<size_t>(index)];
    label.setFrame(CGRectMake(point.x - half, point.y - half, 2 * half, 2 * half));
    label.layer()->cornerRadius = half;
}

void TLFShouYeHeaderCell::moveMessage()
{
    if (maryTransformLab1Path.empty())
        return;
    long long count = static_cast<long long>(maryTransformLab1Path.size());
    // The rise grows with the square of the pull, in whole numbers: with 110 points a pull of 3
    // gives step 6, a rise of 18 and a centre at 22. The step scales with the number of points in
    // the first path, so a denser path makes the buttons leave sooner.
    long long step = static_cast<long long>(float(count) / 55.0f * float(fltOffsetY));
    double centreY = double(static_cast<long long>(headerButtonCentreY) - (step * step) / 2);
    btnMessage->setCenter(CGPointMake(btnMessage->center().x, centreY));
    btnSetting->setCenter(CGPointMake(btnSetting->center().x, centreY));
}

void TLFShouYeHeaderCell::btnClick(UIControl& sender)
{
    auto protectedSelf = self<TLFShouYeHeaderCell>();
    if (auto listener = delegate.lock())
        listener->btnClickTopCell(sender.tag);
}

void TLFShouYeHeaderCell::gestapTouchTag(UIGestureRecognizer& recognizer)
{
    auto protectedSelf = self<TLFShouYeHeaderCell>();
    // The container's presentation is hit-tested with the tap in its superview's coordinates, as layers take it.
    auto holder = viewTag->superview();
    CGPoint point = recognizer.locationInView(holder ? holder : viewTag);
    // Moving bubbles are drawn away from their stored positions, so the layers as now shown are
    // tested, not the views.
    auto hit = viewTag->layer()->presentationLayer()->hitTest(point);
    auto shown = bubbles();
    size_t tagCount = aryOfTag ? std::min<size_t>(aryOfTag->size(), 4) : 0;
    for (size_t index = 0; hit && index < tagCount; ++index) {
        if (hit != shown[index]->layer()->presentationLayer())
            continue;
        auto& tag = (*aryOfTag)[index];
        std::string action = "我的途洛:我的途洛首页:用户标签";
        TLAppCount::sendAction(action, Json { { "eVar39", action + ":" + headerTagName(tag) } });
        auto list
            = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFShopingCircleListVC"));
        // The delegate doubles as the screen to push from. If it is no view controller, or the
        // list class cannot be created, the tap ends here and is not reported as an account tap
        // either.
        auto screen = std::dynamic_pointer_cast<UIViewController>(delegate.lock());
        if (!list || !screen)
            return;
        ClassRegistry::shared().performOn(*list, "initWithShopingCircleModel:", { Value(tag) });
        NamedSetters::setKey(*list, "prop27", Value(action));
        if (auto navigation = screen->navigationController())
            navigation->pushViewController(list, true);
        return;
    }
    // Reached when the tap hit no bubble or no tags have been shown yet.
    if (auto listener = delegate.lock())
        listener->btnClickTopCell(accountTag);
}
