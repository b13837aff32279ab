/*
 * Builds the global settings page and runs its commands: preset load and save, layer reads and
 * dumps as system exclusive messages, mode, device ID, foot switch polarity, global channel and
 * firmware update. The layer image lives in a byte block owned elsewhere and handed in by
 * setLayerBlockBytes; getLayer decodes a reply into it, and dumpLayer encodes and sends it.
 * savedImage and keptImage hold the last saved or sent image and a refused replacement, so unsaved
 * edits are not replaced silently. setDevice handles attach and detach, and the command and toggle
 * buttons reach their handlers through buttonClicked.
 */
#include "app/GlobalPageBase.h"

#include "app/Dialogs.h"
#include "app/EditedValue.h"
#include "app/SerialWork.h"

#include <algorithm>
#include <cstring>

namespace
{
    // Holds juce::File() until setApplicationFile stores another file; getApplicationFile reads
    // that empty value as no override.
    juce::File& applicationFileOverride()
    {
        static juce::File file;
        return file;
    }

    using Icon = Dialogs::Icon;

    void styleLabel (juce::Label& label, float height, juce::Colour editorTextColour)
    {
        label.setFont (juce::Font ("Arial", height, juce::Font::plain));
        label.setJustificationType (juce::Justification::centredLeft);
        label.setEditable (false, false, false);
        label.setColour (juce::Label::textColourId, juce::Colour (GlobalPageBase::accentColour));
        label.setColour (juce::TextEditor::textColourId, editorTextColour);
        label.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
    }

    void styleCommandButton (juce::TextButton& button)
    {
        button.setColour (juce::TextButton::buttonColourId, juce::Colour (GlobalPageBase::buttonColour));
        button.setColour (juce::TextButton::textColourOffId, juce::Colour (GlobalPageBase::buttonTextColour));
    }

    // The selected one of a pair shows amber text on the same grey.
    void styleToggleButton (juce::TextButton& button)
    {
        styleCommandButton (button);
        button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (GlobalPageBase::buttonColour));
        button.setColour (juce::TextButton::textColourOnId, juce::Colour (GlobalPageBase::accentColour));
    }

    // Through a temporary file in the same folder, so a failed write leaves the old
    // file whole; the old file is replaced, not written into.
    juce::Result replaceFileContents (const juce::File& target, const juce::MemoryBlock& data)
    {
        // A folder cannot be replaced by a file, so this case is refused before any temporary file
        // is made.
        if (target.isDirectory())
            return juce::Result::fail ("A folder of that name is in the way.");

        // The temporary file gets a generated name beside the target and is deleted when this
        // object goes, unless it has been moved over the target.
        juce::TemporaryFile temporary (target);

        {
            // The stream lives in this inner scope so that the file is closed before it is moved
            // over the target.
            juce::FileOutputStream out (temporary.getFile());

            if (out.failedToOpen())
                return out.getStatus();

            const auto written = out.write (data.getData(), data.getSize());
            out.flush();

            if (out.getStatus().failed())
                return out.getStatus();

            if (! written)
                return juce::Result::fail ("The file could not be written whole.");
        }

        if (! temporary.overwriteTargetFileWithTemporary())
            return juce::Result::fail ("The old file could not be replaced.");

        return juce::Result::ok();
    }

    juce::String layerLetter (int layer)
    {
        return layer == 1 ? "A" : "B";
    }

    bool askLayerQuestion()
    {
        return Dialogs::getCurrent().askOkCancel (Icon::info, "Do you really want?", {}, "Yes", "No");
    }

    juce::File presetFolder()
    {
        return juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    }
}

