/*
 * Typed tests of loading and saving preset files, whose bytes are the model's header from the
 * traits followed by the image. The fixture registers a probe page that counts refreshes. The load
 * and save helpers script a yes answer and one file for the chooser, then click the button. The
 * tests check the image taken, the state label named after the file, the dialog sequence and the
 * bytes on disk. Rejected or failed operations must leave the image, the state and the existing
 * files as they were. unistd.h supplies link, which makes a hard link.
 */
#include "tests/app/GlobalPageTestSupport.h"

#include <unistd.h>

using globalpagetest::fileBytes;
using globalpagetest::randomImage;
using globalpagetest::writeBytes;

namespace
{
    // Warning title the page shows for a file it rejects as a preset.
    const juce::String wrongPresetText = "Please choose the right preset file";

    template <typename Editor>
    class GlobalPagePresetFile : public GlobalPageTest<Editor>
    {
    protected:
        using Traits = GlobalPageTraits<Editor>;

        GlobalPagePresetFile()
        {
            // Registered in the constructor, so refreshes counts every load made by the test.
            this->page().addEditingPage (probe.component, [this] { ++probe.refreshes; });
        }

        // Builds a valid preset file: header bytes, then the image. Save's output is compared byte
        // for byte against it.
        std::vector<uint8_t> presetFile (const std::vector<uint8_t>& image) const
        {
            std::vector<uint8_t> bytes (Traits::presetHeader.begin(), Traits::presetHeader.end());
            bytes.insert (bytes.end(), image.begin(), image.end());
            return bytes;
        }

        // Answers the question with yes and picks the file.
        void load (const juce::File& file)
        {
            // answers and files feed the next dialogs in order: yes for the question, then this
            // file for the chooser.
            this->dialogs.answers = { true };
            this->dialogs.files = { file };
            this->click (this->page().load);
        }

        void save (const juce::File& file)
        {
            this->dialogs.answers = { true };
            this->dialogs.files = { file };
            this->click (this->page().save);
        }

        // Seed 7 keeps this image different from the ones the layer tests use.
        const std::vector<uint8_t> image = randomImage (Traits::imageSize, 7);
        globalpagetest::PageProbe probe;
    };
}

TYPED_TEST_SUITE (GlobalPagePresetFile, GlobalPageEditors);

TYPED_TEST (GlobalPagePresetFile, LoadTakesTheImageAndNamesTheStateAfterTheFile)
{
    auto& page = this->page();
    const auto file = this->temp / "A.bin";
    writeBytes (file, this->presetFile (this->image));

    this->load (file);

    EXPECT_EQ (this->editorImage(), this->image);
    EXPECT_EQ (this->probe.refreshes, 1);
    // The state takes the file's name without its extension.
    EXPECT_EQ (page.configDataState.getText(), "A");

    // Three dialogs: the question, the open chooser and the notice naming the picked file.
    ASSERT_EQ (this->dialogs.shown.size(), 3u);
    EXPECT_EQ (this->dialogs.shown[0].title, "LOAD preset?");
    EXPECT_EQ (this->dialogs.shown[0].message, "");
    EXPECT_EQ (this->dialogs.shown[0].firstButton, "Yes");
    const auto& chooser = this->dialogs.shown[1];
    EXPECT_EQ (chooser.kind, ScriptedDialogs::Kind::openFile);
    EXPECT_EQ (chooser.title, "Choose a file to open...");
    EXPECT_EQ (chooser.pattern, "*.bin");
    EXPECT_EQ (chooser.startFolder, juce::File::getSpecialLocation (juce::File::userHomeDirectory));
    const auto& notice = this->dialogs.shown[2];
    EXPECT_EQ (notice.kind, ScriptedDialogs::Kind::asyncMessage);
    EXPECT_EQ (notice.title, "File Chooser...");
    EXPECT_EQ (notice.message, "You picked: A.bin");

    // "No" and a cancelled dialog change nothing.
    this->click (page.load);
    // The earlier click had no answer and declined. This one accepts, but no file is scripted, so
    // the chooser is cancelled.
    this->dialogs.answers = { true };
    this->click (page.load);
    // Three earlier dialogs, one for the declined question, then a question and a chooser: 6.
    EXPECT_EQ (this->dialogs.shown.size(), 6u);
    EXPECT_EQ (this->probe.refreshes, 1);
}

