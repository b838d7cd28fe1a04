// The tab side of the app delegate: the tabs and the window, the bar's images and the selection rules.

#include "src/shell/TLAppDelegate.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/shell/ShellSupport.h"
#include "src/shell/TPTabBarManager.h"
#include "src/shell/TPTuloTooBar.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/NSFileManager.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <array>

using ShellSupport::make;
using ShellSupport::perform;
using ShellSupport::performOn;

namespace {

// The root screens of the five tabs, in tag order: home, category, discovery, cart, account.
constexpr std::array<const char*, 5> tabRootClassNames { "TLFShouYeVC", "TLFenLeiVC", "TLFJingXiVC", "TLFSCHomeVC",
    "TLFHYShouYeVC" };
constexpr size_t cartTabPosition = 3;
constexpr long homeTag = 100;
constexpr long discoveryTag = 102;
constexpr long accountTag = 104;
// The position the tracking numbers start from: tag − 99 gives 1 (home) to 5 (account).
constexpr long trackingIndexBase = 99;
// The bottom skin's folder holds a picture pair per base name: "<name>.png" and "<name>_press.png".
constexpr const char* skinSurpriseName = "bottom_surprise";
constexpr const char* skinBackgroundName = "bottom_bg";
struct SkinPair {
    const char* name;
    size_t position;
};
constexpr std::array<SkinPair, 4> skinPairs { { { "bottom_home", 0 }, { "bottom_cat", 1 }, { "bottom_card", 3 },
    { "bottom_tulo", 4 } } };
// The skin type of the bottom bar's skins.
constexpr int bottomSkinType = 1;

// A text answered by a call by name; "" for anything else.
std::string textAnswer(const Value& answer)
{
    auto* json = answer.json();
    return json && json->is_string() ? json->get<std::string>() : std::string();
}

// The download address of the current bottom skin, from its record (an object or a dictionary).
std::string currentBottomSkinURL()
{
    auto record = perform("TLFShouYeCache", "getSYSkinBottomInfo");
    if (auto object = record.object())
        return textAnswer(object->valueForKey("skinBottomUrl"));
    if (auto* json = record.json(); json && json->is_object() && json->contains("skinBottomUrl"))
        return textAnswer(Value((*json)["skinBottomUrl"]));
    return {};
}

struct ImagePair {
    Ref<UIImage> normal;
    Ref<UIImage> selected;
};

// Both pictures of a base name in the skin folder, when both files can be read as pictures.
std::optional<ImagePair> readSkinPair(const std::string& folder, const std::string& name)
{
    auto normal = FileIO::readFile(folder + "/" + name + ".png");
    auto selected = FileIO::readFile(folder + "/" + name + "_press.png");
    if (!normal || !selected)
        return std::nullopt;
    ImagePair pair { UIImage::imageWithData(*normal, TPTuloTooBar::skinImageScale),
        UIImage::imageWithData(*selected, TPTuloTooBar::skinImageScale) };
    if (!pair.normal || !pair.selected)
        return std::nullopt;
    return pair;
}

}

void TLAppDelegate::initBottomView()
{
    auto manager = TPTabBarManager::share();
    std::vector<Ref<UINavigationController>> navigationControllers;
    for (size_t position = 0; position < tabRootClassNames.size(); ++position) {
        // A tab whose feature is not built shows a plain screen.
        auto root = dynamicCast<UIViewController>(make(tabRootClassNames[position]));
        if (!root)
            root = std::make_shared<SBViewController>();
        if (position == cartTabPosition)
            defalutSCVC = root;
        auto navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(root);
        navigationControllers.push_back(navigation);
    }
    manager->delegate = std::static_pointer_cast<TPTabBarManagerDelegate>(self<TLAppDelegate>());
    manager->setVCArray(navigationControllers);
    manager->setBottomType(1);
    manager->setToorBarTitleAry(std::nullopt, std::nullopt, std::nullopt);
    manager->setToorBarBackForColor(UIColor::whiteColor());
    _window = manager->delegateWindow();
}

