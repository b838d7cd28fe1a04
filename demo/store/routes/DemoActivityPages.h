#pragma once

#include "demo/store/DemoStore.h"

#include <string>

// The store's own small pages of its activities, in one style: a title, the activity's dates and rules, and the goods
// it names, each linked to its goods page at that page's price.
namespace DemoActivityPages {

// A whole page of that title around the body.
std::string page(const std::string& title, const std::string& body);
// That page as the store's reply.
DemoReply reply(const std::string& title, const std::string& body);
// A member's text as a page shows it, never as markup.
std::string escaped(const std::string& text);
// The reply of a page the store does not have.
DemoReply notFound();
// The name a page's address ends in, without its ".html" ("/act/page/best.html" → "best").
std::string nameOf(const std::string& path);
// A goods' row, its name (the goods page's, else the one given) linked to its goods page, at its goods page's price
// (else the one given).
std::string goodsRow(const std::string& goodsNo, const std::string& skuID, const std::string& name = {},
    const std::string& price = {});
// The rows of the goods an activity of the promotion pages lists ("A1", "A2", ...), all its pages, in its order.
std::string activityGoodsRows(const std::string& activity);
// The rules that activity's page writes, as paragraphs.
std::string activityRules(const std::string& activity);

}
