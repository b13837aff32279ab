/*
 * Checks the GLOBAL page's firmware update. The fixture points the page's application file into
 * the temp folder, and writeImage puts the model's firmware file under
 * Contents/Resources/UpdateFiles there. A test answers the update question with OK, clicks update,
 * then pumps until the device's thread ends. The bytes the simulated boot loader received are
 * compared with the file, and the progress bar's placement is checked. A second click during a
 * transfer, a missing, empty or oversized file, or a detached controller must start no transfer.
 */
#include "tests/app/GlobalPageTestSupport.h"

using globalpagetest::randomImage;
using globalpagetest::writeBytes;
using shelltest::pump;
using shelltest::pumpUntil;

namespace
{
    // Matched exactly, including the newline and trailing space.
    const juce::String updateQuestion = "Hardware in Update Mode!\nPlease click 'OK' to continue. ";
    const juce::String wrongUpdateText = "Please choose the right update file";

    template <typename Editor>
    class GlobalPageUpdate : public GlobalPageTest<Editor>
    {
    protected:
        using Traits = GlobalPageTraits<Editor>;

        GlobalPageUpdate()
        {
            // Runs after the base fixture exists; the base destructor resets it.
            GlobalPageBase::setApplicationFile (applicationFile);
        }

        // A made-up image for the simulated boot loader; its CRC slot is left zero.
        std::vector<uint8_t> writeImage (size_t size)
        {
            auto bytes = randomImage (size, 5);

            // Bytes 52 to 55 are zeroed; the size bound keeps empty and short files in range.
            for (size_t i = 52; i < 56 && i < size; ++i)
                bytes[i] = 0;

            writeBytes (imageFile, bytes);
            return bytes;
        }

        void confirmUpdate()
        {
            this->dialogs.answers = { true };
            this->click (this->page().update);
        }

        // The bar counts as shown only while the page is its parent.
        bool barIsShown() { return this->page().getUpdateProgressBar().getParentComponent() == &this->page(); }

        const juce::File applicationFile = this->temp / "KorvenEditor";
        const juce::File imageFile = applicationFile.getChildFile ("Contents/Resources/UpdateFiles")
                                                    .getChildFile (Traits::firmwareFileName);
    };
}

TYPED_TEST_SUITE (GlobalPageUpdate, GlobalPageEditors);

TYPED_TEST (GlobalPageUpdate, SendsTheModelsImageFromTheApplicationsResourcesWithProgress)
{
    auto& page = this->page();
    EXPECT_EQ (page.getFirmwareFile(), this->imageFile);

    const auto image = this->writeImage (10000);
    auto& c = this->attach (true);
    // The reply delay slows the transfer enough for the pump loop to see progress.
    c.setReplyDelayMs (10);

    this->confirmUpdate();

    ASSERT_EQ (this->dialogs.shown.size(), 1u);
    EXPECT_EQ (this->dialogs.shown[0].title, updateQuestion);
    EXPECT_EQ (this->dialogs.shown[0].icon, Dialogs::Icon::question);
    EXPECT_EQ (this->dialogs.shown[0].firstButton, "");   // "OK" and "Cancel"
    EXPECT_TRUE (this->barIsShown());
    const auto w = page.getWidth(), h = page.getHeight();
    // Placed from the page's size: for a page 1000 by 600 that is x 880, y 102, width 100, height
    // 18.
    EXPECT_EQ (page.getUpdateProgressBar().getBounds(),
               juce::Rectangle<int> (juce::roundToInt (0.88 * w), juce::roundToInt (0.17 * h),
                                     juce::roundToInt (0.1 * w), juce::roundToInt (0.03 * h)));

    bool sawProgress = false;
    EXPECT_TRUE (pumpUntil ([&]
    {
        // Progress is remembered from any poll, because it is back to 0 once the transfer is done.
        sawProgress = sawProgress || KORVEN::readUpdateProgress() > 0.0;
        return ! this->device->isThreadRunning();
    }));

    EXPECT_TRUE (sawProgress);
    EXPECT_EQ (this->device->getLastUpdateResult(), UpdateResult::completed);
    EXPECT_TRUE (c.hasCompleteImage());
    EXPECT_TRUE (c.isImageCrcValid());
    // The file follows the first block; the transfer fills the CRC slot at file offset 52.
    auto received = c.getReceivedImage();
    // Drops the first block, cuts the rest to the file's length and zeroes the CRC slot that the
    // transfer filled, leaving what should equal the file.
    received.erase (received.begin(), received.begin() + KORVEN::firmwareBlockSize);
    received.resize (image.size());
    std::fill (received.begin() + 52, received.begin() + 56, uint8_t (0));
    EXPECT_EQ (received, image);
    EXPECT_EQ (KORVEN::readUpdateProgress(), 0.0);
    EXPECT_TRUE (page.update.isEnabled());
    // A completed update adds no dialog after the question.
    EXPECT_EQ (this->dialogs.shown.size(), 1u);

    // Back in normal firmware, the next attach takes the bar away.
    c.setBootLoader (false);
    // Attaching again once the controller is in normal firmware removes the bar.
    this->editor.setDevice (nullptr, this->device);
    EXPECT_FALSE (this->barIsShown());
}