//==============================================================================
GlobalPageBase::GlobalPageBase (const GlobalPageModel& modelTable)
    : table (modelTable)
{
    for (auto* caption : { &presetsOnComputer, &fromHardware, &toHardware, &firmware })
    {
        styleLabel (*caption, 16.0f, juce::Colours::black);
        addAndMakeVisible (caption);
    }

    const std::pair<juce::TextButton*, const char*> commandButtons[] = {
        { &load, "Load" }, { &save, "Save" }, { &getA, "Get A" }, { &getB, "Get B" },
        { &dumpA, "Dump A" }, { &dumpB, "Dump B" }, { &update, "Update" }
    };

    for (auto [button, text] : commandButtons)
    {
        addAndMakeVisible (button);
        button->setButtonText (text);
        styleCommandButton (*button);

        // Only a controller in its boot loader can take a firmware image.
        if (button == &update)
            update.setEnabled (false);

        button->addListener (this);
    }

    // Made now but not added as a child; updateClicked shows it and a normal attach removes it
    // again.
    createProgressBar();

    styleLabel (layerTransfer, 15.0f, juce::Colours::black);
    addAndMakeVisible (layerTransfer);

    for (auto* caption : { &mode, &deviceID, &footSwitchPolarity, &globalCH })
    {
        // Models without foot switch polarity never show this caption, and resized leaves its
        // bounds alone.
        if (caption == &footSwitchPolarity && ! table.hasFootSwitchPolarity)
            continue;

        styleLabel (*caption, 16.0f, juce::Colours::black);
        addAndMakeVisible (caption);
    }

    const auto addToggle = [this] (juce::TextButton& button, const char* text)
    {
        addAndMakeVisible (button);
        button.setButtonText (text);
        styleToggleButton (button);
        button.addListener (this);
    };

    addToggle (standard, "Standard");
    // Standard starts selected without notification, so nothing is sent while no controller is
    // attached.
    standard.setToggleState (true, juce::dontSendNotification);
    addToggle (mc, "MC");

    addAndMakeVisible (deviceIdComboBox);
    deviceIdComboBox.setText ("ID   1", juce::dontSendNotification);
    styleSettingCombo (&deviceIdComboBox);

    // Item ids 1 to 16 stand for device IDs 0 to 15: comboBoxChanged sends id - 1, so "ID   5"
    // sends 4.
    for (int n = 1; n <= 16; ++n)
        deviceIdComboBox.addItem ("ID   " + juce::String (n), n);

    deviceIdComboBox.addListener (this);

    if (table.hasFootSwitchPolarity)
    {
        addToggle (negative, "-");
        addToggle (positive, "+");
    }

    addAndMakeVisible (globalChannelComboBox);
    globalChannelComboBox.setText ("CH   1", juce::dontSendNotification);
    // The "Off" item carries channelOffId, and like any other selected item it is sent as its id
    // minus one.
    globalChannelComboBox.addItem ("Off", channelOffId);

    for (int n = 1; n <= 16; ++n)
        globalChannelComboBox.addItem ("CH  " + juce::String (n), n);

    globalChannelComboBox.addListener (this);
    styleSettingCombo (&globalChannelComboBox);
    globalChannelComboBox.setScrollWheelEnabled (false);

    styleLabel (hardware, 16.0f, juce::Colours::black);
    addAndMakeVisible (hardware);

    deviceComboBox.setTextWhenNothingSelected ("KORVEN " + modelWord (table.model) + " Dummy");
    deviceComboBox.setColour (juce::ComboBox::backgroundColourId, juce::Colour (buttonColour));
    deviceComboBox.setColour (juce::ComboBox::textColourId, juce::Colours::whitesmoke);
    deviceComboBox.setColour (juce::ComboBox::outlineColourId, juce::Colours::grey);
    addAndMakeVisible (deviceComboBox);

    rxMidiControl.setText (table.helpText, juce::dontSendNotification);
    styleLabel (rxMidiControl, 15.0f, juce::Colours::white);
    addAndMakeVisible (rxMidiControl);

    // Hidden: only the shell shows this text, in its status line.
    addChildComponent (configDataState);

    // The own model's button is amber, the other model's dark blue.
    for (auto buttonModel : { EditorModel::duvent, EditorModel::nubel })
    {
        auto& button = modelButton (buttonModel);
        button.setButtonText (modelWord (buttonModel));
        button.setColour (juce::TextButton::buttonColourId, juce::Colours::darkgrey);
        button.setColour (juce::TextButton::textColourOffId, buttonModel == table.model ? juce::Colour (accentColour)
                                                                                          : juce::Colours::darkblue);
        addAndMakeVisible (button);
    }

    descriptionLabel.setFont (juce::Font ("Arial", 14.0f, juce::Font::plain));
    descriptionLabel.setEditable (false, false, false);
    descriptionLabel.setColour (juce::Label::textColourId, juce::Colours::grey);
    addAndMakeVisible (descriptionLabel);

    // Controls that need a controller start disabled until setDevice attaches an output.
    disableDeviceControls();
}

GlobalPageBase::~GlobalPageBase()
{
    // Negative and positive are included even for models that never added them; removing a
    // listener that was not added does nothing.
    for (auto* button : { &load, &save, &getA, &dumpA, &getB, &dumpB, &update, &standard, &mc, &negative, &positive })
        button->removeListener (this);

    // Dropping the two references releases the devices; layerBlock is not owned and is only
    // forgotten.
    inputDevice = nullptr;
    outputDevice = nullptr;
    layerBlock = nullptr;
    editingPages.clear();
}

