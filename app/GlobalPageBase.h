#pragma once

#include "app/EditorModel.h"
#include "app/SettingCustomComboBox.h"
#include "device/KORVEN.h"
#include "duvent/LayerFrame.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

// The numbers and texts in which the two models' GLOBAL pages differ.
struct GlobalPageModel
{
    EditorModel model;
    LayerFrameFormat frameFormat;
    const char* firmwareFileName;       // in the application's UpdateFiles folder
    const char* helpText;               // what the controller receives
    bool hasFootSwitchPolarity;
    bool attachSwitchesBothModesWithNotification;
    bool loadAsksAboutOverwriting;      // else always the plain load question
    int firstReplyWaitMs;
    int secondReplyWaitMs;
    const char* layerReadTitle;         // followed by the layer letter and " OK"
};

// The GLOBAL page of either model's editor: the device chooser and the model
// buttons for the shell, preset files, layer transfer, firmware update start,
// operating mode, device ID, global channel and (DUVENT) foot-switch polarity.
// Each model's page supplies its table and its preset file format.
class GlobalPageBase : public juce::Component,
                       public juce::Button::Listener,
                       public juce::ComboBox::Listener
{
public:
    explicit GlobalPageBase (const GlobalPageModel& modelTable);
    ~GlobalPageBase() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    // Attaches the controller, or detaches with a null output device. This blocks:
    // boot-loader detection, then in normal firmware a layer read and the settings.
    // Always true.
    bool setDevice (const KORVEN::Ptr& newInputDevice, const KORVEN::Ptr& newOutputDevice);

    // An editing page of the same editor: enabled with the mode, refreshed after a
    // layer was read or loaded and when it becomes enabled. Pages are refreshed in
    // the order they were added.
    void addEditingPage (juce::Component& page, std::function<void()> refreshFromData);

    // Shows the layer image on every editing page; marks no edit.
    void refreshEditingPages();

    enum class LayerRead { ok, noReply, badCrc };

    // Reads layer 1 (A) or 2 (B) into the layer block. A reply that does not start as
    // a dump frame of that layer counts as none; a bad checksum or a reply shorter than
    // a frame is reported to the user here. Both leave the block as it was.
    LayerRead getLayer (int layer);

    // Announces and sends the layer image as layer 1 (A) or 2 (B). No answer is awaited.
    bool dumpLayer (int layer);

    void buttonClicked (juce::Button* button) override;
    void comboBoxChanged (juce::ComboBox* box) override;

    // The button that chooses the editor of `model`.
    juce::TextButton& modelButton (EditorModel model) noexcept
    {
        return model == EditorModel::duvent ? previewDuvent : previewNubel;
    }

    const KORVEN::Ptr& getInputDevice() const noexcept   { return inputDevice; }
    const KORVEN::Ptr& getOutputDevice() const noexcept  { return outputDevice; }
    bool isInUbootMode() const noexcept                  { return ubootMode; }
    juce::ProgressBar& getUpdateProgressBar() noexcept   { return *updateProgressBar; }

    // Where the firmware images are looked for: "Contents/Resources/UpdateFiles/"
    // inside this file. The running application's file unless another was set;
    // an empty file restores it.
    static void setApplicationFile (const juce::File& file);
    static juce::File getApplicationFile();
    juce::File getFirmwareFile() const;

    // The device chooser, the model buttons, the state text and the hint: the shell's.
    juce::ComboBox deviceComboBox;
    juce::TextButton previewDuvent { "previewDuvent" };
    juce::TextButton previewNubel { "previewNubel" };
    juce::Label configDataState { "configDataState", "empty" };
    juce::Label descriptionLabel { "descriptionLabel", "No device is connected, please manually choose device" };

    juce::Label presetsOnComputer { "presetsOnComputer", "PRESETS ON COMPUTER" };
    juce::Label fromHardware { "fromHardware", "FROM HARDWARE" };
    juce::Label toHardware { "toHardware", "TO HARDWARE" };
    juce::Label firmware { "firmware", "FIRMWARE" };
    juce::TextButton load { "load" }, save { "save" };
    juce::TextButton getA { "getA" }, getB { "getB" }, dumpA { "dumpA" }, dumpB { "dumpB" };
    juce::TextButton update { "update" };
    juce::Label layerTransfer { "layerTransfer", "LAYER TRANSFER" };
    juce::Label mode { "mode", "MODE" };
    juce::Label deviceID { "deviceID", "DEVICE ID" };
    juce::Label footSwitchPolarity { "footSwitchPolarity", "FOOT SWITCH POLARITY" };
    juce::Label globalCH { "globalCH", "GLOBAL CH" };
    juce::TextButton standard { "standard" }, mc { "mc" };
    SettingCustomComboBox deviceIdComboBox;
    juce::TextButton negative { "negative" }, positive { "positive" };
    SettingCustomComboBox globalChannelComboBox;
    juce::Label hardware { "hardware", "HARDWARE" };
    juce::Label rxMidiControl { "rxMidiControl" };

    static constexpr juce::uint32 accentColour = 0xffffab00;
    static constexpr juce::uint32 buttonColour = 0xff444444;
    static constexpr juce::uint32 buttonTextColour = 0xffa8a8a8;
    static constexpr int channelOffId = 19;

protected:
    // The editor's layer block, not owned; set by the model's page. The preset
    // functions are not called while it is unset. A new block's image counts as saved.
    void setLayerBlockBytes (uint8_t* block);

    // The preset file of the model: made from the layer image, or read into it
    // (false, with the image unchanged, for a file of another kind).
    virtual juce::MemoryBlock makePresetFile() const = 0;
    virtual bool readPresetFile (const juce::MemoryBlock& file) = 0;

    KORVEN::Ptr inputDevice;
    KORVEN::Ptr outputDevice;

private:
    struct EditingPage
    {
        juce::Component* page;
        std::function<void()> refresh;
    };

    void createProgressBar();
    void setStateText (const juce::String& text);
    std::vector<uint8_t> imageBytes() const;
    void markImageSaved();
    bool mayReplaceImageFromHardware();
    bool holdsLayerContent() const;
    std::vector<juce::Component*> polarityButtons();
    void enableDeviceControls();
    void disableDeviceControls();
    void enableEditingPages (bool shouldBeEnabled);
    void enablePagesAndLayerButtons (bool shouldBeEnabled);
    void attachNormalFirmware();

    void standardClicked();
    void mcClicked();
    void polarityClicked (bool negativePolarity);
    void layerReadClicked (int layer);
    void layerDumpClicked (int layer);
    void saveClicked();
    void loadClicked();
    void updateClicked();

    const GlobalPageModel& table;
    uint8_t* layerBlock = nullptr;
    juce::MemoryBlock presetData;
    std::vector<uint8_t> savedImage;    // the image as last read, loaded, saved or dumped
    std::vector<uint8_t> keptImage;     // unsaved edits the user chose to keep over the hardware's layer
    bool holdsReadOrLoadedLayer = false;
    std::vector<EditingPage> editingPages;
    juce::FilenameComponent firmwareFileComponent { "File", {}, true, false, false, "*", {}, {} };
    std::unique_ptr<juce::ProgressBar> updateProgressBar;
    bool ubootMode = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlobalPageBase)
};

// A model's GLOBAL page: its layer block type and its preset file format.
template <typename LayerBlock,
          juce::MemoryBlock (*makeFile) (const LayerBlock&),
          bool (*readFile) (const juce::MemoryBlock&, LayerBlock&)>
class ModelGlobalPage : public GlobalPageBase
{
public:
    using GlobalPageBase::GlobalPageBase;

    ~ModelGlobalPage() override
    {
        layerBlock = nullptr;
    }

    // The editor's layer block, not owned.
    void setData (LayerBlock* block)
    {
        layerBlock = block;
        setLayerBlockBytes (reinterpret_cast<uint8_t*> (block));
    }

protected:
    juce::MemoryBlock makePresetFile() const override            { return makeFile (*layerBlock); }
    bool readPresetFile (const juce::MemoryBlock& file) override  { return readFile (file, *layerBlock); }

private:
    LayerBlock* layerBlock = nullptr;

    JUCE_DECLARE_NON_COPYABLE (ModelGlobalPage)
};
