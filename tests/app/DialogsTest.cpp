#include "app/Dialogs.h"
#include "tests/app/ScriptedDialogs.h"
#include "tests/app/ShellTestSupport.h"

#include <gtest/gtest.h>

namespace
{
    juce::AlertWindow* findAlertWindow()
    {
        auto& desktop = juce::Desktop::getInstance();

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* alert = dynamic_cast<juce::AlertWindow*> (desktop.getComponent (i)))
                return alert;

        return nullptr;
    }

    juce::StringArray buttonTexts (juce::AlertWindow& alert)
    {
        juce::StringArray texts;

        for (auto* child : alert.getChildren())
            if (auto* button = dynamic_cast<juce::TextButton*> (child))
                texts.add (button->getButtonText());

        return texts;
    }

    juce::TextButton* findButton (juce::AlertWindow& alert, const juce::String& text)
    {
        for (auto* child : alert.getChildren())
            if (auto* button = dynamic_cast<juce::TextButton*> (child); button != nullptr && button->getButtonText() == text)
                return button;

        return nullptr;
    }
}

TEST (Dialogs, ScriptedDialogsStandInWhileTheyLiveAndAnswerInOrder)
{
    {
        ScriptedDialogs scripted;
        scripted.answers = { true };
        scripted.files = { juce::File ("/tmp/A.bin") };

        auto& dialogs = Dialogs::getCurrent();
        EXPECT_EQ (&dialogs, &scripted);
        EXPECT_TRUE (dialogs.askOkCancel (Dialogs::Icon::info, "Do you really want?", {}, "Yes", "No"));
        EXPECT_FALSE (dialogs.askOkCancel (Dialogs::Icon::info, "LOAD preset?", {}, "Yes", "No"));
        EXPECT_EQ (dialogs.browseForFileToOpen ("Choose a file to open...", {}, "*.bin"), juce::File ("/tmp/A.bin"));
        EXPECT_EQ (dialogs.browseForFileToSave ("Choose a file to save...", {}, "*.bin", true), juce::File());
        dialogs.showMessage (Dialogs::Icon::warning, "Data CRC error, please try get Layer again", {});

        EXPECT_EQ (scripted.titles(), juce::StringArray ({ "Do you really want?", "LOAD preset?", "Choose a file to open...",
                                                           "Choose a file to save...",
                                                           "Data CRC error, please try get Layer again" }));
        EXPECT_TRUE (scripted.shown[3].warnAboutOverwriting);
    }

    EXPECT_NE (dynamic_cast<JuceDialogs*> (&Dialogs::getCurrent()), nullptr);
}

TEST (Dialogs, ToolkitQuestionBlocksUntilAnsweredAndGivesTheFirstButtonAsTrue)
{
    struct Case { juce::String clicked; bool expected; };
    const Case cases[] = { { "Yes", true }, { "No", false } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.clicked);
        juce::StringArray seenButtons;
        juce::String seenTitle;
        auto seenIcon = juce::MessageBoxIconType::NoIcon;

        // The box runs its own modal loop, in which this answers it.
        juce::Timer::callAfterDelay (100, [&]
        {
            if (auto* alert = findAlertWindow())
            {
                seenTitle = alert->getName();
                seenIcon = alert->getAlertType();
                seenButtons = buttonTexts (*alert);

                if (auto* button = findButton (*alert, c.clicked))
                    button->triggerClick();
            }
        });

        const auto answer = JuceDialogs().askOkCancel (Dialogs::Icon::info, "Do you really want?", {}, "Yes", "No");

        EXPECT_EQ (answer, c.expected);
        EXPECT_EQ (seenTitle, "Do you really want?");
        EXPECT_EQ (seenIcon, juce::MessageBoxIconType::InfoIcon);
        EXPECT_EQ (seenButtons, juce::StringArray ({ "Yes", "No" }));
        shelltest::pump();
        EXPECT_EQ (findAlertWindow(), nullptr);
    }
}

TEST (Dialogs, ToolkitAsyncNoticeReturnsAtOnceAndShowsAnOkBox)
{
    JuceDialogs toolkit;
    static_cast<Dialogs&> (toolkit).showMessageAsync (Dialogs::Icon::info, "File Chooser...", "You picked: A.bin");

    auto* alert = findAlertWindow();
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (alert->getName(), "File Chooser...");
    EXPECT_EQ (buttonTexts (*alert), juce::StringArray ({ "OK" }));

    findButton (*alert, "OK")->triggerClick();
    EXPECT_TRUE (shelltest::pumpUntil ([] { return findAlertWindow() == nullptr; }));
}
