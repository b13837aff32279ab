/*
 * Typed tests that drive the global page's Get A/B and Dump A/B buttons against a simulated
 * controller, then check the editor image, the page's state label, the edited flag, the refresh
 * count of a registered page and the dialogs shown. The fixture gives the controller two different
 * random layers, attaches it and lets the attach settle. It then clears the controller's message
 * log and registers a probe page that counts refreshes. Each test scripts the dialog answers
 * before a click and sets how the controller behaves: delay, silence, reply size, checksum or a
 * custom responder. It then compares the logged layer requests and the dialog titles.
 */
#include "tests/app/GlobalPageTestSupport.h"

using globalpagetest::randomImage;

namespace
{
    // Value of the SysEx data byte at index 3 that marks a layer request, as the custom responders
    // test it. commandValues collects the requests carrying it, and the tests expect 1 for layer A
    // and 2 for layer B.
    constexpr uint8_t layerRequestCommand = 0x52;
    // Warning title shown when a reply starts as a dump of the requested layer but fails the
    // checksum or is too short.
    const juce::String crcErrorText = "Data CRC error, please try get Layer again";
    // Warning title shown once the page has sent its request twice and still has no matching
    // reply.
    const juce::String noAnswerText = "No answer from hardware, please try get Layer again";

    template <typename Editor>
    class GlobalPageLayerTransfer : public GlobalPageTest<Editor>
    {
    protected:
        using Traits = GlobalPageTraits<Editor>;

        // A controller in Standard mode holding two different layers; layer A is
        // read by the attach.
        SimulatedController& attachWithLayers()
        {
            // The layer images must be set before setDevice so the attach's read sees them.
            auto& c = this->addController();
            c.setLayerImage (1, layerA);
            c.setLayerImage (2, layerB);
            this->editor.setDevice (nullptr, this->device);
            // Pumping and then waiting for idle lets the attach exchange finish. clearMessages
            // then drops it, so commandValues and the controller's counts hold only what the test
            // itself causes.
            shelltest::pump (50);
            c.waitUntilIdle();
            c.clearMessages();

            // The probe is registered after the attach has settled, so its counter starts at zero
            // and counts only the refreshes from the test's own clicks.
            this->page().addEditingPage (probe.component, [this] { ++probe.refreshes; });
            return c;
        }

        // Different seeds give two different images, so reading the wrong layer shows up as an
        // editorImage mismatch.
        const std::vector<uint8_t> layerA = randomImage (Traits::imageSize, 1);
        const std::vector<uint8_t> layerB = randomImage (Traits::imageSize, 2);
        globalpagetest::PageProbe probe;
    };
}

// Every test below runs once for each editor type listed in GlobalPageEditors.
TYPED_TEST_SUITE (GlobalPageLayerTransfer, GlobalPageEditors);

