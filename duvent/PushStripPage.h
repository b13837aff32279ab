#pragma once

#include "duvent/PanelSchematic.h"
#include "duvent/StripPage.h"

#include <memory>

// A page of push strips that shows where its controls sit on the panel: up to
// eight strips side by side under a "PUSH" header, on a page of nine the ninth
// alone in the lower half under a "PUSH" header of its own, and in the lower
// right quarter the panel schematic with the page's controls in gold.
class PushStripPage : public StripPage
{
public:
    // Heights of the frame's lines, as fractions of the page's height.
    struct Rules
    {
        double upperRule;           // across the top, above the first row of lists
        double lowerRule;           // beside the lone strip's header
        double lowerDividerBottom;  // end of the line right of that header
    };

    struct Layout
    {
        int stripCount;              // 1 .. maxStrips
        int firstRecord;             // image index of the first strip's record
        const char* labelPrefix;     // followed by the strip's number
        int firstNumber;
        PanelPart highlighted;
        Rules rules;
    };

    static constexpr int maxStrips = 10;
    static constexpr int rowLength = 8;

    explicit PushStripPage (const Layout& layout);
    ~PushStripPage() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    int getStripCount() const noexcept   { return stripCount; }

protected:
    // Draws the panel schematic with its top-left corner at `origin`.
    virtual void paintSchematic (juce::Graphics& g, juce::Point<double> origin);

    const int stripCount;
    const PanelPart highlighted;
    const Rules frameRules;

    PushColumnHeader pushHeader { "PUSH" };
    std::unique_ptr<PushColumnHeader> lowerPushHeader;   // only with a strip in the lower half

    // Only the first stripCount are set up and shown.
    ControlStrip strips[maxStrips];

private:
    bool hasLoneStrip() const noexcept   { return stripCount > rowLength; }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PushStripPage)
};
