/*
 * Describes, for each editing page of the mode editor, the frame lines it must paint and the panel
 * schematic pixels that must read gold, grey or black. It hands this table to a shared probe that
 * paints every page at the editor's sizes. The schematic samples are rebuilt for each page size
 * from the page's lit group.
 */
#include "tests/app/PagePaintProbe.h"

#include <gtest/gtest.h>

using namespace pagepaint;

namespace
{
    // The controls that a page shows in gold on its panel schematic; none: no schematic.
    enum class Lit { none, buttonRow1, buttonRow2, buttonRow3, faderButtonRow, buttonBlockTop, faderKnobs };

    // The panel schematic: its corner at (0.6 w, 0.6 h), its controls in fixed pixel sizes.
    // The squares of the rows, the tracks and the knobs sit on whole pixels (truncated),
    // the circles and the button block at the fractions.
    std::vector<Sample> schematicSamples (juce::Point<int> size, Lit lit)
    {
        // The schematic's corner is at 60% of width and height, e.g. (600, 360) on a 1000 by 600
        // page.
        const auto x0 = 0.6 * size.x;
        const auto y0 = 0.6 * size.y;
        // The lambda truncates to whole pixels: with x0 = 582.6 and dx = 20 it gives 602.
        const auto whole = [x0, y0] (double dx, double dy) { return juce::Point<double> ((int) (x0 + dx), (int) (y0 + dy)); };
        // Only the group the page names is gold and every other group is grey, so a page that
        // lights the wrong group fails in two places.
        const auto colourOf = [lit] (Lit part) { return part == lit ? gold : grey; };
        std::vector<Sample> samples;

        // A page without a schematic must show black where the first row's button square and the
        // block's top button would stand.
        if (lit == Lit::none)
        {
            samples.push_back (squareSample ("no button square", whole (0, 20), black));
            samples.push_back (squareSample ("no button block", { x0 + 185, y0 + 95 }, black));
            return samples;
        }

        // Eight encoders at a 20-pixel pitch, with three button rows 20, 40 and 60 pixels below
        // them.
        for (int i = 0; i < 8; ++i)
        {
            const auto n = " " + juce::String (i + 1);
            addCircleSamples (samples, "encoder" + n, { x0 + 20 * i, y0 });
            samples.push_back (squareSample ("button row 1," + n, whole (20 * i, 20), colourOf (Lit::buttonRow1)));
            samples.push_back (squareSample ("button row 2," + n, whole (20 * i, 40), colourOf (Lit::buttonRow2)));
            samples.push_back (squareSample ("button row 3," + n, whole (20 * i, 60), colourOf (Lit::buttonRow3)));
        }

        // Nine fader columns, also at a 20-pixel pitch; tracks start 5 pixels in and 90 down, and
        // fader buttons sit 170 down.
        for (int k = 0; k < 9; ++k)
        {
            const auto n = " " + juce::String (k + 1);
            addTrackSamples (samples, "fader track" + n, (int) (x0 + 5 + 20 * k), (int) (y0 + 90), 70);
            // The knob is sampled 5 right and 10 down from its truncated corner (x0 + 3 + 20k, y0
            // + 112); with k = 1 and corner (600, 360) that is (628, 482).
            samples.push_back ({ "fader knob" + n, { (int) (x0 + 3 + 20 * k) + 5, (int) (y0 + 112) + 10 },
                                 colourOf (Lit::faderKnobs) });
            samples.push_back (squareSample ("fader button" + n, whole (20 * k, 170), colourOf (Lit::faderButtonRow)));
        }

        // The block's last pair is grey on every page.
        for (int r = 0; r < 4; ++r)
        {
            for (int c = 0; c < 2; ++c)
            {
                const auto n = " " + juce::String (r) + "/" + juce::String (c);
                // Four rows by two columns at x0 + 185 and x0 + 210: encoders 23 pixels apart from
                // y0, buttons 25 apart from y0 + 95; with buttonBlockTop lit, only rows 0 to 2 are
                // gold.
                addCircleSamples (samples, "encoder block" + n, { x0 + 185 + 25 * c, y0 + 23 * r });
                samples.push_back (squareSample ("button block" + n, { x0 + 185 + 25 * c, y0 + 95 + 25 * r },
                                                 r < 3 ? colourOf (Lit::buttonBlockTop) : grey));
            }
        }

        return samples;
    }