TYPED_TEST (GlobalPagePresetFile, LoadAcceptsOnlyFilesOfItsModel)
{
    using Traits = GlobalPageTraits<TypeParam>;
    const bool duvent = Traits::hasPolarity;
    const auto imageOf = [] (unsigned seed) { return randomImage (Traits::imageSize, seed); };

    std::vector<uint8_t> longer = this->presetFile (imageOf (11));
    // Trailing bytes are allowed. Only the image-sized part after the header is expected to be
    // taken.
    longer.insert (longer.end(), 30, 0x55);

    std::vector<uint8_t> otherHeader = this->presetFile (imageOf (12));
    otherHeader[4] = 0x00;   // the DUVENT reader does not look at the fifth byte
    // A header differing in this byte is still accepted and its image taken, as the case table
    // requires.
    otherHeader[2] = duvent ? 0x01 : 0x07;

    const std::vector<uint8_t> headerOnly (Traits::presetHeader.begin(), Traits::presetHeader.end());

    std::vector<uint8_t> oneByteShort = this->presetFile (imageOf (13));
    oneByteShort.pop_back();

    std::vector<uint8_t> otherModel = duvent ? std::vector<uint8_t> { 0x20, 0x15, 0x00, 0x00, 0x00 }
                                             : std::vector<uint8_t> { 0x20, 0x15, 0x01, 0x04, 0x03 };
    // A file with the other model's header and a length of 800 bytes.
    otherModel.resize (800, 0x11);

    // The other model's header on a file of this model's length.
    auto otherModelOwnLength = otherModel;
    // Same header, cut or padded to the length a valid file of this model has, so only the header
    // can reject it.
    otherModelOwnLength.resize ((size_t) Traits::imageSize + 5);

    // An empty expected image: the image stays as it was.
    struct Case { const char* name; std::vector<uint8_t> bytes; bool accepted; std::vector<uint8_t> expectedImage; };

    const Case cases[] = {
        { "longer", longer, true, imageOf (11) },
        { "otherHeader", otherHeader, true, imageOf (12) },
        { "headerOnly", headerOnly, false, {} },
        { "oneByteShort", oneByteShort, false, {} },
        { "otherModel", otherModel, false, {} },
        { "otherModelOwnLength", otherModelOwnLength, false, {} },
        { "fourBytes", { 0x20, 0x15, 0x01, 0x04 }, false, {} },
        { "empty", {}, false, {} },
        { "wrongStart", { 0x21, 0x15, 0x01, 0x04, 0x03, 0x00 }, false, {} },
        { "missing", {}, false, {} },
    };

    for (const auto& tc : cases)
    {
        SCOPED_TRACE (tc.name);
        const auto file = this->temp / (juce::String (tc.name) + ".bin");

        // The "missing" case writes nothing, so the chooser returns a file that does not exist.
        if (juce::String (tc.name) != "missing")
            writeBytes (file, tc.bytes);

        const auto before = this->editorImage();
        const auto stateBefore = this->page().configDataState.getText();
        const auto refreshesBefore = this->probe.refreshes;
        this->dialogs.shown.clear();

        this->load (file);

        EXPECT_EQ (this->editorImage(), tc.expectedImage.empty() ? before : tc.expectedImage);
        // Every case shows three dialogs: the question, the chooser, then either the notice or the
        // warning.
        ASSERT_EQ (this->dialogs.shown.size(), 3u);

        if (tc.accepted)
        {
            EXPECT_EQ (this->probe.refreshes, refreshesBefore + 1);
            // An accepted file names the state after itself, for example "longer".
            EXPECT_EQ (this->page().configDataState.getText(), tc.name);
            EXPECT_EQ (this->dialogs.shown.back().title, "File Chooser...");
        }
        else
        {
            EXPECT_EQ (this->probe.refreshes, refreshesBefore);
            EXPECT_EQ (this->page().configDataState.getText(), stateBefore);
            EXPECT_EQ (this->dialogs.shown.back().title, wrongPresetText);
        }
    }
}

