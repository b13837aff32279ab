/*
 * Tests that every editing page's lists show the layer image, both on a fresh editor and across a
 * save followed by a load into a second editor, for each editor type in the suite.
 */
#include "tests/app/GlobalPageTestSupport.h"
#include "tests/duvent/StripPageProbe.h"

using globalpagetest::writeBytes;

namespace
{
    // A strip of an editing page, and whether its page shows every stored byte,
    // also in lists that a rule disabled (the smaller model's encoders).
    struct EditorStrip
    {
        stripprobe::Strip strip;
        bool showsEveryByte;
    };

    // Gathers the strips of every tab after the first, opening a page that holds its own tabs into
    // those tab pages; each strip is marked by whether its tab is the smaller model's encoders
    // page.
    template <typename Editor>
    std::vector<EditorStrip> editingStrips (Editor& editor)
    {
        std::vector<EditorStrip> strips;
        const auto& tabs = editor.getTabs();

        for (int i = 1; i < tabs.getNumTabs(); ++i)
        {
            auto* page = tabs.getTabContentComponent (i);
            std::vector<juce::Component*> pages { page };

            if (auto* tabsPage = dynamic_cast<StripTabsPage*> (page))
                pages = stripprobe::tabPagesOf (tabsPage->getTabs());

            for (auto& strip : stripprobe::stripsOf (pages))
                strips.push_back ({ strip, dynamic_cast<NubelEncodersPage*> (page) != nullptr });
        }

        return strips;
    }

    std::vector<juce::String> shownTexts (const std::vector<EditorStrip>& strips)
    {
        std::vector<juce::String> texts;

        for (const auto& s : strips)
            for (auto* box : s.strip.boxes)
                texts.push_back (box->getText());

        return texts;
    }

    std::vector<int> typesOffered (const stripprobe::Strip& strip)
    {
        // The TYPE values a strip's form offers: five for a push strip, and 0, 2 and 3 for any
        // other form.
        return strip.form() == "push" ? std::vector<int> { 0, 1, 2, 3, 4 } : std::vector<int> { 0, 2, 3 };
    }

    template <typename Editor>
    using EditorShowsImage = GlobalPageTest<Editor>;
}

TYPED_TEST_SUITE (EditorShowsImage, GlobalPageEditors);

TYPED_TEST (EditorShowsImage, AFreshEditorShowsItsEmptyImage)
{
    TypeParam fresh;
    const auto& image = fresh.getLayerBlock().image;
    int shown = 0;

    for (const auto& s : editingStrips (fresh))
    {
        // The fifth box is checked as MAX VALUE on every strip, whether its list is enabled or
        // not.
        EXPECT_EQ (s.strip.boxes[4]->getText(), "0") << s.strip.label() << " MAX VALUE";

        for (auto* box : s.strip.boxes)
        {
            if (box->isEnabled())
            {
                // A list item's id is its byte plus one, so a byte of 0 shows as id 1.
                EXPECT_EQ (box->getSelectedId(), image[box->dataOffset] + 1) << s.strip.label() << ", byte " << box->dataOffset;
                ++shown;
            }
        }
    }

    // More than half the image bytes must be shown by enabled lists, so a page that disabled most
    // of its lists fails here.
    EXPECT_GT (shown, TestFixture::Traits::imageSize / 2);
    EXPECT_FALSE ((bool) editedValue.getValue());
}

