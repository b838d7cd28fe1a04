#pragma once

#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <map>
#include <string>
#include <vector>

class TLFMovieBaseReq;
class TLFMovieRequestOwner;
class TLYingYuanListItem;
class TLYingYuanListParam;

// What the two sectioned cinema lists (the cinemas tab and the cinemas showing a film) share: the titles of their
// first two sections and where the nearby one goes, the device's position as the cinema API takes it, the rows'
// heights and cells, and the section headers. Main thread.
namespace CinemaSections {

using Sections = std::map<std::string, std::vector<Ref<TLYingYuanListItem>>>;

inline constexpr const char* oftenTitle = "常去影院";
inline constexpr const char* nearbyTitle = "附近影院";
inline constexpr const char* emptyCityText = "这是一座空城，它还没有电影院！";
// The tracking name of both lists once the city's cinemas have come.
inline constexpr const char* listPageName = "电影票:影院:立即购票:影院列表";

// Whether the shared location service has a fix.
bool isLocated();
// The fix as "%.6f,%.6f", latitude first; "" without one.
std::string devicePosition();

Ref<TLYingYuanListParam> query(int pageSize, const std::string& coord, const std::string& filmID);
// Starts a list request for the owner, in mode 0, with the progress indicator on the view.
void start(const Ref<TLFMovieBaseReq>& request, const Ref<UIView>& hudView, bool noFailureToast,
    const WeakRef<TLFMovieRequestOwner>& owner);

// Puts the nearby title after the often-visited one, first before anything else, or alone into an empty list.
void insertNearbyTitle(std::vector<std::string>& titles);
// The titles without "常去影院" and "附近影院".
std::vector<std::string> districtTitles(const std::vector<std::string>& titles);

// The rows stored under a section's title; nothing for a section past the titles or a title without rows.
const std::vector<Ref<TLYingYuanListItem>>* rowsOf(
    const std::vector<std::string>& titles, const Sections& sections, long section);
// The cinema of a row; nothing past the rows.
Ref<TLYingYuanListItem> cinemaAt(
    const std::vector<std::string>& titles, const Sections& sections, const NSIndexPath& indexPath);

// The address's wrapped height in points, rounded up, plus the name and marks above and below it.
CGFloat rowHeight(const Ref<TLYingYuanListItem>& cinema);
// A reused or new "TLYingYuanCell" filled with the cinema; the distance shows only with `showsDistance`.
Ref<UITableViewCell> cinemaCell(UITableView& tableView, const Ref<TLYingYuanListItem>& cinema, bool showsDistance);
inline constexpr CGFloat headerHeight = 35;
// A section's 35-point header: the title on grey, a line under it and, over the first section, one above it.
Ref<UIView> headerView(const std::string& title, bool isFirst, CGFloat width, CGFloat labelWidth);

}
