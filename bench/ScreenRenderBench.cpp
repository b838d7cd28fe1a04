// The cost of a picture of the screen, as the runner's `shot` takes it: the home tab filled by the demo store (floors,
// banners, goods pictures, texts), drawn whole at scale 2. It should stay under 50 ms of CPU.

#include "app/AppRunner.h"
#include "demo/store/DemoStore.h"

#include "platform/core/Clock.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/LayerRenderer.h"
#include "platform/ui/UIApplication.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

void HomeScreen(benchmark::State& state)
{
    for (auto _ : state) {
        auto picture = LayerRenderer::renderScreen();
        benchmark::DoNotOptimize(picture.data());
    }
}
BENCHMARK(HomeScreen)->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
    // A home of its own, so the run starts as a first start does and leaves nothing behind.
    auto home = std::filesystem::temp_directory_path() / ("tulo-bench-screen-" + std::to_string(getpid()));
    std::filesystem::create_directories(home);
    setenv("TULO_HOME", home.c_str(), 1);
    std::string problem;
    auto store = AppRunner::startDemoStore(problem);
    if (!problem.empty()) {
        std::cerr << "bench_app: " << problem << '\n';
        return 1;
    }
    Clock::useManual();
    {
        std::ostringstream out;
        AppRunner runner(out, AppRunnerRoot::Shell, store.get());
        // Past the first-use guide and the home page's hint, with the home page's content loaded.
        for (const char* line : { "swipe", "swipe", "swipe", "tap 进入", "tap 首页提示", "wait 2" })
            runner.run(line);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    UIApplication::sharedApplication()->tearDown();
    std::error_code error;
    std::filesystem::remove_all(home, error);
    return 0;
}
