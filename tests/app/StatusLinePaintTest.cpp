#include "tests/app/PagePaintProbe.h"

#include <Artwork.h>

#include <gtest/gtest.h>

using namespace pagepaint;

namespace
{
    // A picture of the status line: drawn whole into a rectangle of fixed pixel size,
    // its corner at fractions of the content's width and height (truncated).
    struct Picture
    {
        const char* name;
        const char* data;
        int dataSize;
        double x, y;
        int width, height;
    };

    const Picture pictures[] = {
        { "emblem",   Artwork::emblem_png,   Artwork::emblem_pngSize,   0.34, 0.885, 90,  75 },
        { "wordmark", Artwork::wordmark_png, Artwork::wordmark_pngSize, 0.47, 0.9,   140, 50 },
    };

    // Whether the picture's pixel at (x, y) is opaque and the pixels two around it have
    // its colour: scaled down, that colour stays as it is.
    bool isInsideAPatch (const juce::Image& image, int x, int y)
    {
        const auto colour = image.getPixelAt (x, y);

        if (colour.getAlpha() != 255)
            return false;

        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (! image.getBounds().contains (x + dx, y + dy) || image.getPixelAt (x + dx, y + dy) != colour)
                    return false;

        return true;
    }

    // Where the picture lies whole inside one colour, the content shows that colour;
    // just around its rectangle the content paints nothing.
    std::vector<Sample> pictureSamples (const Picture& picture, juce::Rectangle<int> area)
    {
        const auto image = juce::ImageFileFormat::loadFrom (picture.data, (size_t) picture.dataSize);
        const auto scaleX = (double) image.getWidth() / area.getWidth();
        const auto scaleY = (double) image.getHeight() / area.getHeight();
        std::vector<Sample> samples;

        for (int y = area.getY(); y < area.getBottom(); y += 2)
        {
            for (int x = area.getX(); x < area.getRight(); x += 2)
            {
                const auto sourceX = (int) ((x - area.getX() + 0.5) * scaleX);
                const auto sourceY = (int) ((y - area.getY() + 0.5) * scaleY);

                if (isInsideAPatch (image, sourceX, sourceY))
                    samples.push_back ({ picture.name, { x, y }, image.getPixelAt (sourceX, sourceY), 4 });
            }
        }

        const auto centre = area.getCentre();

        for (auto outside : { juce::Point<int> (area.getX() - 3, centre.y), juce::Point<int> (area.getRight() + 2, centre.y),
                              juce::Point<int> (centre.x, area.getY() - 3), juce::Point<int> (centre.x, area.getBottom() + 2) })
            samples.push_back ({ juce::String ("beside the ") + picture.name, outside, juce::Colour() });

        return samples;
    }
}

// The content paints only its two pictures; everything else shows the window's black.
TEST (StatusLinePaint, EmblemAndWordmarkAtFractionsOfTheContentInFixedPixelSizes)
{
    for (const auto& size : windowSizes)
    {
        SCOPED_TRACE (size.what);
        HostedEditor hosted (EditorModel::duvent, size);
        const auto painted = paintOf (*hosted.content);
        const auto w = size.contentWidth;
        const auto h = size.contentHeight;

        for (const auto& picture : pictures)
        {
            const auto samples = pictureSamples (picture, { (int) (picture.x * w), (int) (picture.y * h),
                                                            picture.width, picture.height });

            // Enough of the picture is looked at.
            EXPECT_GE (samples.size(), 4u + 20u) << picture.name;
            expectSamples (painted, samples);
        }

        expectSamples (painted, { { "the editor's place", { w / 2, h / 2 }, juce::Colour() },
                                  { "the status line's left end", { 10, h - 10 }, juce::Colour() } });
    }
}
