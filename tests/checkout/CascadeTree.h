/*
 * Serves a small, fixed tree of regions to tests of the cascading area picker. The tree is a map
 * from a parent's code to the list of its children, with the top level under the empty code. The
 * answer method tells the two request forms apart and either walks the tree from the top or hands
 * over to pick for one list.
 */
#pragma once

#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ServerShared.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <utility>

// A small region tree answering the cascade-area service as the store does: a first load ("level" counted
// from "0") gets every list down the given codes with the given ones current; a pick ("level" from "1") gets
// the list below it, "N" below a leaf.
class CascadeTree {
public:
    CascadeTree()
    {
        std::map<std::string, Json> lists;
        lists[""] = list({ { "11", "北京" }, { "31", "上海" }, { "", "无代码" } });
        lists["11"] = list({ { "1101", "北京市" }, { "1102", "北京郊县" } });
        lists["31"] = list({ { "3101", "上海市" } });
        lists["1101"] = list({ { "110105", "朝阳区" }, { "110108", "海淀区" } });
        lists["1102"] = list({ { "110228", "密云区" } });
        lists["3101"] = list({ { "310104", "徐汇区" } });
        Json towns = Json::array();
        for (int index = 1; index <= 20; ++index) {
            auto number = std::to_string(index);
            // Pads the number to three digits: 7 becomes "110105007" and 20 becomes "110105020".
            auto code = "110105" + std::string(3 - number.size(), '0') + number;
            towns.push_back(
                Json { { "code", code }, { "name", "街道" + std::to_string(index) }, { "current", false } });
        }
        lists["110105"] = towns;
        lists["110108"] = Json::array(); // Answered with an empty list.
        children = std::move(lists);
    }

    static Json list(std::initializer_list<std::pair<const char*, const char*>> entries)
    {
        Json items = Json::array();
        for (auto& [code, name] : entries)
            items.push_back(Json { { "code", code }, { "name", name }, { "current", false } });
        return items;
    }

    FakeReply answer(const RecordedRequest& request) const
    {
        auto body = Json::parse(request.field("body").value_or("{}"));
        auto areas = body.value("areas", Json::array());
        // A single area whose level is not "0" is a pick; anything else, including no areas at
        // all, is a first load.
        if (areas.size() == 1 && areas[0].value("level", "0") != "0")
            return pick(areas[0].value("code", ""), std::stoi(areas[0].value("level", "1")));
        // One copy serves the whole reply, so a change made by the test meanwhile cannot mix two
        // trees.
        auto tree = children.get();
        Json reply { { "isSuccess", "Y" } };
        std::string levels;
        std::string parent;
        // With the codes 11 and 1101 the walk adds the top list, the list below 11 and the list
        // below 1101, then stops for want of a third code; levels reads "1,2,3".
        for (size_t index = 0;; ++index) {
            auto found = tree.find(parent);
            // A leaf or an empty list ends the walk without adding a level, while pick answers the
            // same empty list with "Y".
            if (found == tree.end() || found->second.empty())
                break;
            auto items = found->second;
            std::string code = index < areas.size() ? areas[index].value("code", "") : "";
            // The test for an empty code keeps the entry that has no code from being marked
            // current when nothing was chosen.
            for (auto& item : items)
                item["current"] = !code.empty() && item["code"] == code;
            levels += (levels.empty() ? "" : ",") + std::to_string(index + 1);
            reply["areaLv" + std::to_string(index + 1)] = items;
            if (code.empty())
                break;
            parent = code;
        }
        reply["levels"] = levels;
        return FakeReply { .body = reply.dump() };
    }

    // The answer is numbered one below the level picked: level 2 with code 1101 returns areaLv3.
    FakeReply pick(const std::string& code, int level) const
    {
        auto tree = children.get();
        auto found = tree.find(code);
        if (found == tree.end())
            return FakeReply { .body = R"({"isSuccess":"N","failReason":"没有下级地区"})" };
        auto next = std::to_string(level + 1);
        Json reply { { "isSuccess", "Y" }, { "levels", next }, { "areaLv" + next, found->second } };
        return FakeReply { .body = reply.dump() };
    }

    // Read by the answers on the server's threads while a test changes it.
    ServerShared<std::map<std::string, Json>> children;
};
