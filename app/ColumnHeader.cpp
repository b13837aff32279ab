/*
 * Builds a column of row captions for a page. The constructor creates eight labels in display
 * order, and the push and turn variants insert one more above "MSB". styleLabels, addToParent,
 * setPosition and layoutLabels then style the labels, show them in a parent and stack them.
 * captionLabels owns every label, and the named fields only point into it.
 */
#include "app/ColumnHeader.h"

void styleCaptionLabel (juce::Label& label)
{
    label.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    label.setEditable (false, false, false);
    label.setColour (juce::Label::textColourId, juce::Colour (0xFFFFAB00));
    label.setColour (juce::TextEditor::textColourId, juce::Colours::black);
    label.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
}

ColumnHeader::ColumnHeader (const juce::String& titleText)
    : title (titleText)
{
    // Display index 0 is the title, and channel through lsb follow at indices 1 to 7.
    titleLabel    = addCaption (title, title);
    channelLabel  = addCaption ("channel", "CHANNEL");
    typeLabel     = addCaption ("type", "TYPE");
    noteLabel     = addCaption ("note", "NO.");
    minValueLabel = addCaption ("minValue", "MIN VALUE");
    maxValueLabel = addCaption ("maxValue", "MAX VALUE");
    msbLabel      = addCaption ("msb", "MSB");
    lsbLabel      = addCaption ("lsb", "LSB");
}

// The captions go with captionLabels, from the last to the first.
ColumnHeader::~ColumnHeader() = default;

juce::Label* ColumnHeader::addCaption (const juce::String& name, const juce::String& text)
{
    return captionLabels.add (new juce::Label (name, text));
}

juce::Label* ColumnHeader::insertEighthRowCaption (const juce::String& name, const juce::String& text)
{
    // With the eight base captions, index 6 is "MSB", so the new caption takes 6 and MSB and LSB
    // move to 7 and 8. With fewer than six captions it is appended.
    return captionLabels.insert (juce::jmin (6, captionLabels.size()), new juce::Label (name, text));
}

void ColumnHeader::styleLabels()
{
    for (auto* label : captionLabels)
        styleCaptionLabel (*label);
}

void ColumnHeader::addToParent (juce::Component* parent)
{
    for (auto* label : captionLabels)
        parent->addAndMakeVisible (label, -1);
}

void ColumnHeader::setPosition (juce::Point<float> topLeft)
{
    x = topLeft.x;
    y = topLeft.y;
}

void ColumnHeader::layoutLabels()
{
    // Stacks each caption rowSpacing below the previous one: with y = 40 and the default spacing
    // of 30, caption 3 gets its top at 130. setPosition alone moves nothing until this runs.
    for (int i = 0; i < captionLabels.size(); ++i)
        captionLabels[i]->setBounds ((int) x, (int) (y + (float) (rowSpacing * i)), width, height);
}

int ColumnHeader::getCaptionTop (int displayIndex) const
{
    return captionLabels[displayIndex]->getY();
}

PushColumnHeader::PushColumnHeader (const juce::String& titleText)
    : ColumnHeader (titleText)
{
    behaviorLabel = insertEighthRowCaption ("behavior", "BEHAVIOR");
}

TurnColumnHeader::TurnColumnHeader (const juce::String& titleText)
    : ColumnHeader (titleText)
{
    ledRingLabel = insertEighthRowCaption ("ledRing", "LED RING");
}