TYPED_TEST (GlobalPageLayerTransfer, GetReadsTheChosenLayerAfterTheQuestionAndRefreshesThePages)
{
    using Traits = GlobalPageTraits<TypeParam>;
    auto& page = this->page();
    auto& c = this->attachWithLayers();
    ASSERT_EQ (this->editorImage(), this->layerA);

    // "No" asks nothing of the controller.
    this->click (page.getB);
    EXPECT_TRUE (this->commandValues (layerRequestCommand).empty());
    EXPECT_EQ (this->probe.refreshes, 0);

    // One scripted yes answers the confirmation question. The result dialog that follows is a
    // message and takes no answer.
    this->dialogs.answers = { true };
    this->click (page.getB);

    // Exactly one request with value 2: a good first reply means no retry.
    EXPECT_EQ (this->commandValues (layerRequestCommand), std::vector<int> { 2 });
    EXPECT_EQ (this->editorImage(), this->layerB);
    EXPECT_EQ (this->probe.refreshes, 1);
    EXPECT_EQ (page.configDataState.getText(), "LayerB");
    // Reading a layer from hardware leaves the edited flag cleared.
    EXPECT_FALSE (static_cast<bool> (editedValue.getValue()));

    // Three dialogs: index 0 is the question declined by the first click, 1 the accepted question
    // and 2 the success message.
    ASSERT_EQ (this->dialogs.shown.size(), 3u);
    const auto& question = this->dialogs.shown[1];
    EXPECT_EQ (question.title, "Do you really want?");
    EXPECT_EQ (question.firstButton, "Yes");
    EXPECT_EQ (question.secondButton, "No");
    EXPECT_EQ (this->dialogs.shown[2].title, juce::String (Traits::layerReadTitle) + "B OK");
    EXPECT_EQ (this->dialogs.shown[2].kind, ScriptedDialogs::Kind::message);

    // A reply longer than a frame: only the frame's bytes count.
    c.setReplySizeChange (40);
    this->dialogs.answers = { true };
    this->click (page.getA);
    EXPECT_EQ (this->editorImage(), this->layerA);
    EXPECT_EQ (page.configDataState.getText(), "LayerA");
    // Dialogs accumulate: the three earlier ones plus this click's question put the success
    // message at index 4.
    EXPECT_EQ (this->dialogs.titles()[4], juce::String (Traits::layerReadTitle) + "A OK");

    // A reply cut short is a data error, also where the frame held before is the
    // same layer's and would fill the gap.
    c.setReplySizeChange (-10);
    this->dialogs.answers = { true };
    this->click (page.getA);
    // Two more dialogs after index 4: the question at 5 and the checksum warning at 6.
    EXPECT_EQ (this->dialogs.titles()[6], crcErrorText);
    // Layer A was already the image before this click, so this equality alone proves nothing. The
    // warning and the unchanged refresh count below show the short reply was rejected.
    EXPECT_EQ (this->editorImage(), this->layerA);
    // Two refreshes: one from the Get B and one from the first Get A. The rejected read adds none.
    EXPECT_EQ (this->probe.refreshes, 2);
}

TYPED_TEST (GlobalPageLayerTransfer, AFailedGetChangesNeitherTheImageNorThePagesNorTheState)
{
    auto& page = this->page();
    auto& c = this->attachWithLayers();
    const auto stateBefore = page.configDataState.getText();

    // A frame with a wrong checksum: the warning, nothing taken over.
    c.setCorruptLayerCrc (true);
    this->dialogs.answers = { true };
    this->click (page.getB);

    // Only the accepted question and the warning. No success message follows a checksum failure.
    ASSERT_EQ (this->dialogs.shown.size(), 2u);
    EXPECT_EQ (this->dialogs.shown[1].title, "Data CRC error, please try get Layer again");
    EXPECT_EQ (this->dialogs.shown[1].icon, Dialogs::Icon::warning);
    EXPECT_EQ (this->editorImage(), this->layerA);
    EXPECT_EQ (this->probe.refreshes, 0);
    EXPECT_EQ (page.configDataState.getText(), stateBefore);

    // No answer at all: asked twice, then told so; no success is reported.
    c.setCorruptLayerCrc (false);
    c.setSilent (true);
    // Clears the log so the request count below covers only the silent phase.
    c.clearMessages();
    this->dialogs.answers = { true };
    this->click (page.getB);

    // The page asks once more after the first wait runs out, then gives up.
    EXPECT_EQ (this->commandValues (layerRequestCommand), (std::vector<int> { 2, 2 }));
    // The two earlier dialogs, then this click's question at 2 and the warning at 3.
    ASSERT_EQ (this->dialogs.shown.size(), 4u);
    EXPECT_EQ (this->dialogs.shown[3].title, "No answer from hardware, please try get Layer again");
    EXPECT_EQ (this->dialogs.shown[3].icon, Dialogs::Icon::warning);
    EXPECT_EQ (this->editorImage(), this->layerA);
    EXPECT_EQ (this->probe.refreshes, 0);
    EXPECT_EQ (page.configDataState.getText(), stateBefore);

    // A short reply that is no frame fails the check too.
    c.setSilent (false);
    // Taking 200 bytes off leaves a reply too short to be a frame, yet it still fails as a data
    // error rather than as no answer.
    c.setReplySizeChange (-200);
    this->dialogs.answers = { true };
    this->click (page.getB);
    // The question lands at index 4 and the checksum warning at 5.
    EXPECT_EQ (this->dialogs.titles()[5], "Data CRC error, please try get Layer again");
    EXPECT_EQ (this->editorImage(), this->layerA);
}

