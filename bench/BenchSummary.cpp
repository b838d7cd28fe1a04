// The end of `make bench`: one table of every figure with its goal and whether it holds, from the JSON results of
// the benchmark programs, plus the app program's own figures measured here (the share of its start spent loading,
// and its resident memory after a walk to a paid order). The same table goes to bench-summary.json.
//
//   bench_summary RESULTS_DIR APP_PROGRAM SOURCE_DIR
//
// Figures are CPU time unless named wall; the machine is shared, so wall figures are noisy. Beside a CPU time the
// table gives the instructions of the same timed part where RESULTS_DIR/callgrind holds the benchmark program's
// run under callgrind (each part a dump named "bench NAME ITERATIONS"): they hold where the times do not.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace {

using Json = nlohmann::json;

struct Figure {
    double cpu { 0 }; // In the result's time unit.
    double wall { 0 };
    std::string unit;
    std::optional<double> allocations;
    std::optional<double> storeMilliseconds; // The demo store's answering within the CPU time, per iteration.
    std::optional<double> items; // The items of one iteration, where the benchmark counts them.
};

// Every benchmark's figure by name: the median when the program ran repetitions, else its one run.
std::map<std::string, Figure> readResults(const std::filesystem::path& folder)
{
    std::map<std::string, Figure> figures;
    for (auto& entry : std::filesystem::directory_iterator(folder)) {
        auto name = entry.path().filename().string();
        if (!name.starts_with("bench_") || entry.path().extension() != ".json")
            continue;
        std::ifstream file(entry.path());
        auto results = Json::parse(file, nullptr, false);
        if (results.is_discarded() || !results.contains("benchmarks"))
            continue;
        for (auto& run : results["benchmarks"]) {
            std::string runName = run.value("run_name", run.value("name", ""));
            // A benchmark timed on the whole process's CPU is named with a suffix; the table names it bare.
            for (std::string_view suffix : { "/process_time", "/real_time" }) {
                if (runName.ends_with(suffix))
                    runName.erase(runName.size() - suffix.size());
            }
            // So is a fixed count of iterations ("/iterations:10").
            if (auto fixed = runName.find("/iterations:"); fixed != std::string::npos)
                runName.erase(fixed);
            bool isMedian = run.value("run_type", "") == "aggregate" && run.value("aggregate_name", "") == "median";
            bool isIteration = run.value("run_type", "iteration") == "iteration";
            if (!isMedian && !(isIteration && !figures.contains(runName)))
                continue;
            if (run.contains("error_occurred") && run["error_occurred"].get<bool>())
                continue;
            Figure figure;
            figure.cpu = run.value("cpu_time", 0.0);
            figure.wall = run.value("real_time", 0.0);
            figure.unit = run.value("time_unit", "ns");
            if (run.contains("allocs"))
                figure.allocations = run["allocs"].get<double>();
            if (run.contains("storeMs"))
                figure.storeMilliseconds = run["storeMs"].get<double>();
            if (run.contains("items"))
                figure.items = run["items"].get<double>();
            figures[runName] = figure;
        }
    }
    return figures;
}

// The instructions per iteration of every benchmark's timed parts, from the callgrind dumps in the folder: each
// dump's description names the benchmark and its iterations; a later dump of a name (a repetition, warm) wins.
std::map<std::string, double> readInstructions(const std::filesystem::path& folder)
{
    std::map<std::string, double> instructions;
    if (!std::filesystem::is_directory(folder))
        return instructions;
    std::vector<std::filesystem::path> dumps;
    for (auto& entry : std::filesystem::directory_iterator(folder))
        dumps.push_back(entry.path());
    // callgrind numbers its dumps: "NAME.out.3" comes after "NAME.out.2" and "NAME.out.10" after both.
    auto number = [](const std::filesystem::path& path) {
        auto extension = path.extension().string();
        return extension.size() > 1 && std::all_of(extension.begin() + 1, extension.end(), ::isdigit)
            ? std::stol(extension.substr(1))
            : 0L;
    };
    std::sort(dumps.begin(), dumps.end(), [&](const auto& a, const auto& b) {
        auto aStem = a.stem().string();
        auto bStem = b.stem().string();
        return aStem != bStem ? aStem < bStem : number(a) < number(b);
    });
    for (auto& path : dumps) {
        std::ifstream file(path);
        std::string line;
        std::string name;
        double iterations = 0;
        std::optional<double> total;
        while (std::getline(file, line)) {
            constexpr std::string_view trigger = "desc: Trigger: Client Request: bench ";
            if (line.starts_with(trigger)) {
                std::istringstream words(line.substr(trigger.size()));
                words >> name >> iterations;
            } else if (line.starts_with("totals: ") || line.starts_with("summary: ")) {
                total = std::stod(line.substr(line.find(' ') + 1));
            }
        }
        if (!name.empty() && iterations > 0 && total)
            instructions[name] = *total / iterations;
    }
    return instructions;
}