TYPED_TEST (GlobalPageUpdate, AnApplicationThatIsOneFileFindsTheImagesBesideIt)
{
    const auto executable = this->temp / "bin/KORVEN";
    ASSERT_TRUE (executable.create());
    GlobalPageBase::setApplicationFile (executable);

    // With a plain executable, the resource path starts from the executable's folder.
    EXPECT_EQ (this->page().getFirmwareFile(),
               (this->temp / "bin/Contents/Resources/UpdateFiles").getChildFile (GlobalPageTraits<TypeParam>::firmwareFileName));
}

TYPED_TEST (GlobalPageUpdate, ASecondUpdateDuringATransferStartsNothing)
{
    const auto image = this->writeImage (4096);
    auto& c = this->attach (true);
    // The longer delay keeps the first transfer running while the second click is made.
    c.setReplyDelayMs (30);

    this->confirmUpdate();
    ASSERT_TRUE (this->device->isThreadRunning());
    this->confirmUpdate();

    EXPECT_TRUE (pumpUntil ([&] { return ! this->device->isThreadRunning(); }));
    EXPECT_EQ (this->dialogs.titles(), juce::StringArray (updateQuestion, updateQuestion));
    // The second click asks again, but only one transfer's worth of blocks arrives.
    EXPECT_EQ (c.getAcceptedBlocks().size(), (size_t) KORVEN::firmwareBlockCount);
    EXPECT_EQ (this->device->getLastUpdateResult(), UpdateResult::completed);
}

TYPED_TEST (GlobalPageUpdate, StartsNothingWithoutAUsableImageOrAController)
{
    auto& c = this->attach (true);
    c.clearMessages();

    // Cancel: not even the bar.
    this->click (this->page().update);
    // With no scripted answer, the question is cancelled.
    EXPECT_FALSE (this->barIsShown());

    struct Case { const char* name; int size; };   // a negative size: no file

    for (const auto& tc : { Case { "missing", -1 }, Case { "empty", 0 },
                            Case { "oversized", KORVEN::firmwareFileLimit + 1 } })
    {
        SCOPED_TRACE (tc.name);
        this->imageFile.deleteFile();

        if (tc.size >= 0)
            this->writeImage ((size_t) tc.size);

        this->dialogs.shown.clear();
        this->confirmUpdate();

        // After OK the bar appears even with a bad file, then the wrong-file message follows, and
        // no data is loaded.
        EXPECT_TRUE (this->barIsShown());
        EXPECT_EQ (this->dialogs.titles(), juce::StringArray (updateQuestion, wrongUpdateText));
        EXPECT_FALSE (this->device->isThreadRunning());
        EXPECT_TRUE (this->device->firmwareData.isEmpty());
    }

    // A good image, but the controller was detached meanwhile.
    this->writeImage (4096);
    this->editor.setDevice (nullptr, nullptr);
    this->dialogs.shown.clear();
    this->confirmUpdate();

    // Detached: only the question is shown, with no wrong-file message, and nothing reaches the
    // controller.
    EXPECT_EQ (this->dialogs.titles(), juce::StringArray (updateQuestion));
    EXPECT_FALSE (this->device->isThreadRunning());
    pump (50);
    EXPECT_EQ (c.getNumReceivedMessages(), 0);
}
