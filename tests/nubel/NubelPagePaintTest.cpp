#include "tests/app/PagePaintProbe.h"

#include <gtest/gtest.h>

using namespace pagepaint;

namespace
{
    // The button row that a page shows in gold on its panel schematic; none: no schematic.
    enum class Lit { none, buttonRow1, buttonRow2 };

    // The smaller panel: the encoder row and two button rows from the corner (0.6 w, 0.6 h);
    // the fader and the two side squares, all grey, from other fractions of the page.
    // Squares, track and knob sit on whole pixels (truncated), the circles at the fractions.
    std::vector<Sample> schematicSamples (juce::Point<int> size, Lit lit)
    {
        const auto w = (double) size.x;
        const auto h = (double) size.y;
        const auto x0 = 0.6 * w;
        const auto y0 = 0.6 * h;
        const auto whole = [] (double x, double y) { return juce::Point<double> ((int) x, (int) y); };
        std::vector<Sample> samples;

        if (lit == Lit::none)
        {
            samples.push_back (squareSample ("no button square", whole (x0, y0 + 20), black));
            samples.push_back (squareSample ("no side square", whole (0.79 * w, y0 + 20), black));
            return samples;
        }

        for (int i = 0; i < 8; ++i)
        {
            const auto n = " " + juce::String (i + 1);
            addCircleSamples (samples, "encoder" + n, { x0 + 20 * i, y0 });
            samples.push_back (squareSample ("button row 1," + n, whole (x0 + 20 * i, y0 + 20),
                                             lit == Lit::buttonRow1 ? gold : grey));
            samples.push_back (squareSample ("button row 2," + n, whole (x0 + 20 * i, y0 + 40),
                                             lit == Lit::buttonRow2 ? gold : grey));

            // None of the larger panel's third row.
            samples.push_back (squareSample ("no button row 3," + n, whole (x0 + 20 * i, y0 + 60), black));
        }

        addTrackSamples (samples, "fader track", (int) (0.75 * w + 5 + 20), (int) (0.46 * h + 80), 55);
        samples.push_back ({ "fader knob", { (int) (0.75 * w + 3 + 20) + 5, (int) (0.46 * h + 100) + 10 }, grey });
        samples.push_back (squareSample ("upper side square", whole (0.79 * w, y0 + 20), grey));
        samples.push_back (squareSample ("lower side square", whole (0.79 * w, y0 + 40), grey));
        return samples;
    }

    using Page = PageCase<NubelModeComponent, Lit>;

    const Line upperRule { 0.02, 0.06, 0.97, 0.06 };
    const Line upperDivider { 0.12, 0.01, 0.12, 0.48 };
    const Line lowerRule { 0.02, 0.55, 0.97, 0.55 };
    const Line lowerDivider { 0.12, 0.5, 0.12, 0.95 };

    const Page pages[] = {
        { "NUBEL FADERS", [] (NubelModeComponent& e) -> juce::Component& { return *e.fadersPage; }, false,
          { upperRule, { 0.12, 0.01, 0.12, 0.4 } }, { lowerRule, lowerDivider }, Lit::none },
        { "NUBEL ENCODERS", [] (NubelModeComponent& e) -> juce::Component& { return *e.encodersPage; }, false,
          { upperRule, upperDivider, lowerRule, lowerDivider }, {}, Lit::none },
        { "NUBEL BUTTONS BT 1-8", [] (NubelModeComponent& e) -> juce::Component& { return *e.buttonsPage->page1To8; }, true,
          { upperRule, upperDivider }, { lowerRule, lowerDivider }, Lit::buttonRow1 },
        { "NUBEL BUTTONS BT 9-16", [] (NubelModeComponent& e) -> juce::Component& { return *e.buttonsPage->page9To16; }, true,
          { upperRule, upperDivider }, { lowerRule, lowerDivider }, Lit::buttonRow2 },
    };
}

TEST (NubelPagePaint, FrameLinesAndPanelSchematicAtTheSizesTheEditorGivesThePages)
{
    expectPagesPaintedAtTheEditorsSizes (pages, schematicSamples);
}