// A layer whose records hold none of the strips' first selections is loaded, a
// TYPE picked on every strip and a MIN VALUE on every other one; saved and loaded
// into a fresh editor, every list shows what it showed before the save.
TYPED_TEST (EditorShowsImage, SaveThenLoadShowsWhatWasShownBeforeTheSave)
{
    using Traits = typename TestFixture::Traits;
    const auto strips = editingStrips (this->editor);

    std::vector<uint8_t> image (Traits::imageSize, 0);

    for (size_t s = 0; s < strips.size(); ++s)
    {
        const auto& strip = strips[s].strip;
        const auto types = typesOffered (strip);
        // Two strips in three get a MIN VALUE byte of 5; the third gets 128 on a push strip and
        // 130 on any other, the values the trailing note names.
        const auto minimum = s % 3 != 2 ? 5 : strip.form() == "push" ? 128 : 130;   // Dec/-1, Relative1
        // The TYPE cycles through the offered values by strip index: the fifth strip (s = 4) gets
        // type 4 if it is a push strip and type 2 otherwise; the record's bytes then go to its
        // boxes' data offsets.
        const auto record = stripprobe::unusualRecord (strip.boxes.size(), types[s % types.size()], minimum);

        for (size_t i = 0; i < record.size(); ++i)
            image[(size_t) strip.boxes[i]->dataOffset] = record[i];
    }

    auto load = [this] (TypeParam& editor, const juce::File& file)
    {
        this->dialogs.answers = { true };
        this->dialogs.files = { file };
        this->click (editor.getGlobalPage()->load);
    };

    // The layer file is the model's preset header followed by the image, written to disk so it can
    // be loaded.
    std::vector<uint8_t> layerFile (Traits::presetHeader.begin(), Traits::presetHeader.end());
    layerFile.insert (layerFile.end(), image.begin(), image.end());
    writeBytes (this->temp / "layer.bin", layerFile);
    load (this->editor, this->temp / "layer.bin");
    ASSERT_EQ (this->editorImage(), image);

    for (size_t s = 0; s < strips.size(); ++s)
    {
        const auto& strip = strips[s].strip;
        const auto types = typesOffered (strip);
        // Each strip moves to its next offered TYPE, sent synchronously so the page's handler has
        // run before the next change and before the texts are read.
        strip.boxes[1]->setSelectedId (types[(s + 1) % types.size()] + 1, juce::sendNotificationSync);

        auto& minBox = *strip.boxes[3];
        const auto step = strip.form() == "push" ? StripItemId::increment : StripItemId::firstRelative + 2;

        // Every other non-move strip whose MIN VALUE is enabled gets a step item: increment on a
        // push strip, the third relative item on any other, or id 9 when the list lacks that item.
        if (s % 2 == 1 && strip.form() != "move" && minBox.isEnabled())
            minBox.setSelectedId (minBox.indexOfItemId (step) >= 0 ? step : 9, juce::sendNotificationSync);
    }

    const auto shownBeforeSave = shownTexts (strips);
    const auto saved = this->temp / "picked.bin";
    this->dialogs.answers = { true };
    this->dialogs.files = { saved };
    this->click (this->page().save);
    ASSERT_TRUE (saved.existsAsFile());

    TypeParam loaded;
    loaded.setSize (1210, 651);
    loaded.distributeData();
    load (loaded, saved);

    const auto& loadedImage = loaded.getLayerBlock().image;
    // The image read back must equal the first editor's image after the edits, so the save kept
    // every byte.
    ASSERT_EQ (std::vector<uint8_t> (loadedImage, loadedImage + Traits::imageSize), this->editorImage());

    const auto loadedStrips = editingStrips (loaded);
    ASSERT_EQ (loadedStrips.size(), strips.size());
    // list walks the boxes of all strips in the order shownTexts gathered them, so each loaded box
    // is compared with its own text from before the save.
    size_t list = 0;

    for (const auto& s : loadedStrips)
    {
        for (size_t i = 0; i < s.strip.boxes.size(); ++i)
        {
            const auto& box = *s.strip.boxes[i];
            const auto& before = shownBeforeSave[list++];
            SCOPED_TRACE (s.strip.label() + " " + s.strip.form() + ", byte " + juce::String (box.dataOffset));

            // That page's refresh puts the stored value where a rule had dashed a list,
            // except in a push strip's MIN VALUE.
            const auto showsStoredValue = s.showsEveryByte && before == "--" && ! (s.strip.form() == "push" && i == 3);

            if (showsStoredValue)
                EXPECT_EQ (box.getSelectedId(), loadedImage[box.dataOffset] + 1);
            else
                EXPECT_EQ (box.getText(), before);
        }
    }
}