TYPED_TEST (GlobalPageLayerTransfer, ALateReplyIsNotTakenByTheNextGet)
{
    using Page = std::remove_pointer_t<decltype (this->editor.getGlobalPage())>;
    const auto& table = Page::modelTable;
    auto& page = this->page();
    auto& c = this->attachWithLayers();

    // Layer B's dump arrives after the page has given up on it ...
    c.setReplyDelayMs (table.firstReplyWaitMs + table.secondReplyWaitMs + 300);
    this->dialogs.answers = { true };
    this->click (page.getB);
    // Index 0 is the question and 1 the warning. The delayed reply is still pending at this point.
    ASSERT_EQ (this->dialogs.titles()[1], noAnswerText);
    // Waiting for idle lets the delayed reply go out, and the pump delivers it to the page while
    // no request is waiting.
    ASSERT_TRUE (c.waitUntilIdle());
    shelltest::pump (50);

    // ... and is no answer to the request for layer A that follows.
    c.setReplyDelayMs (0);
    // Silencing the controller leaves the stale layer B reply as the only thing that could answer
    // Get A.
    c.setSilent (true);
    this->dialogs.answers = { true };
    this->click (page.getA);

    EXPECT_EQ (this->dialogs.titles()[3], noAnswerText);
    EXPECT_EQ (this->editorImage(), this->layerA);
    EXPECT_EQ (this->probe.refreshes, 0);
    // The state keeps a fixed text, not "LayerA" or "LayerB", so the stale frame was not taken.
    EXPECT_EQ (page.configDataState.getText(), "Za DA D4 Iveze Rirezo");
}

TYPED_TEST (GlobalPageLayerTransfer, AFrameOfTheOtherLayerIsNoAnswer)
{
    auto& page = this->page();
    auto& c = this->attachWithLayers();

    // The controller answers a request with a good frame of the layer that the case names.
    int frameLayer = 1;
    // The encoder is captured once for the model. Each reply encodes the image of frameLayer,
    // whatever layer was requested.
    c.setResponder ([&, encode = layerEncoderOf (GlobalPageTraits<TypeParam>::korvenModel)]
                    (const juce::MidiMessage& m, std::vector<juce::MidiMessage>& replies)
    {
        // Messages with fewer than 5 data bytes, or without the request command at index 3, are
        // left unanswered by this responder.
        if (m.getSysExDataSize() < 5 || m.getSysExData()[3] != layerRequestCommand)
            return false;

        const auto frame = encode (frameLayer == 1 ? this->layerA : this->layerB, frameLayer);
        replies.push_back (juce::MidiMessage::createSysExMessage (frame.data(), (int) frame.size()));
        return true;
    });

    // The image before each case differs from the frame's.
    struct Case { int requested, sent; };
    const Case cases[] = { { 2, 1 }, { 1, 2 }, { 2, 2 }, { 1, 1 } };

    for (const auto& tc : cases)
    {
        SCOPED_TRACE ("layer " + juce::String (tc.requested) + " requested, layer " + juce::String (tc.sent) + " sent");
        const auto taken = tc.requested == tc.sent;
        const auto before = this->editorImage();
        const auto stateBefore = page.configDataState.getText();
        // Set before the click, because the responder reads frameLayer by reference when it
        // answers.
        frameLayer = tc.sent;
        c.clearMessages();
        // The dialog list is cleared, so each case sees exactly its own question at 0 and its
        // result at 1.
        this->dialogs.shown.clear();

        this->dialogs.answers = { true };
        this->click (tc.requested == 1 ? page.getA : page.getB);

        const auto letter = juce::String (tc.requested == 1 ? "A" : "B");
        // A frame of the other layer counts as no answer, so the page retries: 2 requests, against
        // 1 when the frame matches.
        EXPECT_EQ (this->commandValues (layerRequestCommand).size(), taken ? 1u : 2u);
        ASSERT_EQ (this->dialogs.shown.size(), 2u);
        EXPECT_EQ (this->dialogs.shown[1].title, taken ? juce::String (GlobalPageTraits<TypeParam>::layerReadTitle) + letter + " OK"
                                                       : noAnswerText);
        EXPECT_EQ (this->editorImage(), taken ? (tc.sent == 1 ? this->layerA : this->layerB) : before);
        // A matching frame sets the state to "Layer" plus the requested letter, for example
        // "LayerB" for case {2, 2}.
        EXPECT_EQ (page.configDataState.getText(), taken ? "Layer" + letter : stateBefore);
    }
}

