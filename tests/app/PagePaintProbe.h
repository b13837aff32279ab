#pragma once

#include "app/MainContentComponent.h"
#include "tests/app/ScriptedDialogs.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/sim/SimulatedMidiSystem.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <vector>

// Looks at what a component paints itself (its children left out), pixel by pixel,
// at the sizes that the running editor gives it.
namespace pagepaint
{
    const juce::Colour accent (0xffffab00);
    const juce::Colour gold (0xffffd700);
    const juce::Colour grey (0xff808080);
    const juce::Colour black (0xff000000);

    // A window size and the sizes that its editor gives its pages: the editor takes
    // 0.97 x 0.88 of the content (rounded), its tabs 5 pixels less on every side; a page
    // sits below a tab bar 30 pixels deep inside an outline of 2, and a sub-page sits
    // the same way above the sub-tab bar of its page.
    struct WindowSize
    {
        const char* what;
        int contentWidth, contentHeight;
        juce::Point<int> tabPage;
        juce::Point<int> subPage;
    };

    const WindowSize windowSizes[] = {
        { "smallest window",     980, 740, { 937, 609 },  { 933, 577 } },
        { "1920-pixel display", 1248, 740, { 1197, 609 }, { 1193, 577 } },
    };

    // The main content without a controller, showing the editor of `model` and laid
    // out at the window's size, as the app does it.
    struct HostedEditor
    {
        HostedEditor (EditorModel model, const WindowSize& size)
        {
            if (model == EditorModel::nubel)
                content->buttonClicked (&content->getDuventEditor().getGlobalPage()->previewNubel);

            content->setSize (size.contentWidth, size.contentHeight);
        }

        ScriptedDialogs dialogs;
        SimulatedMidiSystem midi;
        std::unique_ptr<MainContentComponent> content = std::make_unique<MainContentComponent>();
    };

    // What the component paints itself, without its children.
    inline juce::Image paintOf (juce::Component& component)
    {
        juce::Image picture (juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
        juce::Graphics g (picture);
        component.paint (g);
        return picture;
    }

    // A pixel that must have a colour; edges drawn at fractional positions are smoothed,
    // so some samples allow each channel to differ by `tolerance`.
    struct Sample
    {
        juce::String what;
        juce::Point<int> at;
        juce::Colour colour;
        int tolerance = 0;
    };

    inline ::testing::AssertionResult hasColour (const juce::Image& picture, const Sample& sample)
    {
        const auto actual = picture.getPixelAt (sample.at.x, sample.at.y);
        const auto near = [&sample] (juce::uint8 a, juce::uint8 b) { return std::abs (a - b) <= sample.tolerance; };

        if (near (actual.getAlpha(), sample.colour.getAlpha()) && near (actual.getRed(), sample.colour.getRed())
             && near (actual.getGreen(), sample.colour.getGreen()) && near (actual.getBlue(), sample.colour.getBlue()))
            return ::testing::AssertionSuccess();

        return ::testing::AssertionFailure() << sample.what << " at " << sample.at.toString() << " is "
                                             << actual.toDisplayString (true) << ", not "
                                             << sample.colour.toDisplayString (true);
    }

    inline void expectSamples (const juce::Image& picture, const std::vector<Sample>& samples)
    {
        for (const auto& sample : samples)
            EXPECT_TRUE (hasColour (picture, sample));
    }

    // A line of an editing page's frame, its ends as fractions of the page's width and height.
    struct Line
    {
        double x1, y1, x2, y2;
    };

    inline double distanceToSegment (juce::Point<double> p, juce::Point<double> a, juce::Point<double> b)
    {
        const auto ab = b - a;
        const auto t = juce::jlimit (0.0, 1.0, ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y));
        return p.getDistanceFrom (a + ab * t);
    }