void GlobalPageBase::createProgressBar()
{
    // juce::ProgressBar keeps a reference to the double it is given and repaints from it, so the
    // shared update progress value must outlive the bar.
    updateProgressBar = std::make_unique<juce::ProgressBar> (KORVEN::getUpdateProgress());
    updateProgressBar->setColour (juce::ProgressBar::backgroundColourId, juce::Colour (200, 200, 200));
    updateProgressBar->setColour (juce::ProgressBar::foregroundColourId, juce::Colour (50, 50, 100));
    updateProgressBar->setPercentageDisplay (true);
}

//==============================================================================
void GlobalPageBase::paint (juce::Graphics& g)
{
    // Every line is drawn in fractions of the page size, so the frame scales with the window; on a
    // 1000 x 700 page the line at 0.25 lies at y = 175.
    const auto w = (double) getWidth();
    const auto h = (double) getHeight();

    const auto line = [&g, w, h] (double x1, double y1, double x2, double y2, float thickness)
    {
        g.drawLine ((float) (x1 * w), (float) (y1 * h), (float) (x2 * w), (float) (y2 * h), thickness);
    };

    g.fillAll (juce::Colours::black);
    g.setColour (juce::Colour (accentColour));
    g.drawRect (0, 0, getWidth(), getHeight(), 3);

    line (0.0, 0.25, 1.0, 0.25, 3.0f);
    line (0.0, 0.8, 1.0, 0.8, 3.0f);
    // Splits the middle band into the settings on the left and the device area on the right.
    line (0.62, 0.25, 0.62, 0.8, 3.0f);

    // A bracket below the layer buttons, open where its caption sits.
    line (0.38, 0.15, 0.38, 0.21, 2.0f);
    line (0.77, 0.15, 0.77, 0.21, 2.0f);
    line (0.38, 0.21, 0.5, 0.21, 2.0f);
    line (0.66, 0.21, 0.77, 0.21, 2.0f);

    // Frames the help text, which resized places at 0.65, 0.38 of the page; at width 1000 the
    // frame starts at x = 640.
    g.drawRect ((int) (0.64 * w), (int) (0.38 * h), (int) (0.33 * w), (int) (0.35 * h), 2);
}

void GlobalPageBase::resized()
{
    // Each child's bounds are fractions of the page, and setBoundsRelative multiplies them by the
    // page size. On a 1000 x 700 page the device ID list lands at 450, 273 with a size of 100 x
    // 35.
    struct Place { juce::Component* child; float x, y, w, h; };

    const Place places[] = {
        { &presetsOnComputer, 0.03f, 0.04f, 0.3f, 0.06f },
        { &fromHardware, 0.38f, 0.04f, 0.3f, 0.06f },
        { &toHardware, 0.65f, 0.04f, 0.3f, 0.06f },
        { &firmware, 0.88f, 0.04f, 0.3f, 0.06f },
        { &load, 0.04f, 0.1f, 0.1f, 0.05f },
        { &save, 0.15f, 0.1f, 0.1f, 0.05f },
        { &getA, 0.33f, 0.1f, 0.1f, 0.05f },
        { &getB, 0.46f, 0.1f, 0.1f, 0.05f },
        { &dumpA, 0.6f, 0.1f, 0.1f, 0.05f },
        { &dumpB, 0.72f, 0.1f, 0.1f, 0.05f },
        { &update, 0.88f, 0.1f, 0.1f, 0.05f },
        { updateProgressBar.get(), 0.88f, 0.17f, 0.1f, 0.03f },
        { &layerTransfer, 0.51f, 0.17f, 0.4f, 0.08f },
        { &mode, 0.15f, 0.3f, 0.4f, 0.08f },
        { &deviceID, 0.45f, 0.3f, 0.4f, 0.08f },
        { &footSwitchPolarity, 0.1f, 0.56f, 0.4f, 0.08f },
        { &globalCH, 0.45f, 0.56f, 0.4f, 0.08f },
        { &standard, 0.05f, 0.39f, 0.1f, 0.05f },
        { &mc, 0.2f, 0.39f, 0.1f, 0.05f },
        { &deviceIdComboBox, 0.45f, 0.39f, 0.1f, 0.05f },
        { &negative, 0.05f, 0.65f, 0.1f, 0.05f },
        { &positive, 0.2f, 0.65f, 0.1f, 0.05f },
        { &globalChannelComboBox, 0.45f, 0.65f, 0.1f, 0.05f },
        { &hardware, 0.75f, 0.25f, 0.25f, 0.05f },
        { &deviceComboBox, 0.7f, 0.3f, 0.2f, 0.05f },
        { &rxMidiControl, 0.65f, 0.38f, 0.35f, 0.35f },
        { &previewDuvent, 0.05f, 0.9f, 0.1f, 0.05f },
        { &previewNubel, 0.18f, 0.9f, 0.1f, 0.05f },
        { &descriptionLabel, 0.3f, 0.9f, 0.4f, 0.05f },
    };

    // Picks out the row's caption and both of its buttons, which stay unplaced for models without
    // foot switch polarity.
    const auto isPolarityRow = [] (const GlobalPageBase& page, const juce::Component* c)
    {
        return c == &page.footSwitchPolarity || c == &page.negative || c == &page.positive;
    };

    // The bar is placed even while it is no child; it takes the place once added.
    for (const auto& p : places)
        if (table.hasFootSwitchPolarity || ! isPolarityRow (*this, p.child))
            p.child->setBoundsRelative (p.x, p.y, p.w, p.h);
}

