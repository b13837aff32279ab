/*
 * Tests the caption column of a strip: the names, texts, fonts and colours of its labels, and how
 * the plain header and its push and turn variants stack their rows.
 */
#include "app/ColumnHeader.h"

#include <gtest/gtest.h>

namespace
{
    struct Caption
    {
        const char* name;
        const char* text;
    };

    // Checks the header's labels in order against the expected names and texts, each 100 by 30
    // pixels, the i-th one 30 pixels below the first, at the header's position truncated to whole
    // pixels.
    void expectCaptions (const ColumnHeader& header, const std::vector<Caption>& expected, float x, float y)
    {
        ASSERT_EQ (header.captionLabels.size(), (int) expected.size());

        for (int i = 0; i < header.captionLabels.size(); ++i)
        {
            const auto& label = *header.captionLabels[i];
            SCOPED_TRACE (expected[(size_t) i].text);

            EXPECT_EQ (label.getName(), expected[(size_t) i].name);
            EXPECT_EQ (label.getText(), expected[(size_t) i].text);
            EXPECT_EQ (label.getBounds(), juce::Rectangle<int> ((int) x, (int) y + 30 * i, 100, 30));
        }
    }
}

TEST (ColumnHeader, PlainHeaderHasEightCaptionsWithMsbUnderMaxValue)
{
    juce::Component parent;
    ColumnHeader header ("MOVE");
    header.addToParent (&parent);
    header.styleLabels();
    // A fractional position: the labels are expected at 20, 12, both values truncated toward zero.
    header.setPosition ({ 20.5f, 12.9f });
    header.layoutLabels();

    expectCaptions (header, { { "MOVE", "MOVE" }, { "channel", "CHANNEL" }, { "type", "TYPE" }, { "note", "NO." },
                              { "minValue", "MIN VALUE" }, { "maxValue", "MAX VALUE" }, { "msb", "MSB" },
                              { "lsb", "LSB" } }, 20.0f, 12.0f);

    EXPECT_EQ (header.msbLabel, header.captionLabels[6]);
    // The parent given to addToParent holds the eight labels as its children.
    EXPECT_EQ (parent.getNumChildComponents(), 8);

    for (auto* label : header.captionLabels)
    {
        EXPECT_TRUE (label->isVisible());
        EXPECT_FALSE (label->isEditable());
        EXPECT_EQ (label->getFont().getTypefaceName(), "Arial");
        EXPECT_EQ (label->getFont().getHeight(), 15.0f);
        EXPECT_EQ (label->findColour (juce::Label::textColourId), juce::Colour (0xFFFFAB00));
    }
}

TEST (ColumnHeader, VariantsPutTheirEighthRowAboveMsb)
{
    PushColumnHeader push ("PUSH");
    TurnColumnHeader turn ("TURN");
    push.setPosition ({ 10.0f, 40.0f });
    turn.setPosition ({ 10.0f, 40.0f });
    push.layoutLabels();
    turn.layoutLabels();

    // The six captions the variants share with the plain header; each variant then adds its own
    // row before MSB and LSB.
    const std::vector<Caption> head { { "PUSH", "PUSH" }, { "channel", "CHANNEL" }, { "type", "TYPE" },
                                      { "note", "NO." }, { "minValue", "MIN VALUE" }, { "maxValue", "MAX VALUE" } };

    auto pushCaptions = head;
    pushCaptions.insert (pushCaptions.end(), { { "behavior", "BEHAVIOR" }, { "msb", "MSB" }, { "lsb", "LSB" } });
    expectCaptions (push, pushCaptions, 10.0f, 40.0f);

    auto turnCaptions = head;
    turnCaptions[0] = { "TURN", "TURN" };
    turnCaptions.insert (turnCaptions.end(), { { "ledRing", "LED RING" }, { "msb", "MSB" }, { "lsb", "LSB" } });
    expectCaptions (turn, turnCaptions, 10.0f, 40.0f);

    // From y = 40, row k sits at 40 + 30 k: MAX VALUE as row 5 at 190, the eighth row at 220, MSB
    // at 250 and LSB at 280.
    EXPECT_EQ (push.maxValueLabel->getY(), 190);
    EXPECT_EQ (push.behaviorLabel->getY(), 220);
    EXPECT_EQ (push.msbLabel->getY(), 250);
    EXPECT_EQ (push.lsbLabel->getY(), 280);
    EXPECT_EQ (turn.ledRingLabel->getY(), 220);
}
