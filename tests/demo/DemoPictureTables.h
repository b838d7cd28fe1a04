// The tables the demo store's pictures are drawn from (scripts/artwork): their rows, split at tabs, comments and
// blank lines left out.

#pragma once

#include "demo/store/DemoStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace DemoPictureTables {

inline std::vector<std::vector<std::string>> rows(const char* file)
{
    auto tables
        = std::filesystem::path(DemoStore::optionsFromSettings().dataFolder) / ".." / ".." / "scripts" / "artwork";
    std::ifstream table(tables / file);
    EXPECT_TRUE(table.good()) << (tables / file);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::stringstream row(line);
        for (std::string field; std::getline(row, field, '\t');)
            fields.push_back(field);
        rows.push_back(std::move(fields));
    }
    return rows;
}

}