TYPED_TEST (GlobalPagePresetFile, LoadAsksAboutOverwritingOnlyWhereTheModelDoes)
{
    using Traits = GlobalPageTraits<TypeParam>;
    // Models with polarity ask about overwriting. The others always ask the plain question.
    const auto overwriteQuestion = Traits::hasPolarity ? "LOAD preset and overwrite" : "LOAD preset?";

    this->click (this->page().load);
    EXPECT_EQ (this->dialogs.shown.back().title, "LOAD preset?");

    // An edited editor is one reason to ask about overwriting.
    editedValue = true;
    this->click (this->page().load);
    EXPECT_EQ (this->dialogs.shown.back().title, overwriteQuestion);
    EXPECT_EQ (this->dialogs.shown.back().message, Traits::hasPolarity ? "Current editor preset?" : "");
    editedValue = false;

    // A state holding a layer name, set here without notifications, is enough to trigger the
    // overwrite question on its own.
    this->page().configDataState.setText ("LayerA", juce::dontSendNotification);
    this->click (this->page().load);
    EXPECT_EQ (this->dialogs.shown.back().title, overwriteQuestion);
}

TYPED_TEST (GlobalPagePresetFile, SaveWritesHeaderAndImageOverTheOldFileInOnePiece)
{
    using Traits = GlobalPageTraits<TypeParam>;
    auto& page = this->page();
    const auto target = this->temp / "out.bin";
    // 2000 old bytes are more than a preset file holds, so an exact size check after the save
    // shows the file was replaced, not written over from the start.
    writeBytes (target, std::vector<uint8_t> (2000, 0xEE));

    // Nothing edited and nothing read: nothing to save.
    this->save (target);
    // With nothing to save, only the warning appears: no question and no chooser.
    ASSERT_EQ (this->dialogs.shown.size(), 1u);
    EXPECT_EQ (this->dialogs.shown[0].title, "Noting to SAVE!");
    EXPECT_EQ (this->dialogs.shown[0].message, "Internal memory is empty!");
    EXPECT_EQ (this->dialogs.shown[0].firstButton, "Close");

    const auto source = this->temp / "in.bin";
    writeBytes (source, this->presetFile (this->image));
    this->load (source);
    this->dialogs.shown.clear();

    this->save (target);

    ASSERT_EQ (this->dialogs.shown.size(), 2u);
    EXPECT_EQ (this->dialogs.shown[0].title, "SAVE preset to Computer?");
    EXPECT_EQ (this->dialogs.shown[1].title, "Choose a file to save...");
    EXPECT_EQ (this->dialogs.shown[1].pattern, "*.bin");
    EXPECT_TRUE (this->dialogs.shown[1].warnAboutOverwriting);

    const auto written = fileBytes (target);
    // Five bytes more than the image: the header written before it.
    EXPECT_EQ (written.size(), (size_t) Traits::imageSize + 5);
    EXPECT_EQ (written, fileBytes (source));
    // Only in.bin and out.bin: saving leaves no other file behind in the folder.
    EXPECT_EQ (this->temp.folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 2);
    // Saving does not rename the state, which stays named after the loaded file.
    EXPECT_EQ (page.configDataState.getText(), "in");

    // A name that does not end in ".bin", in any case, gets it, so that Load lists
    // the file. A cancelled dialog or "No" writes nothing.
    struct Named { const char* typed; const char* saved; };
    // The check for ".bin" ignores case, so "UP.BIN" keeps its name while "set.bin.a" gets ".bin"
    // appended.
    const Named names[] = { { "plain", "plain.bin" }, { "Live 2.0", "Live 2.0.bin" }, { "other.set", "other.set.bin" },
                            { "set.bin.a", "set.bin.a.bin" }, { "UP.BIN", "UP.BIN" } };

    for (const auto& named : names)
    {
        SCOPED_TRACE (named.typed);
        this->save (this->temp / named.typed);
        EXPECT_EQ (fileBytes (this->temp / named.saved), fileBytes (source));

        if (juce::String (named.typed) != named.saved)
        {
            EXPECT_FALSE ((this->temp / named.typed).exists());
        }
    }

    // The first click declines. The second accepts, but no file is scripted, so the chooser is
    // cancelled.
    this->click (page.save);
    this->dialogs.answers = { true };
    this->click (page.save);
    // The two files from before plus the five saved names: 7.
    EXPECT_EQ (this->temp.folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 7);

    // A folder that does not exist: nothing is written anywhere, and the user is told.
    this->dialogs.shown.clear();
    this->save (this->temp / "missing/x.bin");
    // The save does not create the missing folder.
    EXPECT_FALSE ((this->temp / "missing").exists());
    EXPECT_EQ (this->temp.folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 7);
    EXPECT_TRUE (this->dialogs.shown.back().title.contains ("could not be saved"));
}