    // The ground of an editing page of `size`: a frame 3 pixels wide and `lines` 3 pixels
    // thick in the accent colour on black. Each line shows the accent colour in its middle
    // and 4 pixels in from its ends, and black 6 pixels to either side and 4 pixels past
    // its ends (where no other line or the frame lies). `absent` are lines that other
    // pages draw but this one must not: black in their middle.
    inline std::vector<Sample> frameSamples (juce::Point<int> size, const std::vector<Line>& lines,
                                             const std::vector<Line>& absent = {})
    {
        const auto w = (double) size.x;
        const auto h = (double) size.y;
        const auto ends = [w, h] (const Line& l) { return std::make_pair (juce::Point<double> (l.x1 * w, l.y1 * h),
                                                                          juce::Point<double> (l.x2 * w, l.y2 * h)); };
        const auto pixel = [] (juce::Point<double> p) { return juce::Point<int> ((int) std::floor (p.x), (int) std::floor (p.y)); };
        const auto nameOf = [] (const Line& l)
        {
            return "(" + juce::String (l.x1) + ", " + juce::String (l.y1) + ") - (" + juce::String (l.x2) + ", "
                   + juce::String (l.y2) + ")";
        };

        // Black is only looked for where nothing else is drawn near.
        const auto isClear = [&] (juce::Point<int> at, const Line* except)
        {
            if (at.x < 5 || at.y < 5 || at.x >= size.x - 5 || at.y >= size.y - 5)
                return false;

            for (const auto& other : lines)
            {
                const auto [a, b] = ends (other);

                if (&other != except && distanceToSegment (at.toDouble() + juce::Point<double> (0.5, 0.5), a, b) < 4.0)
                    return false;
            }

            return true;
        };

        std::vector<Sample> samples {
            { "left frame", { 1, size.y / 2 }, accent },
            { "right frame", { size.x - 2, size.y / 2 }, accent },
            { "top frame", { size.x / 2, 1 }, accent },
            { "bottom frame", { size.x / 2, size.y - 2 }, accent },
        };

        for (const auto& line : lines)
        {
            const auto [a, b] = ends (line);
            const auto along = (b - a) / a.getDistanceFrom (b);
            const juce::Point<double> across (-along.y, along.x);
            const auto middle = (a + b) / 2.0;
            const auto name = "line " + nameOf (line);

            for (auto on : { a + along * 4.0, middle, b - along * 4.0 })
                samples.push_back ({ name, pixel (on), accent });

            for (auto off : { a - along * 4.0, b + along * 4.0, middle + across * 6.0, middle - across * 6.0 })
                if (isClear (pixel (off), &line))
                    samples.push_back ({ "beside " + name, pixel (off), black });
        }

        for (const auto& line : absent)
        {
            const auto [a, b] = ends (line);
            const auto middle = pixel ((a + b) / 2.0);

            if (isClear (middle, nullptr))
                samples.push_back ({ "no line " + nameOf (line), middle, black });
        }

        return samples;
    }

    // A circle outline 15 pixels across, 2 thick, in grey, its bounds' corner at `corner`:
    // grey at its left edge, black inside.
    inline void addCircleSamples (std::vector<Sample>& samples, const juce::String& what, juce::Point<double> corner)
    {
        const auto row = (int) std::floor (corner.y + 7.5);
        samples.push_back ({ what + ", edge", { (int) std::floor (corner.x), row }, grey, 48 });
        samples.push_back ({ what + ", inside", { (int) std::floor (corner.x + 7.5), row }, black });
    }

    // A filled square of 15 pixels whose corner is at `corner` (truncated when it sits
    // on whole pixels): its centre.
    inline Sample squareSample (const juce::String& what, juce::Point<double> corner, juce::Colour colour)
    {
        return { what, { (int) std::floor (corner.x + 7.5), (int) std::floor (corner.y + 7.5) }, colour };
    }

    // A fader track: a grey outline 1 pixel wide of 6 x `height` pixels at whole pixels
    // (x, y), empty inside, seen above the knob that covers its middle.
    inline void addTrackSamples (std::vector<Sample>& samples, const juce::String& what, int x, int y, int height)
    {
        samples.push_back ({ what + ", left edge", { x, y + 10 }, grey });
        samples.push_back ({ what + ", right edge", { x + 5, y + 10 }, grey });
        samples.push_back ({ what + ", inside", { x + 2, y + 10 }, black });
        samples.push_back ({ what + ", bottom edge", { x + 2, y + height - 1 }, grey });
        samples.push_back ({ what + ", below", { x + 2, y + height + 2 }, black });
    }

    // An editing page of an editor: the lines of its frame, lines that other pages draw
    // but this one must not, and what its panel schematic shows in gold.
    template <typename Editor, typename Lit>
    struct PageCase
    {
        const char* name;
        juce::Component& (*page) (Editor&);
        bool isSubPage;            // on a sub-tab of an editor's tab
        std::vector<Line> lines;
        std::vector<Line> absent;
        Lit lit;
    };

    // Paints every page at the sizes that its editor gives it in each window size and
    // samples its frame and schematic. The pages are also written to the build folder
    // (tests/snapshots), with their lists, for review by eye.
    template <typename Editor, typename Lit, size_t numPages>
    void expectPagesPaintedAtTheEditorsSizes (const PageCase<Editor, Lit> (&pages)[numPages],
                                              std::vector<Sample> (*schematicSamples) (juce::Point<int>, Lit))
    {
        constexpr auto isDuvent = std::is_same_v<Editor, DuventModeComponent>;

        for (const auto& size : windowSizes)
        {
            HostedEditor hosted (isDuvent ? EditorModel::duvent : EditorModel::nubel, size);
            Editor* editor = nullptr;

            if constexpr (isDuvent)
                editor = &hosted.content->getDuventEditor();
            else
                editor = &hosted.content->getNubelEditor();

            ASSERT_EQ (hosted.content->getCurrentModeComponent(), editor);

            for (const auto& row : pages)
            {
                SCOPED_TRACE (juce::String (row.name) + ", " + size.what);
                auto& page = row.page (*editor);
                const auto pageSize = row.isSubPage ? size.subPage : size.tabPage;
                ASSERT_EQ (juce::Point<int> (page.getWidth(), page.getHeight()), pageSize);

                const auto picture = paintOf (page);
                expectSamples (picture, frameSamples (pageSize, row.lines, row.absent));
                expectSamples (picture, schematicSamples (pageSize, row.lit));

                if (&size == &windowSizes[0])
                    shelltest::writeSnapshot (page, row.name);
            }
        }
    }
}