    using Page = PageCase<DuventModeComponent, Lit>;

    // Lines are fractions of the page's width and height, x1, y1, x2, y2; this rule runs across
    // the top at 6.3% of the height.
    const Line upperRule { 0.02, 0.063, 0.97, 0.063 };
    const Line upperDivider { 0.12, 0.01, 0.12, 0.48 };
    const Line lowerDivider { 0.12, 0.5, 0.12, 0.98 };
    const Line loneStripRule { 0.02, 0.543, 0.28, 0.543 };
    // Encoder pages use a full-width lower rule at 0.553 instead of the short lone-strip rule.
    const std::vector<Line> encoderLines { upperRule, upperDivider, { 0.02, 0.553, 0.97, 0.553 }, lowerDivider };

    // Each row gives the page's name, the way to reach it in the editor, a flag that is true for
    // sub-tab pages and false for the two fader pages, two line lists and the lit group; the
    // button pages keep the lone-strip lines in the second list, except BT 25-33.
    const Page pages[] = {
        { "ENCODERS EN 1-8", [] (DuventModeComponent& e) -> juce::Component& { return *e.encodersPage->page1To8; }, true,
          encoderLines, {}, Lit::none },
        { "ENCODERS EN 9-16", [] (DuventModeComponent& e) -> juce::Component& { return *e.encodersPage->page9To16; }, true,
          encoderLines, {}, Lit::none },
        { "BUTTONS BT 1-8", [] (DuventModeComponent& e) -> juce::Component& { return *e.buttonsPage->page1To8; }, true,
          { upperRule, upperDivider }, { loneStripRule, lowerDivider }, Lit::buttonRow1 },
        { "BUTTONS BT 9-16", [] (DuventModeComponent& e) -> juce::Component& { return *e.buttonsPage->page9To16; }, true,
          { upperRule, upperDivider }, { loneStripRule, lowerDivider }, Lit::buttonRow2 },
        { "BUTTONS BT 17-24", [] (DuventModeComponent& e) -> juce::Component& { return *e.buttonsPage->page17To24; }, true,
          { upperRule, upperDivider }, { loneStripRule, lowerDivider }, Lit::buttonRow3 },
        { "BUTTONS BT 25-33", [] (DuventModeComponent& e) -> juce::Component& { return *e.buttonsPage->page25To33; }, true,
          { upperRule, upperDivider, loneStripRule, lowerDivider }, {}, Lit::faderButtonRow },
        { "BUTTONS BT 34-39", [] (DuventModeComponent& e) -> juce::Component& { return *e.buttonsPage->page34To39; }, true,
          { upperRule, upperDivider }, { loneStripRule, lowerDivider }, Lit::buttonBlockTop },
        { "FADER-TOUCH", [] (DuventModeComponent& e) -> juce::Component& { return *e.fadersTouchPage; }, false,
          { { 0.02, 0.062, 0.97, 0.062 }, upperDivider, { 0.02, 0.542, 0.28, 0.542 }, { 0.12, 0.5, 0.12, 0.95 } }, {},
          Lit::faderKnobs },
        { "FADERS+FOOT", [] (DuventModeComponent& e) -> juce::Component& { return *e.fadersFootPage; }, false,
          { upperRule, { 0.12, 0.01, 0.12, 0.4 },
            { 0.02, 0.543, 0.28, 0.543 }, { 0.12, 0.5, 0.12, 0.95 },    // FD 9
            { 0.35, 0.543, 0.6, 0.543 }, { 0.45, 0.5, 0.45, 0.95 },     // the pedal
            { 0.7, 0.543, 0.95, 0.543 }, { 0.8, 0.5, 0.8, 0.95 } },     // the foot switch
          {}, Lit::none },
    };
}

// Each row is painted at each size the editor gives its pages, with the schematic sampled for that
// row's lit group.
TEST (DuventPagePaint, FrameLinesAndPanelSchematicAtTheSizesTheEditorGivesThePages)
{
    expectPagesPaintedAtTheEditorsSizes (pages, schematicSamples);
}