//==============================================================================
void GlobalPageBase::addEditingPage (juce::Component& page, std::function<void()> refreshFromData)
{
    // Only the page's address is stored, so the page has to stay alive while it is registered; the
    // destructor clears the list.
    editingPages.push_back ({ &page, std::move (refreshFromData) });
}

void GlobalPageBase::setApplicationFile (const juce::File& file)
{
    applicationFileOverride() = file;
}

juce::File GlobalPageBase::getApplicationFile()
{
    const auto& file = applicationFileOverride();
    return file == juce::File() ? juce::File::getSpecialLocation (juce::File::currentApplicationFile) : file;
}

juce::File GlobalPageBase::getFirmwareFile() const
{
    // A bundle is a folder that holds its resources; where the application is a
    // single file, they sit beside it.
    auto base = getApplicationFile();

    if (base.existsAsFile())
        base = base.getParentDirectory();

    // For an application file /x/Editor the path becomes /x/Contents/Resources/UpdateFiles/ plus
    // the table's file name; for a bundle folder /x/Editor.app the path starts inside the bundle.
    return base.getChildFile ("Contents/Resources/UpdateFiles/" + juce::String (table.firmwareFileName));
}

void GlobalPageBase::setStateText (const juce::String& text)
{
    // Notifies the label's listeners, so whatever watches the hidden label sees each new state.
    configDataState.setText (text, juce::sendNotification);
}

void GlobalPageBase::setLayerBlockBytes (uint8_t* block)
{
    // Handing in the same block again keeps the saved baseline; a new block, null included, makes
    // its current bytes the baseline.
    if (block == layerBlock)
        return;

    layerBlock = block;
    markImageSaved();
}

std::vector<uint8_t> GlobalPageBase::imageBytes() const
{
    // Copies the first imageSize bytes of the block; with no block the image is empty.
    if (layerBlock == nullptr)
        return {};

    return { layerBlock, layerBlock + table.frameFormat.imageSize };
}

void GlobalPageBase::markImageSaved()
{
    // The current image becomes the baseline, and clearing keptImage lets a later image that
    // differs ask again.
    savedImage = imageBytes();
    keptImage.clear();
}

// Edits that were neither saved nor sent are replaced by the hardware's layer only
// when the user agrees. A refusal holds while the image stays the one kept: every
// scan attaches more than once.
bool GlobalPageBase::mayReplaceImageFromHardware()
{
    const auto image = imageBytes();

    // An image equal to the baseline loses nothing. With no block set both sides can be empty, and
    // this returns true.
    if (image == savedImage)
        return true;

    if (image == keptImage)
        return false;

    // Yes returns true without moving the baseline; the successful getLayer that follows then
    // marks the new image as saved.
    if (Dialogs::getCurrent().askOkCancel (Icon::question, "Replace the unsaved changes with the layer from the hardware?",
                                           "No keeps the editor's preset as it is.", "Yes", "No"))
        return true;

    keptImage = image;
    return false;
}

// A detach sets the state text to "empty" but leaves a layer read or loaded before.
bool GlobalPageBase::holdsLayerContent() const
{
    // A void editedValue converts to false. Any state text other than "empty", such as the mode
    // text or a loaded file's name, counts as content.
    return static_cast<bool> (editedValue.getValue()) || configDataState.getText (false) != "empty"
        || holdsReadOrLoadedLayer;
}

std::vector<juce::Component*> GlobalPageBase::polarityButtons()
{
    // Empty for models without polarity buttons, so callers can loop over the result either way.
    if (! table.hasFootSwitchPolarity)
        return {};

    return { &negative, &positive };
}