void TLAppDelegate::updateBottomViewImages()
{
    auto bar = dynamicCast<TPTuloTooBar>(TPTabBarManager::share()->toorBarView);
    if (!bar)
        return;
    std::vector<Ref<UIImage>> normalImages;
    std::vector<Ref<UIImage>> selectedImages;
    for (int number = 1; number <= 5; ++number) {
        normalImages.push_back(UIImage::imageNamed("tabr_0" + std::to_string(number) + "_up"));
        selectedImages.push_back(UIImage::imageNamed("tabr_0" + std::to_string(number) + "_down"));
    }
    // Every failure paints what it has (the bundle icons, with the skin's discovery icon once read).
    auto paintOnDefaultBackground = [&] {
        bar->setDefaultBg();
        bar->changBottomImageWithMaryUpBtnImage(normalImages, selectedImages);
    };
    auto url = currentBottomSkinURL();
    if (url.empty())
        return paintOnDefaultBackground();
    auto folderName = textAnswer(
        perform("TLFShouYeCache", "getSYSkinFileNameWithDownloadUrl:skinType:", { Value(url), Value(bottomSkinType) }));
    auto folder = folderName.empty()
        ? std::string()
        : textAnswer(perform("TLFShouYeCache", "getSYSkinPathWithFileName:", { Value(folderName) }));
    bool isFolder = false;
    if (folder.empty() || !NSFileManager::defaultManager()->fileExistsAtPath(folder, &isFolder) || !isFolder)
        return paintOnDefaultBackground();
    auto surprise = readSkinPair(folder, skinSurpriseName);
    if (!surprise)
        return paintOnDefaultBackground();
    normalImages[2] = surprise->normal;
    selectedImages[2] = surprise->selected;
    auto background = UIImage::imageWithContentsOfFile(folder + "/" + skinBackgroundName + ".png");
    if (!background)
        return paintOnDefaultBackground();
    std::vector<std::pair<size_t, ImagePair>> pairs;
    for (auto& pair : skinPairs) {
        auto images = readSkinPair(folder, pair.name);
        if (!images) {
            // An incomplete skin keeps the bar's background as it is.
            bar->changBottomImageWithMaryUpBtnImage(normalImages, selectedImages);
            return;
        }
        pairs.emplace_back(pair.position, *images);
    }
    bar->clearDefaultBg();
    if (bar->imgvBg)
        bar->imgvBg->setImage(background);
    for (auto& [position, images] : pairs) {
        normalImages[position] = images.normal;
        selectedImages[position] = images.selected;
    }
    bar->changBottomImageWithMaryUpBtnImage(normalImages, selectedImages);
}

bool TLAppDelegate::selectIndex(long tag, long lastTag)
{
    auto protectedSelf = self<TLAppDelegate>();
    auto manager = TPTabBarManager::share();
    perform("TLFShouYeBCL", "SYBottomViewBCLWithIndex:", { Value(static_cast<long long>(tag - trackingIndexBase)) });
    if (tag == accountTag) {
        auto user = TLFUserInfo::shared();
        user->isAppearLoginView = true;
        bool isLogined = user->isLoggedIn();
        bool isAutoLogin = user->baseInfo && user->baseInfo->isAutoLogin;
        if (lastTag != accountTag && !isLogined && !isAutoLogin) {
            // The account tab needs a login: the sheet opens over the tab the user came from.
            isGoToWoDeTuLuo = true;
            if (manager->toorBarView)
                manager->toorBarView->setBottomBtnUIClicked(lastTag);
            presentLoginSheet(manager->getNavControllerByIndex(lastTag));
            return false;
        }
    }
    if (tag == discoveryTag && lastTag != discoveryTag)
        perform("TLXFXBCL", "xinFaXianBCL");
    auto navigation = manager->getNavControllerByIndex(tag);
    if (navigation)
        navigation->popToRootViewControllerAnimated(false);
    if (tag == lastTag) {
        repeatClick(tag - TPFootBar::firstTabTag);
    } else {
        // The cart screen learns that it shows as its tab's root.
        TLBAppInfo::shared()->isFromNavPush = false;
        manager->showNavControllerView(navigation);
    }
    return true;
}

void TLAppDelegate::repeatClick(long position)
{
    if (position != 0)
        return;
    performOn(homeScreen(false), "homePageScrollToTop");
}

Ref<UIViewController> TLAppDelegate::homeScreen(bool last) const
{
    auto navigation = TPTabBarManager::share()->getNavControllerByIndex(homeTag);
    if (!navigation)
        return nullptr;
    Ref<UIViewController> found;
    for (auto& controller : navigation->viewControllers()) {
        if (!controller->isKindOfClass("TLFShouYeVC"))
            continue;
        found = controller;
        if (!last)
            break;
    }
    return found;
}