TYPED_TEST (GlobalPagePresetFile, AFailedSaveIsReportedAndLeavesWhatWasThere)
{
    // Where the file should go: under a file, or on a folder that holds a file.
    const auto notAFolder = this->temp / "notAFolder";
    writeBytes (notAFolder, { 1, 2, 3 });
    const auto folder = this->temp / "folder.bin";
    // Leaves a folder named folder.bin holding a file, so the chosen path is a folder.
    writeBytes (folder.getChildFile ("inside"), { 4, 5, 6 });

    // Marks the editor as edited, so there is something to save and the question and chooser
    // appear.
    editedValue = true;

    for (const auto& target : { notAFolder.getChildFile ("x.bin"), folder })
    {
        SCOPED_TRACE (target.getFullPathName());
        this->dialogs.shown.clear();
        this->save (target);

        // The question, the chooser, then the failure report at index 2.
        ASSERT_EQ (this->dialogs.shown.size(), 3u);
        const auto& report = this->dialogs.shown[2];
        EXPECT_EQ (report.kind, ScriptedDialogs::Kind::message);
        EXPECT_EQ (report.icon, Dialogs::Icon::warning);
        EXPECT_TRUE (report.title.contains ("could not be saved")) << report.title;
        EXPECT_NE (report.message, "");

        EXPECT_EQ (fileBytes (notAFolder), (std::vector<uint8_t> { 1, 2, 3 }));
        EXPECT_EQ (fileBytes (folder.getChildFile ("inside")), (std::vector<uint8_t> { 4, 5, 6 }));
        // Still only notAFolder and folder.bin: a failed save leaves nothing behind.
        EXPECT_EQ (this->temp.folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 2);
    }
}

TYPED_TEST (GlobalPagePresetFile, SaveReplacesTheOldFileInsteadOfWritingIntoIt)
{
    const auto target = this->temp / "set.bin";
    const auto link = this->temp / "link.bin";
    const std::vector<uint8_t> oldBytes (300, 0xEE);
    writeBytes (target, oldBytes);
    // The hard link shares target's data. If Save wrote into the existing file, both names would
    // show the new bytes.
    ASSERT_EQ (::link (target.getFullPathName().toRawUTF8(), link.getFullPathName().toRawUTF8()), 0);

    editedValue = true;
    this->save (target);

    EXPECT_EQ (fileBytes (target), this->presetFile (this->editorImage()));
    // The link still holds the old bytes, so the save put a new file in target's place.
    EXPECT_EQ (fileBytes (link), oldBytes);
}

