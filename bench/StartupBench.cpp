#include "app/MainWindow.h"
#include "tests/sim/SimulatedMidiSystem.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
    bool canShowWindows (benchmark::State& state)
    {
        if (std::getenv ("DISPLAY") == nullptr)
        {
            state.SkipWithError ("needs a display (DISPLAY is not set)");
            return false;
        }

        // As in the application: with a factory in place the toolkit handles the
        // X server's errors itself.
        if (juce::JUCEApplicationBase::createInstance == nullptr)
            juce::JUCEApplicationBase::createInstance = [] () -> juce::JUCEApplicationBase* { return nullptr; };

        return true;
    }

    // The start of a process: the toolkit set up from nothing (message loop, X
    // connection, fonts), then the window with no controller connected, up to the
    // moment it is visible.
    void startupToVisibleWindow (benchmark::State& state)
    {
        if (! canShowWindows (state))
            return;

        SimulatedMidiSystem noPorts;

        for (auto _ : state)
        {
            auto gui = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
            auto window = std::make_unique<KORVENApplication::MainWindow> ("KORVEN");
            benchmark::DoNotOptimize (window->isVisible());

            state.PauseTiming();
            window = nullptr;
            gui = nullptr;
            state.ResumeTiming();
        }
    }

    // The window alone, with the toolkit already running: the content's scan, both
    // editors and the window itself.
    void windowToVisible (benchmark::State& state)
    {
        if (! canShowWindows (state))
            return;

        juce::ScopedJuceInitialiser_GUI gui;
        SimulatedMidiSystem noPorts;

        for (auto _ : state)
        {
            auto window = std::make_unique<KORVENApplication::MainWindow> ("KORVEN");
            benchmark::DoNotOptimize (window->isVisible());

            state.PauseTiming();
            window = nullptr;
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
            state.ResumeTiming();
        }
    }
}

BENCHMARK (startupToVisibleWindow)->Unit (benchmark::kMillisecond)->Iterations (30);
BENCHMARK (windowToVisible)->Unit (benchmark::kMillisecond)->MinTime (2.0);