// Load, Save, the mode buttons and Update keep their state.
void GlobalPageBase::disableDeviceControls()
{
    for (auto* c : { &getA, &getB, &dumpA, &dumpB })
        c->setEnabled (false);

    for (auto* c : polarityButtons())
        c->setEnabled (false);

    deviceIdComboBox.setEnabled (false);
    globalChannelComboBox.setEnabled (false);
}

// What only makes sense with a controller attached.
void GlobalPageBase::enableDeviceControls()
{
    for (auto* c : { &save, &load, &getA, &getB, &dumpA, &dumpB, &standard, &mc })
        c->setEnabled (true);

    for (auto* c : polarityButtons())
        c->setEnabled (true);

    deviceIdComboBox.setEnabled (true);
    globalChannelComboBox.setEnabled (true);
}

// A page refreshed while disabled shows only CHANNEL and TYPE: one that becomes
// enabled is refreshed, so that it shows the image.
void GlobalPageBase::enableEditingPages (bool shouldBeEnabled)
{
    // Pages are collected before setEnabled, since afterwards isEnabled can no longer tell which
    // ones were off; the refreshes run only once every page is enabled.
    std::vector<EditingPage*> newlyEnabled;

    for (auto& p : editingPages)
    {
        if (shouldBeEnabled && ! p.page->isEnabled())
            newlyEnabled.push_back (&p);

        p.page->setEnabled (shouldBeEnabled);
    }

    for (auto* p : newlyEnabled)
        p->refresh();
}

void GlobalPageBase::enablePagesAndLayerButtons (bool shouldBeEnabled)
{
    enableEditingPages (shouldBeEnabled);

    // Unlike disableDeviceControls, this also turns Save and Load off or on.
    for (auto* c : { &save, &load, &getA, &getB, &dumpA, &dumpB })
        c->setEnabled (shouldBeEnabled);
}

void GlobalPageBase::refreshEditingPages()
{
    for (auto& p : editingPages)
        p.refresh();
}

//==============================================================================
bool GlobalPageBase::setDevice (const KORVEN::Ptr& newInputDevice, const KORVEN::Ptr& newOutputDevice)
{
    // ReferenceCountedObjectPtr raises the new count before it lowers the old one.
    inputDevice = newInputDevice;
    outputDevice = newOutputDevice;

    // No output means detached: device controls go off and the state text becomes "empty", while
    // the layer already held stays.
    if (outputDevice == nullptr)
    {
        disableDeviceControls();
        setStateText ("empty");
        return true;
    }

    enableDeviceControls();
    ubootMode = outputDevice->isInUbootMode();

    if (ubootMode)
    {
        // In the boot loader only Update is highlighted and enabled; no layer is read and the mode
        // toggles keep their selection.
        update.setEnabled (true);
        update.setColour (juce::TextButton::buttonColourId, juce::Colour (0xffffd700));
        update.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff00008b));
        return true;
    }

    attachNormalFirmware();
    return true;
}

void GlobalPageBase::attachNormalFirmware()
{
    // A bad layer is reported by getLayer itself; the attach goes on regardless.
    if (mayReplaceImageFromHardware())
        getLayer (outputDevice->getCurrentLayer() == 0 ? 1 : 2);

    // Update returns to the plain look and is disabled, which undoes a highlight from an earlier
    // boot loader attach.
    update.setColour (juce::TextButton::buttonColourId, juce::Colour (buttonColour));
    update.setColour (juce::TextButton::textColourOffId, juce::Colour (buttonTextColour));
    update.setEnabled (false);

    // A toggle switched with notification runs its click handler at once, which
    // sends the mode to the controller.
    const auto switchedOffNotification = table.attachSwitchesBothModesWithNotification ? juce::sendNotification
                                                                                        : juce::dontSendNotification;
    // The toggle being switched off goes first. When it notifies, its handler runs and selects its
    // own mode, so the selected toggle's handler, which always notifies, runs last and leaves the
    // mode the controller reported.
    const auto mcMode = outputDevice->isMcMode();

    if (mcMode)
    {
        standard.setToggleState (false, switchedOffNotification);
        mc.setToggleState (true, juce::sendNotification);
    }
    else
    {
        standard.setToggleState (true, juce::sendNotification);
        mc.setToggleState (false, switchedOffNotification);
    }

    // Set after the toggles so that it replaces any text their handlers set.
    setStateText (mcMode ? "MC Mode" : "Za DA D4 Iveze Rirezo");
    enablePagesAndLayerButtons (! mcMode);

    if (table.hasFootSwitchPolarity)
    {
        const auto negativePolarity = outputDevice->isFootSwitchNegative();
        // Read without notification, so the polarity is shown but not sent back.
        positive.setToggleState (! negativePolarity, juce::dontSendNotification);
        negative.setToggleState (negativePolarity, juce::dontSendNotification);
    }

    // Asynchronous: a list whose selection changes sends its value back. So only a
    // value that was read and names an item is selected; otherwise the list stays.
    const auto selectReadValue = [] (juce::ComboBox& box, std::optional<int> value)
    {
        // A read value v selects item id v + 1: device ID 3 selects "ID   4", and global channel 0
        // selects "CH  1".
        if (value.has_value() && box.indexOfItemId (*value + 1) >= 0)
            box.setSelectedId (*value + 1, juce::sendNotificationAsync);
    };

    selectReadValue (deviceIdComboBox, outputDevice->readDeviceId());
    selectReadValue (globalChannelComboBox, outputDevice->readGlobalChannel());

    // An attach in normal firmware hides a bar left over from an update; removing it when it is
    // not a child does nothing.
    removeChildComponent (updateProgressBar.get());
}

