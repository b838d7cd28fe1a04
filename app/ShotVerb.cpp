/*
 * Draws the whole screen or one tagged view and writes it as a PNG. Both ways end in the same
 * helper, which asks whether the place is allowed before it writes. Problems travel back as text,
 * empty for success, and the path is printed only then.
 */
#include "app/ShotVerb.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/LayerRenderer.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

// The front-most visible view with the tag: later windows and later subviews lie over earlier ones.
Ref<UIView> frontViewWithTag(long long tag)
{
    // Overwritten by each later match, so the walk must run to its end: the last visible one found
    // is the front-most.
    Ref<UIView> found;
    for (auto& window : UIApplication::sharedApplication()->windows()) {
        std::vector<Ref<UIView>> pending { window };
        while (!pending.empty()) {
            auto view = pending.back();
            pending.pop_back();
            if (view->tag == tag && UIDriver::isVisible(view))
                found = view;
            auto& subviews = view->subviews();
            // Pushed in reverse because the stack pops from its end: of subviews A and B, A and
            // all below it are visited before B, which lies in front.
            pending.insert(pending.end(), subviews.rbegin(), subviews.rend());
        }
    }
    return found;
}

std::string written(const Bitmap& picture, const std::string& path)
{
    // Checked before writing, so a refused picture leaves no file behind.
    if (auto problem = shotPlaceProblem(path, ShotPlace::File); !problem.empty())
        return problem;
    auto status = picture.writePNG(path);
    return status ? std::string() : status.error().message;
}

}

std::string shotPlaceProblem(const std::filesystem::path& path, ShotPlace place)
{
    namespace fs = std::filesystem;
    std::error_code error;
    auto tree = fs::weakly_canonical(TULO_WORK_TREE, error);
    if (error || tree.empty())
        return {};
    auto absolute = fs::absolute(path, error);
    // Resolves links and ".." even when the file does not exist yet, so a roundabout name is
    // judged by where it leads.
    auto target = error ? fs::path() : fs::weakly_canonical(absolute, error);
    if (error || target.empty())
        return "cannot tell where the picture " + path.string() + " would go";
    // Compares whole path components: for the tree /w/app, /w/app2/a.png is outside,
    // /w/app/build/a.png is allowed, and /w/app/build.png is refused as a file.
    auto [inTree, inTarget] = std::mismatch(tree.begin(), tree.end(), target.begin(), target.end());
    // Parts of the tree left unmatched mean the target is outside it; an empty last part comes
    // from a trailing slash and does not count.
    if (inTree != tree.end() && !inTree->empty())
        return {};
    // Below the tree: a file needs a folder between it and the build folder's name, a folder may be the build folder.
    if (inTarget != target.end() && inTarget->string().starts_with("build")
        && (place == ShotPlace::Folder || std::next(inTarget) != target.end()))
        return {};
    return "pictures go under the work tree's build folder or outside the work tree, not to " + target.string();
}

std::string writeScreenShot(const std::string& path) { return written(LayerRenderer::renderScreen(), path); }

std::string takeShot(std::string_view argument, std::ostream& out)
{
    auto space = argument.find(' ');
    std::string path(argument.substr(0, space));
    // Without a space the rest must be set empty by hand: npos + 1 wraps to 0 and would yield the
    // whole argument again.
    std::string_view rest = space == std::string_view::npos ? std::string_view() : argument.substr(space + 1);
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    if (path.empty())
        return "shot needs a file name, such as \"shot home.png\" or \"shot goods.png #100\"";

    std::string problem;
    if (rest.empty()) {
        problem = writeScreenShot(path);
    } else {
        long long tag = 0;
        auto digits = rest.substr(rest.front() == '#' ? 1 : 0);
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), tag);
        // The number must fill the rest: "#100" passes, while "100", "#", "#12x" and a number too
        // large for the tag are refused.
        if (rest.front() != '#' || digits.empty() || error != std::errc() || end != digits.data() + digits.size())
            return "shot FILE #TAG needs a whole number after #, such as \"shot goods.png #100\"";
        auto view = frontViewWithTag(tag);
        if (!view)
            return "no view with the tag " + std::string(digits) + " on screen";
        problem = written(LayerRenderer::renderView(*view), path);
    }
    if (problem.empty())
        out << path << '\n';
    return problem;
}