TYPED_TEST (GlobalPageLayerTransfer, AFrameThatComesLateIsNotTakenAsTheNextGetsOtherLayer)
{
    using Page = std::remove_pointer_t<decltype (this->editor.getGlobalPage())>;
    const auto& table = Page::modelTable;
    auto& page = this->page();
    auto& c = this->attachWithLayers();
    // Seed 3 gives a third image. Putting it in layer 1 after the attach makes any late frame of
    // layer A differ from the editor's image, which is still the old layer A.
    const auto layerC = randomImage (GlobalPageTraits<TypeParam>::imageSize, 3);
    c.setLayerImage (1, layerC);

    // Layer A's frame comes after Get A has given up, while Get B waits for its own.
    c.setReplyDelayMs (table.firstReplyWaitMs + table.secondReplyWaitMs + table.firstReplyWaitMs / 2 + 100);
    // Unlike click, this pumps only 20 ms, so the delayed replies are still in flight when the
    // next button is pressed.
    const auto clickWithoutWaiting = [this] (juce::Button& b)
    {
        this->dialogs.answers = { true };
        b.triggerClick();
        shelltest::pump (20);
    };

    clickWithoutWaiting (page.getA);
    ASSERT_EQ (this->dialogs.titles()[1], noAnswerText);
    clickWithoutWaiting (page.getB);

    // Each Get sends its request twice before giving up: 1, 1 for A, then 2, 2 for B.
    EXPECT_EQ (this->commandValues (layerRequestCommand), (std::vector<int> { 1, 1, 2, 2 }));
    EXPECT_EQ (this->dialogs.titles()[3], noAnswerText);
    // The late layer-1 frame, which holds layerC, never reaches the editor.
    EXPECT_EQ (this->editorImage(), this->layerA);
    EXPECT_EQ (this->probe.refreshes, 0);
    EXPECT_EQ (page.configDataState.getText(), "Za DA D4 Iveze Rirezo");

    // A Dump B after it writes the editor's layer, not A's late content.
    c.setReplyDelayMs (0);
    c.setSilent (true);
    // Waiting silently, for up to 20 s, drains every delayed reply before the dump.
    ASSERT_TRUE (c.waitUntilIdle (20000));
    c.setSilent (false);
    clickWithoutWaiting (page.dumpB);
    ASSERT_TRUE (c.waitUntilIdle());
    // Layer 2 receives the editor's image, still layer A, not the late content.
    EXPECT_EQ (c.getLayerImage (2), this->layerA);
}