//==============================================================================
GlobalPageBase::LayerRead GlobalPageBase::getLayer (int layer)
{
    // Without a controller or a block there is nothing to ask or fill, and callers treat this as
    // no reply.
    if (outputDevice == nullptr || layerBlock == nullptr)
        return LayerRead::noReply;

    const auto request = KORVEN::makeCommand (layerRequestSysEx, layer);

    // What the slot holds before a request (a reply that came after an earlier
    // request was given up) answers nothing of this one.
    const auto ask = [&] (int waitMs)
    {
        KORVEN::takeReply();
        outputDevice->sendMessage (request);
        juce::Thread::sleep (waitMs);
        return KORVEN::takeReply();
    };

    // A frame of the other layer (one that came late for an earlier request) answers
    // nothing of this one.
    const auto isLayerDump = [this, layer] (const juce::MidiMessage& m)
    {
        return startsAsLayerFrameOf (m.getSysExData(), m.getSysExDataSize(), table.frameFormat, layer);
    };

    // A fresh message per look: the toolkit's move assignment would leak a long reply.
    const auto reply = [&]
    {
        // A wrong or missing first reply costs one more request with the second wait, and only the
        // second answer is taken then.
        auto first = ask (table.firstReplyWaitMs);

        if (isLayerDump (first))
            return first;

        return ask (table.secondReplyWaitMs);
    }();

    if (! isLayerDump (reply))
        return LayerRead::noReply;

    // Decoded in a copy of the block whose frame holds the reply and nothing of an
    // earlier frame, so a reply that fails changes nothing.
    const auto& format = table.frameFormat;
    const auto replySize = reply.getSysExDataSize();
    // The whole block is copied, not only the frame, because decoding and the CRC check work on
    // the block layout.
    std::vector<uint8_t> scratch (layerBlock, layerBlock + format.blockSize());
    auto* frame = scratch.data() + format.frameOffset();
    std::fill (frame, frame + format.frameSize(), uint8_t {});
    // Longer replies are cut to the frame size. With a 100-byte frame, an 80-byte reply fills
    // bytes 0 to 79 and leaves zeros after them, and it is then refused below.
    std::memcpy (frame, reply.getSysExData(), (size_t) std::min (replySize, format.frameSize()));

    decodeLayerFrame (scratch.data(), format);

    if (replySize < format.frameSize() || ! checkLayerFrameCrc (scratch.data(), format))
    {
        Dialogs::getCurrent().showMessage (Icon::warning, "Data CRC error, please try get Layer again", {});
        // The warning is shown here, so layerReadClicked adds nothing for badCrc.
        return LayerRead::badCrc;
    }

    // Only now is the real block changed; the pages redraw from it and the read image becomes the
    // saved baseline.
    std::copy (scratch.begin(), scratch.end(), layerBlock);
    refreshEditingPages();
    markImageSaved();
    holdsReadOrLoadedLayer = true;
    return LayerRead::ok;
}

bool GlobalPageBase::dumpLayer (int layer)
{
    if (outputDevice == nullptr || layerBlock == nullptr)
        return false;

    outputDevice->sendMessage (KORVEN::makeCommand (dumpAnnounceSysEx));
    juce::Thread::sleep (5);

    const auto& format = table.frameFormat;
    // Encodes in place, so the block's frame area keeps the encoded frame for this layer after the
    // dump.
    encodeLayerFrame (layerBlock, format, layer);
    outputDevice->sendMessage (juce::MidiMessage::createSysExMessage (layerBlock + format.frameOffset(),
                                                                      format.frameSize()));
    // A sent image counts as saved, so mayReplaceImageFromHardware will not ask about it. No reply
    // is awaited, so true means sent, not accepted.
    markImageSaved();
    return true;
}

