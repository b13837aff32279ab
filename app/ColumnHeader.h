#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The look of a caption or a strip's name label: "Arial" 15, not editable, accent text.
void styleCaptionLabel (juce::Label& label);

// The column of row captions beside a page's control strips, under a title. The
// captions stand in the order of a control record's bytes, so caption i + 1 names
// the row of the list that edits record byte i.
struct ColumnHeader
{
    explicit ColumnHeader (const juce::String& title);
    ~ColumnHeader();

    void styleLabels();
    void addToParent (juce::Component* parent);
    void setPosition (juce::Point<float> topLeft);
    void layoutLabels();

    // Top edge of the caption at a display index, as laid out.
    int getCaptionTop (int displayIndex) const;

    float x = 0.0f;
    float y = 0.0f;
    int width = 100;
    int height = 30;
    juce::String title;
    juce::Label* titleLabel = nullptr;
    juce::Label* channelLabel = nullptr;
    juce::Label* typeLabel = nullptr;
    juce::Label* noteLabel = nullptr;
    juce::Label* minValueLabel = nullptr;
    juce::Label* maxValueLabel = nullptr;
    juce::Label* msbLabel = nullptr;
    juce::Label* lsbLabel = nullptr;
    int rowSpacing = 30;
    juce::OwnedArray<juce::Label> captionLabels;   // display order, top to bottom

protected:
    // Puts one more caption at display index 6, before "MSB".
    juce::Label* insertEighthRowCaption (const juce::String& name, const juce::String& text);

private:
    juce::Label* addCaption (const juce::String& name, const juce::String& text);

    JUCE_DECLARE_NON_COPYABLE (ColumnHeader)
};

// The header of push records, with "BEHAVIOR" above "MSB".
struct PushColumnHeader : ColumnHeader
{
    explicit PushColumnHeader (const juce::String& title);

    juce::Label* behaviorLabel = nullptr;
};

// The header of turn records, with "LED RING" above "MSB".
struct TurnColumnHeader : ColumnHeader
{
    explicit TurnColumnHeader (const juce::String& title);

    juce::Label* ledRingLabel = nullptr;
};