TYPED_TEST (GlobalPagePresetFile, SaveAsksBeforeReplacingTheFileWhoseExtensionItAdds)
{
    editedValue = true;

    // The native dialog saw only the name typed: the page asks about the ".bin" file itself.
    for (const juce::String typed : { "set", "set.a" })
    {
        const auto existing = this->temp / (typed + ".bin");
        const std::vector<uint8_t> oldBytes (300, 0xEE);
        writeBytes (existing, oldBytes);

        for (const bool replace : { false, true })
        {
            SCOPED_TRACE (typed + (replace ? ", Yes" : ", No"));
            this->dialogs.shown.clear();
            // The first yes answers the save question. The second answers the replace question for
            // the ".bin" file.
            this->dialogs.answers = { true, replace };
            this->dialogs.files = { this->temp / typed };
            this->click (this->page().save);

            // The save question, the chooser, then the page's own replace question.
            ASSERT_EQ (this->dialogs.shown.size(), 3u);
            const auto& question = this->dialogs.shown[2];
            EXPECT_EQ (question.kind, ScriptedDialogs::Kind::question);
            EXPECT_TRUE (question.title.contains (existing.getFileName()) || question.message.contains (existing.getFileName()));
            EXPECT_EQ (fileBytes (existing), replace ? this->presetFile (this->editorImage()) : oldBytes);
            // The name as typed, without ".bin", is never created, whichever answer is given.
            EXPECT_FALSE ((this->temp / typed).exists());
        }
    }
}

TYPED_TEST (GlobalPagePresetFile, ALoadThatCannotReadTheFileIsReported)
{
    // Its reported size (0) differs from what reading it gives.
    const juce::File unreadable ("/proc/self/status");
    ASSERT_TRUE (unreadable.existsAsFile());
    juce::MemoryBlock data;
    // The test needs JUCE's load to fail on this file, which the reported size makes happen.
    ASSERT_FALSE (unreadable.loadFileAsData (data));

    const auto before = this->editorImage();
    this->load (unreadable);

    ASSERT_EQ (this->dialogs.shown.size(), 3u);
    EXPECT_EQ (this->dialogs.shown[2].title, "The preset file could not be read");
    EXPECT_EQ (this->dialogs.shown[2].icon, Dialogs::Icon::warning);
    EXPECT_EQ (this->editorImage(), before);
    EXPECT_EQ (this->probe.refreshes, 0);
    // The state keeps the page's starting text, "empty".
    EXPECT_EQ (this->page().configDataState.getText(), "empty");
}

TYPED_TEST (GlobalPagePresetFile, ALayerReadBeforeADetachIsStillSomethingToSaveAndToLose)
{
    using Traits = GlobalPageTraits<TypeParam>;
    auto& c = this->addController();
    c.setLayerImage (1, this->image);
    // Attaching reads layer 1 into the editor, and detaching keeps that image.
    this->editor.setDevice (nullptr, this->device);
    this->editor.setDevice (nullptr, nullptr);
    ASSERT_EQ (this->editorImage(), this->image);
    ASSERT_EQ (this->page().configDataState.getText(), "empty");
    // The read left the state at "empty" and the edited flag cleared, yet the image still counts
    // below.
    ASSERT_FALSE (static_cast<bool> (editedValue.getValue()));

    const auto target = this->temp / "read.bin";
    // The save goes through because a layer read counts as something to save.
    this->save (target);
    EXPECT_EQ (fileBytes (target), this->presetFile (this->image));

    this->click (this->page().load);
    // The read image also counts as something to lose, so models with polarity ask about
    // overwriting.
    EXPECT_EQ (this->dialogs.shown.back().title, Traits::hasPolarity ? "LOAD preset and overwrite" : "LOAD preset?");
}