//==============================================================================
void GlobalPageBase::buttonClicked (juce::Button* button)
{
    // A port change while one of its boxes is open is scanned after the command.
    const SerialWork::Scope command;

    // negative passes true and positive false; getA and dumpA work on layer 1, and the B buttons
    // work on layer 2.
    if (button == &standard)        standardClicked();
    else if (button == &mc)         mcClicked();
    else if (button == &load)       loadClicked();
    else if (button == &save)       saveClicked();
    else if (button == &negative)   polarityClicked (true);
    else if (button == &positive)   polarityClicked (false);
    else if (button == &getA)       layerReadClicked (1);
    else if (button == &getB)       layerReadClicked (2);
    else if (button == &dumpA)      layerDumpClicked (1);
    else if (button == &dumpB)      layerDumpClicked (2);
    else if (button == &update)     updateClicked();
}

void GlobalPageBase::comboBoxChanged (juce::ComboBox* box)
{
    // A list that shows no item has no value to send.
    const auto id = box->getSelectedId();

    // getSelectedId is 0 while the list only shows its text, so nothing is sent then; without an
    // output nothing can be sent at all.
    if (outputDevice == nullptr || id <= 0)
        return;

    if (box == &deviceIdComboBox)
        outputDevice->setDeviceId (id - 1);
    else if (box == &globalChannelComboBox)
        outputDevice->setGlobalChannel (id - 1);
}

void GlobalPageBase::standardClicked()
{
    standard.setToggleState (true, juce::dontSendNotification);
    mc.setToggleState (false, juce::dontSendNotification);
    // The pages, Save and Load come on even without a controller; the layer buttons come on only
    // with one.
    enableEditingPages (true);
    save.setEnabled (true);
    load.setEnabled (true);

    if (outputDevice == nullptr)
    {
        setStateText ("empty");
        return;
    }

    outputDevice->setMode (0);

    for (auto* c : { &getA, &getB, &dumpA, &dumpB })
        c->setEnabled (true);

    setStateText ("Za DA D4 Iveze Rirezo");
}

void GlobalPageBase::mcClicked()
{
    mc.setToggleState (true, juce::dontSendNotification);
    standard.setToggleState (false, juce::dontSendNotification);
    setStateText ("MC Mode");
    // MC mode turns off the editing pages and all six preset and layer buttons; the state changes
    // even without a controller.
    enablePagesAndLayerButtons (false);

    if (outputDevice != nullptr)
        outputDevice->setMode (1);
}

void GlobalPageBase::polarityClicked (bool negativePolarity)
{
    negative.setToggleState (negativePolarity, juce::dontSendNotification);
    positive.setToggleState (! negativePolarity, juce::dontSendNotification);

    if (outputDevice != nullptr)
        outputDevice->setFootSwitchPolarity (negativePolarity ? 1 : 0);
}

void GlobalPageBase::layerReadClicked (int layer)
{
    if (! askLayerQuestion())
        return;

    const auto result = getLayer (layer);

    if (result == LayerRead::noReply)
    {
        Dialogs::getCurrent().showMessage (Icon::warning, "No answer from hardware, please try get Layer again", {});
        return;
    }

    if (result == LayerRead::ok)
    {
        Dialogs::getCurrent().showMessage (Icon::info, table.layerReadTitle + layerLetter (layer) + " OK", {});
        setStateText ("Layer" + layerLetter (layer));
    }
}

void GlobalPageBase::layerDumpClicked (int layer)
{
    if (! askLayerQuestion())
        return;

    auto& dialogs = Dialogs::getCurrent();

    // Checked after the question, so the user confirms first and then learns that a dump is
    // impossible in the boot loader.
    if (ubootMode)
    {
        dialogs.showMessage (Icon::info, "Now KORVEN is int the uboot mode!",
                             "If you want to DUMP, please set KORVEN in the APP mode!", "Close");
        return;
    }

    // No message appears when dumpLayer returns false, that is, with no controller or no block.
    if (dumpLayer (layer))
        dialogs.showMessage (Icon::info, "Dump to hardware Layer " + layerLetter (layer) + " OK", {});
}