TYPED_TEST (GlobalPageLayerTransfer, RepliesThatAreNoWholeLayerDumpChangeNothing)
{
    auto& page = this->page();
    auto& c = this->attachWithLayers();

    // A reply that does not start as a dump of the requested layer is no answer: the
    // page asks again. One that does but is shorter than a frame is a data error.
    const auto layerBCode = GlobalPageTraits<TypeParam>::layerBCode;

    struct Case { std::vector<uint8_t> reply; bool startsAsDump; };
    // The first three replies do not start as a dump of layer B. The last matches that start, with
    // layerBCode, and is then cut short.
    const Case cases[] = { { { 0x40, 0x41, 0x42 }, false }, { { 0x04 }, false }, { { 0x50, 0x51, 0x52 }, false },
                           { { 0x50, 0x51, 0x52, layerBCode }, true } };

    for (const auto& tc : cases)
    {
        // Each reply is tried after a Get A and after a Dump A, so the page has come to hold layer
        // A's frame by either path.
        for (const bool afterDump : { false, true })
        {
            SCOPED_TRACE (juce::String::toHexString (tc.reply.data(), (int) tc.reply.size())
                          + (afterDump ? ", after a dump" : ", after a read"));

            // The frame the page holds is a good one of layer A.
            c.setResponder (nullptr);
            this->dialogs.answers = { true };
            this->click (afterDump ? page.dumpA : page.getA);
            ASSERT_EQ (this->editorImage(), this->layerA);

            const auto reply = juce::MidiMessage::createSysExMessage (tc.reply.data(), (int) tc.reply.size());
            c.setResponder ([reply] (const juce::MidiMessage& m, std::vector<juce::MidiMessage>& replies)
            {
                if (m.getSysExDataSize() < 4 || m.getSysExData()[3] != layerRequestCommand)
                    return false;

                replies.push_back (reply);
                return true;
            });

            c.clearMessages();
            this->dialogs.shown.clear();
            const auto refreshes = this->probe.refreshes;
            const auto state = page.configDataState.getText();

            this->dialogs.answers = { true };
            this->click (page.getB);

            // A reply that starts as a dump is a data error with no retry. Any other reply is no
            // answer, so the request is sent a second time.
            const auto expectedRequests = tc.startsAsDump ? std::vector<int> { 2 } : std::vector<int> { 2, 2 };
            EXPECT_EQ (this->commandValues (layerRequestCommand), expectedRequests);
            ASSERT_EQ (this->dialogs.shown.size(), 2u);
            EXPECT_EQ (this->dialogs.shown[1].title, tc.startsAsDump ? crcErrorText : noAnswerText);
            EXPECT_EQ (this->editorImage(), this->layerA);
            EXPECT_EQ (this->probe.refreshes, refreshes);
            EXPECT_EQ (page.configDataState.getText(), state);
        }
    }
}

TYPED_TEST (GlobalPageLayerTransfer, DumpWritesTheImageIntoTheChosenLayer)
{
    using Traits = GlobalPageTraits<TypeParam>;
    auto& page = this->page();
    auto& c = this->attachWithLayers();
    const auto stateBefore = page.configDataState.getText();

    // No answer is scripted, so the question is declined and nothing reaches the controller.
    this->click (page.dumpB);
    EXPECT_EQ (c.getNumReceivedMessages(), 0);

    this->dialogs.answers = { true };
    this->click (page.dumpB);

    EXPECT_EQ (c.getNumDumpsAccepted(), 1);
    EXPECT_EQ (c.getNumDumpsRejected(), 0);
    EXPECT_EQ (c.getLayerImage (2), this->layerA);
    // Layer 1 already held A, so this only shows that it still holds it.
    EXPECT_EQ (c.getLayerImage (1), this->layerA);

    const auto received = c.getReceivedMessages();
    // A dump is two messages: a 12-byte one with 0x50 at data index 3, then one whole frame.
    ASSERT_EQ (received.size(), 2u);
    EXPECT_EQ (received[0].getSysExDataSize(), 12);
    EXPECT_EQ (received[0].getSysExData()[3], 0x50);
    EXPECT_EQ (received[1].getSysExDataSize(), Traits::frameSize);

    // Index 0 is the declined question, 1 the accepted one and 2 the success message.
    EXPECT_EQ (this->dialogs.titles()[2], "Dump to hardware Layer B OK");
    // Dumping does not change the state text.
    EXPECT_EQ (page.configDataState.getText(), stateBefore);
}

TYPED_TEST (GlobalPageLayerTransfer, DumpIsRefusedWhileTheControllerRunsItsBootLoader)
{
    auto& page = this->page();
    // The flag passed to attach puts the controller in the mode the page refuses to dump to, with
    // no layer set up.
    auto& c = this->attach (true);
    c.clearMessages();

    this->dialogs.answers = { true };
    this->click (page.dumpA);

    // The refusal happens before anything is sent, including the first dump message.
    EXPECT_EQ (c.getNumReceivedMessages(), 0);
    ASSERT_EQ (this->dialogs.shown.size(), 2u);
    EXPECT_EQ (this->dialogs.shown[1].title, "Now KORVEN is int the uboot mode!");
    EXPECT_EQ (this->dialogs.shown[1].message, "If you want to DUMP, please set KORVEN in the APP mode!");
    EXPECT_EQ (this->dialogs.shown[1].firstButton, "Close");
}
