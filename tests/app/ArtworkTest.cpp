/*
 * Checks that each embedded picture decodes to a valid image of its expected width and height,
 * with an alpha channel.
 */
#include <Artwork.h>

#include <juce_graphics/juce_graphics.h>

#include <gtest/gtest.h>

TEST (Artwork, EmbeddedPicturesDecodeAtTheirSizesWithAlpha)
{
    struct Case { const char* data; int size; int width, height; };
    const Case cases[] = {
        { Artwork::icon_png,     Artwork::icon_pngSize,     34,  27 },
        { Artwork::emblem_png,   Artwork::emblem_pngSize,   150, 119 },
        { Artwork::wordmark_png, Artwork::wordmark_pngSize, 254, 88 },
    };

    for (const auto& c : cases)
    {
        const auto image = juce::ImageFileFormat::loadFrom (c.data, (size_t) c.size);
        // ASSERT ends the test at the first picture that does not decode, so no size is read from
        // an invalid image.
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getWidth(), c.width);
        EXPECT_EQ (image.getHeight(), c.height);
        EXPECT_TRUE (image.hasAlphaChannel());
    }
}