struct ProcessUse {
    double cpuSeconds { 0 };
    double peakResidentMegabytes { 0 };
    int status { -1 };
};

// Runs the program to its end with its output discarded and answers what it used.
ProcessUse runProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment)
{
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        variables.emplace_back(*variable);
    variables.insert(variables.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    for (auto& variable : variables)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    ProcessUse use;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        rusage usage {};
        int status = 0;
        if (wait4(child, &status, 0, &usage) == child) {
            use.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
                + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
            use.peakResidentMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
            use.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return use;
}

// Drops the program file's pages from the page cache, so that a run reads it as a start from the disk does. A file the
// linker has just written sits in the cache in the large pieces it was written in, and a run then maps whole pieces
// around each page it touches: some 3 MB more of resident memory than the same file read back.
void dropCachedPages(const std::string& path)
{
    int file = ::open(path.c_str(), O_RDONLY);
    if (file < 0)
        return;
    // Pages not yet written out stay in the cache.
    ::fdatasync(file);
    ::posix_fadvise(file, 0, 0, POSIX_FADV_DONTNEED);
    ::close(file);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Row {
    Row(std::string name, std::optional<double> value, std::string unit, std::optional<double> goal,
        std::string note = {}, std::optional<double> instructions = {})
        : name(std::move(name))
        , value(value)
        , unit(std::move(unit))
        , goal(goal)
        , note(std::move(note))
        , instructions(instructions)
    {
    }
    std::string name;
    std::optional<double> value; // Nothing when the figure could not be measured.
    std::string unit;
    std::optional<double> goal; // Nothing for a figure shown for its family's ratio, with no goal of its own.
    std::string note;
    std::optional<double> instructions; // Of the figure's timed part, per iteration, under callgrind.
};

std::string formatted(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, value >= 100 ? "%.0f" : value >= 10 ? "%.1f" : "%.2f", value);
    return text;
}

// The seeded soak of 1,000 random runner commands (scripts/soak on a fresh root): how far resident memory grows
// from its level after the first 100, when the screens, caches and pools a run keeps are made.
Row soakGrowthRow(const std::string& app, const std::filesystem::path& source, const std::filesystem::path& folder,
    const std::vector<std::string>& environment)
{
    constexpr int seed = 1;
    constexpr int commands = 1000;
    constexpr int firstCommands = 100;
    const std::string name = "tulo_app resident growth after the first 100";
    auto summaryPath = folder / "soak-summary.json";
    std::filesystem::remove(summaryPath);
    auto run = runProcess({ (source / "scripts/soak").string(), std::to_string(seed), std::to_string(commands), "--app",
                              app, "--sample-every", std::to_string(firstCommands), "--summary", summaryPath.string() },
        environment);
    std::ifstream file(summaryPath);
    auto summary = Json::parse(file, nullptr, false);
    std::string soakName = "soak seed " + std::to_string(seed) + ", " + std::to_string(commands) + " commands";
    if (summary.is_discarded() || !summary.contains("samples") || !summary["samples"].is_array())
        return { name, std::nullopt, "MB", 5, soakName + ": no summary (exit " + std::to_string(run.status) + ")" };
    if (!summary.value("problems", Json::array()).empty())
        return { name, std::nullopt, "MB", 5, soakName + ": " + summary["problems"][0].get<std::string>() };
    auto& samples = summary["samples"];
    if (samples.size() < 2 || samples.front().value("commands", 0) != firstCommands)
        return { name, std::nullopt, "MB", 5, soakName + ": too few samples" };
    auto kilobytes = [](const Json& sample, const char* key) { return sample.value(key, 0.0); };
    double resident = (kilobytes(samples.back(), "resident") - kilobytes(samples.front(), "resident")) / 1024;
    double anonymous = (kilobytes(samples.back(), "anonymous") - kilobytes(samples.front(), "anonymous")) / 1024;
    // Judged on the anonymous part (heap, stacks, the allocators' pools): the rest is the program's own files, which
    // the system drops and reads back as memory is wanted elsewhere, so on a busy machine it can even shrink.
    return { name, anonymous, "MB", 5,
        soakName + ", anonymous from " + formatted(kilobytes(samples.front(), "anonymous") / 1024)
            + " MB; whole resident " + (resident < 0 ? "" : "+") + formatted(resident) + " MB" };
}

}

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: bench_summary RESULTS_DIR APP_PROGRAM SOURCE_DIR\n";
        return 2;
    }
    std::filesystem::path folder(argv[1]);
    std::string app = argv[2];
    std::filesystem::path source(argv[3]);
    auto figures = readResults(folder);
    auto instructions = readInstructions(folder / "callgrind");
    std::vector<Row> rows;
    auto instructionsOf = [&](const std::string& name) -> std::optional<double> {
        auto found = instructions.find(name);
        return found == instructions.end() ? std::nullopt : std::optional(found->second);
    };

    auto cpuOf = [&](const std::string& name) -> std::optional<double> {
        auto found = figures.find(name);
        return found == figures.end() ? std::nullopt : std::optional(found->second.cpu);
    };
    // A screen's figure is the app's CPU: the in-process demo store stands in for the back end, so its answering
    // is taken out and named in the note.
    // The screens: within half a 120 Hz frame, each with a bounded count of allocations.
    constexpr double screenGoalMilliseconds = 4;
    const std::vector<std::string> screens { "HomeFromCache", "GoodsPageLayout", "CartLayout50", "OrderListPage" };
    for (auto [name, goal] : std::vector<std::pair<std::string, double>> { { "DemoStoreStart", 20 },
             { "LaunchToHome", 100 }, { "HomeFromCache", screenGoalMilliseconds },
             { "GoodsPageLayout", screenGoalMilliseconds }, { "CartLayout50", screenGoalMilliseconds },
             { "OrderListPage", screenGoalMilliseconds }, { "GoodsListScroll", 8 } }) {
        auto found = figures.find(name);
        Row row { name + " cpu", cpuOf(name), "ms", goal, {}, instructionsOf(name) };
        if (found != figures.end() && found->second.allocations)
            row.note = formatted(*found->second.allocations) + " allocations";
        if (found != figures.end() && found->second.storeMilliseconds && found->second.unit == "ms"
            && *found->second.storeMilliseconds > 0) {
            *row.value -= *found->second.storeMilliseconds;
            row.note += "; store's " + formatted(*found->second.storeMilliseconds) + " of "
                + formatted(found->second.cpu) + " out";
        }
        rows.push_back(row);
    }
    for (auto& name : screens) {
        auto found = figures.find(name);
        rows.push_back({ name + " allocations", found == figures.end() ? std::nullopt : found->second.allocations, "",
            6000, "per showing" });
    }
    // The app's CPU of a screen's benchmark in milliseconds: the store's answering taken out.
    auto appCpuOf = [&](const std::string& name) -> std::optional<double> {
        auto found = figures.find(name);
        if (found == figures.end() || found->second.unit != "ms")
            return std::nullopt;
        return found->second.cpu - found->second.storeMilliseconds.value_or(0);
    };
    // A family of sizes: the cost per item at each size, then the goal's ratio of the cost at one size to that at
    // another (per item, or of the whole, as the goal reads) and the ratio of the largest size to the smallest.
    struct Family {
        std::string name;
        std::vector<long long> sizes;
        // The items one iteration at that size handles: the cart's lines, the page's 20 orders, the stored
        // messages, the screens scrolled.
        std::function<std::optional<double>(long long)> items;
        std::string item;
        bool isPerItem; // The goal compares per-item costs, else whole costs.
        long long over;
        long long under;
        double goal;
    };
    auto asMany = [](long long size) { return std::optional(static_cast<double>(size)); };
    // The items the benchmark counted itself.
    auto counted = [&](const std::string& name) {
        return [&figures, name](long long size) -> std::optional<double> {
            auto found = figures.find(name + "/" + std::to_string(size));
            return found == figures.end() ? std::nullopt : found->second.items;
        };
    };
    for (const auto& family :
        std::vector<Family> { { "CartLayout", { 10, 50, 200, 500 }, asMany, "line", true, 500, 50, 1.3 },
            { "OrderListAppend", { 1, 2, 3, 5, 10, 20, 30, 40, 50 }, [](long long) { return std::optional(20.0); },
                "order", false, 50, 2, 1.3 },
            { "ChatOpen", { 100, 1000, 10000 }, asMany, "message", false, 10000, 1000, 1.5 },
            { "GoodsListScroll", { 200, 2000 }, counted("GoodsListScroll"), "screen", true, 2000, 200, 1.2 },
            { "Typing", { 1000, 16000 }, asMany, "key", true, 16000, 1000, 1.5 },
            { "TypingTextView", { 1000, 4000 }, asMany, "key", true, 4000, 1000, 1.5 },
            { "SearchTyping", { 1000, 16000 }, asMany, "key", true, 16000, 1000, 1.5 } }) {
        auto perItem = [&](long long size) -> std::optional<double> {
            auto cpu = appCpuOf(family.name + "/" + std::to_string(size));
            auto items = family.items(size);
            if (!cpu || !items || *items <= 0)
                return std::nullopt;
            return *cpu / *items;
        };
        for (auto size : family.sizes) {
            auto name = family.name + "/" + std::to_string(size);
            auto cpu = appCpuOf(name);
            auto value = perItem(size);
            auto items = family.items(size);
            auto instructionsPerItem = instructionsOf(name);
            if (instructionsPerItem && items && *items > 0)
                *instructionsPerItem /= *items;
            else
                instructionsPerItem.reset();
            rows.push_back({ name + " per " + family.item, value ? std::optional(*value * 1000) : std::nullopt, "us",
                std::nullopt, cpu ? formatted(*cpu) + " ms cpu" : std::string(), instructionsPerItem });
        }
        auto ratioOf = [&](long long over, long long under) -> std::optional<double> {
            auto high = family.isPerItem ? perItem(over) : appCpuOf(family.name + "/" + std::to_string(over));
            auto low = family.isPerItem ? perItem(under) : appCpuOf(family.name + "/" + std::to_string(under));
            if (!high || !low || *low <= 0)
                return std::nullopt;
            return *high / *low;
        };
        auto largest = family.sizes.back();
        auto smallest = family.sizes.front();
        auto perItemSpread = [&]() -> std::string {
            auto high = perItem(largest);
            auto low = perItem(smallest);
            if (!high || !low || *low <= 0)
                return {};
            return "per " + family.item + " " + std::to_string(largest) + " / " + std::to_string(smallest) + ": "
                + formatted(*high / *low) + "x";
        };
        rows.push_back({ family.name + " " + std::to_string(family.over) + " / " + std::to_string(family.under)
                + (family.isPerItem ? " per " + family.item : ""),
            ratioOf(family.over, family.under), "x", family.goal, perItemSpread() });
    }
    for (const auto* name : { "FavouritesPage", "BrowsingHistory" }) {
        auto found = figures.find(name);
        Row row { std::string(name) + " cpu", appCpuOf(name), "ms", 8, {}, instructionsOf(name) };
        if (found != figures.end() && found->second.allocations)
            row.note = formatted(*found->second.allocations) + " allocations; 1,000 entries";
        rows.push_back(row);
    }
    auto signing = cpuOf("BuildAndSign");
    rows.push_back({ "BuildAndSign cpu", signing ? std::optional(*signing / 1000) : std::nullopt, "us", 10, {},
        instructionsOf("BuildAndSign") });
    rows.push_back({ "BuildAndSign instructions", instructionsOf("BuildAndSign"), "", 40000, "under callgrind" });
    // The goals in instructions: the CPU goal at the instructions per second this machine ran the screens at.
    double screenInstructions = 0;
    double screenSeconds = 0;
    for (auto& name : screens) {
        auto cpu = appCpuOf(name);
        auto counted = instructionsOf(name);
        if (cpu && counted && *cpu > 0) {
            screenInstructions += *counted;
            screenSeconds += *cpu / 1000;
        }
    }
    std::optional<double> perSecond;
    if (screenSeconds > 0)
        perSecond = screenInstructions / screenSeconds;
    rows.push_back({ "instructions per second, screens", perSecond ? std::optional(*perSecond / 1e6) : std::nullopt,
        "M/s", std::nullopt, "the screens' instructions over their cpu" });
    for (auto& name : screens) {
        rows.push_back({ name + " instructions", instructionsOf(name), "",
            perSecond ? std::optional(*perSecond * screenGoalMilliseconds / 1000) : std::nullopt,
            "the goal: " + formatted(screenGoalMilliseconds) + " ms at the measured rate" });
    }
    // The round trip as its five thread hand-offs allow it: the hand-offs alone (QueueHandOffs, no work in them)
    // within 5 us each, and the pipeline's own work beyond them against bare libcurl's.
    auto roundTrip = figures.find("RoundTrip");
    auto bareCurl = figures.find("BareCurl");
    auto handOffs = figures.find("QueueHandOffs");
    rows.push_back({ "QueueHandOffs wall",
        handOffs == figures.end() ? std::nullopt : std::optional(handOffs->second.wall), "us", 25, "five hand-offs" });
    if (roundTrip != figures.end() && bareCurl != figures.end() && handOffs != figures.end()) {
        auto& trip = roundTrip->second;
        auto& bare = bareCurl->second;
        auto& hops = handOffs->second;
        rows.push_back({ "RoundTrip wall beyond hand-offs, BareCurl", trip.wall - hops.wall - bare.wall, "us", 50,
            formatted(trip.wall) + " less " + formatted(hops.wall) + " against " + formatted(bare.wall) + " us wall" });
        rows.push_back({ "RoundTrip cpu beyond hand-offs / BareCurl", (trip.cpu - hops.cpu) / bare.cpu, "x", 1.2,
            formatted(trip.cpu) + " less " + formatted(hops.cpu) + " against " + formatted(bare.cpu) + " us cpu" });
    } else {
        rows.push_back({ "RoundTrip wall beyond hand-offs, BareCurl", std::nullopt, "us", 50, {} });
        rows.push_back({ "RoundTrip cpu beyond hand-offs / BareCurl", std::nullopt, "x", 1.2, {} });
    }
    // The same ratio in instructions, which a busy machine does not blur: the client's side alone (every app thread
    // of the pipeline's, bare libcurl's one thread; neither loopback server counts), so no kernel time dilutes it.
    {
        auto trip = instructionsOf("RoundTrip");
        auto bare = instructionsOf("BareCurl");
        auto hops = instructionsOf("QueueHandOffs");
        rows.push_back({ "RoundTrip instructions beyond hand-offs / Bare",
            trip && bare && hops && *bare > 0 ? std::optional((*trip - *hops) / *bare) : std::nullopt, "x",
            std::nullopt,
            trip && bare && hops ? "under callgrind, the client's side: " + formatted(*trip / 1000) + "k less "
                    + formatted(*hops / 1000) + "k against " + formatted(*bare / 1000) + "k"
                                 : std::string(),
            trip });
    }
    auto mapped = cpuOf("mapThroughToSelf");
    auto byHand = cpuOf("mapByHand");
    rows.push_back({ "mapThroughToSelf / mapByHand", mapped && byHand ? std::optional(*mapped / *byHand) : std::nullopt,
        "x", 1.1, "medians of 5 repetitions" });
    // The same ratio in instructions, which a busy machine does not blur: the CPU ratio moves by a tenth between runs.
    auto mappedInstructions = instructionsOf("mapThroughToSelf");
    auto byHandInstructions = instructionsOf("mapByHand");
    rows.push_back({ "mapThroughToSelf / mapByHand instructions",
        mappedInstructions && byHandInstructions ? std::optional(*mappedInstructions / *byHandInstructions)
                                                 : std::nullopt,
        "x", 1.1, "under callgrind", mappedInstructions });

    // The app program: loading (dynamic loader and static set-up, up to main refusing an unknown option) against its
    // start to the home tab with 2 s of its clock; each the median of five runs in a fresh home folder.
    auto home = folder / "bench-app-home";
    auto script = folder / "bench-launch.txt";
    std::ofstream(script) << "wait 2\nquit\n";
    std::vector<std::string> environment { "TULO_HOME=" + home.string(),
        "TULO_RESOURCES=" + (source / "resources").string() };
    // Each start also writes what its demo store took (--store-cpu): its set-up, and its threads' TLS and answers.
    auto storeFigures = folder / "bench-launch-store.txt";
    std::vector<double> loading, launch, storeSetUp, storeServing;
    for (int run = 0; run < 5; ++run) {
        std::filesystem::remove_all(home);
        loading.push_back(runProcess({ app, "--no-such-option" }, environment).cpuSeconds);
        std::filesystem::remove_all(home);
        std::filesystem::remove(storeFigures);
        launch.push_back(
            runProcess({ app, "--script", script.string(), "--store-cpu", storeFigures.string() }, environment)
                .cpuSeconds);
        std::ifstream figures(storeFigures);
        std::string name;
        double seconds = 0;
        while (figures >> name >> seconds)
            (name == "set-up" ? storeSetUp : storeServing).push_back(seconds);
    }
    std::filesystem::remove(storeFigures);
    double launchSeconds = median(launch);
    // Shown, not held to a goal: the start's whole CPU time (the row after) is the goal.
    rows.push_back({ "tulo_app loading share of start",
        launchSeconds > 0 ? std::optional(100 * median(loading) / launchSeconds) : std::nullopt, "%", std::nullopt,
        formatted(1000 * median(loading)) + " of " + formatted(1000 * launchSeconds) + " ms cpu" });
    // The start a person feels runs no demo store: its part, as the same starts measured it (its set-up, and its
    // threads' TLS and answers), is taken out and named.
    {
        double setUp = storeSetUp.empty() ? 0 : 1000 * median(storeSetUp);
        double serving = storeServing.empty() ? 0 : 1000 * median(storeServing);
        double whole = 1000 * launchSeconds;
        rows.push_back({ "tulo_app start cpu, the store's part out",
            launchSeconds > 0 ? std::optional(whole - setUp - serving) : std::nullopt, "ms", 150,
            formatted(whole) + " ms whole, the demo store's " + formatted(setUp + serving) + " ms of it (set-up "
                + formatted(setUp) + ", TLS and answers " + formatted(serving) + ")" });
    }
    std::filesystem::remove_all(home);
    // As the walks run it: a phone that allowed the location before, else the question holds the walk's first touch.
    dropCachedPages(app);
    auto checkout = runProcess({ app, "--root", "shell", "--answered", "location", "--script",
                                   (source / "tests/app/scripts/checkout.txt").string() },
        environment);
    rows.push_back({ "tulo_app resident after checkout.txt",
        checkout.status == 0 ? std::optional(checkout.peakResidentMegabytes) : std::nullopt, "MB", 60,
        "peak resident set, the program read afresh from the disk" });
    std::filesystem::remove_all(home);
    std::filesystem::remove(script);
    rows.push_back(soakGrowthRow(app, source, folder, environment));

    Json summary = Json::array();
    // Counts as "12.3M" and "45.6k".
    auto count = [](double value) {
        return value >= 1e6 ? formatted(value / 1e6) + "M"
            : value >= 1e3  ? formatted(value / 1e3) + "k"
                            : formatted(value);
    };
    std::printf("\n%-46s %12s %12s %6s %12s  %s\n", "benchmark", "figure", "goal", "holds", "instructions", "");
    for (auto& row : rows) {
        bool holds = row.value && row.goal && *row.value <= *row.goal;
        bool isCount = row.unit.empty();
        auto shown = [&](double value) { return isCount ? count(value) : formatted(value) + " " + row.unit; };
        std::string figure = row.value ? shown(*row.value) : "missing";
        std::string goal = row.goal ? "<= " + shown(*row.goal) : "";
        std::string counted = row.instructions ? count(*row.instructions) : "";
        std::printf("%-46s %12s %12s %6s %12s  %s\n", row.name.c_str(), figure.c_str(), goal.c_str(),
            row.goal ? (holds ? "yes" : "no") : "", counted.c_str(), row.note.c_str());
        Json entry { { "name", row.name }, { "value", row.value ? Json(*row.value) : Json() }, { "unit", row.unit },
            { "note", row.note } };
        if (row.instructions)
            entry["instructions"] = *row.instructions;
        if (row.goal) {
            entry["goal"] = *row.goal;
            entry["holds"] = holds;
        }
        summary.push_back(std::move(entry));
    }
    std::ofstream(folder / "bench-summary.json") << summary.dump(2) << '\n';
    return 0;
}