void GlobalPageBase::saveClicked()
{
    auto& dialogs = Dialogs::getCurrent();

    // Nothing is offered for saving until an edit, a state text or a read or loaded layer shows
    // content.
    if (! holdsLayerContent())
    {
        dialogs.showMessage (Icon::info, "Noting to SAVE!", "Internal memory is empty!", "Close");
        return;
    }

    if (! dialogs.askOkCancel (Icon::info, "SAVE preset to Computer?", {}, "Yes", "No"))
        return;

    auto file = dialogs.browseForFileToSave ("Choose a file to save...", presetFolder(), "*.bin", true);

    if (file == juce::File() || layerBlock == nullptr)
        return;

    // Load lists "*.bin" files only, so every other name gets ".bin" added, dots and
    // all ("Live 2.0" is no file of type "0"). The dialog warned about the name typed,
    // not this one.
    if (! file.getFileName().endsWithIgnoreCase (".bin"))
    {
        file = file.getSiblingFile (file.getFileName() + ".bin");

        if (file.exists() && ! dialogs.askOkCancel (Icon::warning, "Replace the existing file?",
                                                    file.getFileName() + " already exists in this folder.", "Yes", "No"))
            return;
    }

    // makePresetFile builds the bytes. A failure shows the path and the system's reason, and the
    // baseline stays, so the image still counts as unsaved.
    const auto result = replaceFileContents (file, makePresetFile());

    if (result.failed())
    {
        dialogs.showMessage (Icon::warning, "The preset file could not be saved",
                             file.getFullPathName() + "\n" + result.getErrorMessage());
        return;
    }

    markImageSaved();
}

void GlobalPageBase::loadClicked()
{
    auto& dialogs = Dialogs::getCurrent();
    // The stronger question appears only for models whose table asks for it, and only when the
    // editor holds content.
    const auto overwriting = table.loadAsksAboutOverwriting && holdsLayerContent();

    if (! dialogs.askOkCancel (Icon::info, overwriting ? "LOAD preset and overwrite" : "LOAD preset?",
                               overwriting ? "Current editor preset?" : "", "Yes", "No"))
        return;

    const auto file = dialogs.browseForFileToOpen ("Choose a file to open...", presetFolder(), "*.bin");

    if (file == juce::File() || layerBlock == nullptr)
        return;

    const auto showWrongFile = [&dialogs]
    {
        dialogs.showMessage (Icon::info, "Please choose the right preset file", {});
    };

    // A chosen name that is no existing file gets the same answer as a file in the wrong format.
    if (! file.existsAsFile())
        return showWrongFile();

    // loadFileAsData appends to the block, so the block is emptied first to leave only this file's
    // bytes.
    presetData.reset();

    if (! file.loadFileAsData (presetData))
        return dialogs.showMessage (Icon::warning, "The preset file could not be read", file.getFullPathName());

    // readPresetFile decides whether the bytes form a preset; on false the pages are not refreshed
    // and the baseline stays.
    if (! readPresetFile (presetData))
        return showWrongFile();

    refreshEditingPages();
    markImageSaved();
    holdsReadOrLoadedLayer = true;
    dialogs.showMessageAsync (Icon::info, "File Chooser...", "You picked: " + file.getFileName());
    // The state text is the file's name without its extension: "Live 2.0.bin" shows "Live 2.0".
    setStateText (file.getFileNameWithoutExtension());
}

void GlobalPageBase::updateClicked()
{
    auto& dialogs = Dialogs::getCurrent();

    // Only OK goes on. The bar is shown before the file is checked, and it stays when a check
    // below ends the command.
    if (! dialogs.askOkCancel (Icon::question, "Hardware in Update Mode!\nPlease click 'OK' to continue. ", {}))
        return;

    addAndMakeVisible (*updateProgressBar);
    resized();

    firmwareFileComponent.setCurrentFile (getFirmwareFile(), true, juce::sendNotificationAsync);
    const auto file = firmwareFileComponent.getCurrentFile();

    const auto showWrongFile = [&dialogs]
    {
        dialogs.showMessage (Icon::info, "Please choose the right update file", {});
    };

    if (! file.existsAsFile())
        return showWrongFile();

    // No controller, or an update thread that is already running, ends the command without a
    // message.
    if (outputDevice == nullptr || outputDevice->isThreadRunning())
        return;

    // An empty, unreadable or oversized image would leave the controller without firmware.
    auto& image = outputDevice->firmwareData;
    // As with presets, loading appends, so the block is emptied first; a refused image is emptied
    // again so that none is left for startUpdate.
    image.reset();

    // Refused cases are a failed or short read, an empty file, and a file above the device's
    // firmware limit.
    if (! file.loadFileAsData (image) || image.isEmpty() || image.getSize() > (size_t) KORVEN::firmwareFileLimit)
    {
        image.reset();
        return showWrongFile();
    }

    outputDevice->startUpdate();
}
