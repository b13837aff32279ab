/*
 * Tests the dialog layer in two parts: scripted dialogs that replace the toolkit's for as long as
 * they live, and the toolkit's own dialogs, which are answered on the test display by finding and
 * clicking their alert windows.
 */
#include "app/Dialogs.h"
#include "tests/app/AlertWindows.h"
#include "tests/app/ScriptedDialogs.h"
#include "tests/app/ShellTestSupport.h"

#include <gtest/gtest.h>

using alertwindows::buttonTexts;
using alertwindows::findButton;

TEST (Dialogs, ScriptedDialogsStandInWhileTheyLiveAndAnswerInOrder)
{
    {
        ScriptedDialogs scripted;
        scripted.answers = { true };
        scripted.files = { juce::File ("/tmp/A.bin") };

        auto& dialogs = Dialogs::getCurrent();
        EXPECT_EQ (&dialogs, &scripted);
        EXPECT_TRUE (dialogs.askOkCancel (Dialogs::Icon::info, "Do you really want?", {}, "Yes", "No"));
        // Only one answer was scripted, so this second question gets false; in the same way, the
        // second file request below gets an empty file.
        EXPECT_FALSE (dialogs.askOkCancel (Dialogs::Icon::info, "LOAD preset?", {}, "Yes", "No"));
        EXPECT_EQ (dialogs.browseForFileToOpen ("Choose a file to open...", {}, "*.bin"), juce::File ("/tmp/A.bin"));
        EXPECT_EQ (dialogs.browseForFileToSave ("Choose a file to save...", {}, "*.bin", true), juce::File());
        dialogs.showMessage (Dialogs::Icon::warning, "Data CRC error, please try get Layer again", {});

        EXPECT_EQ (scripted.titles(), juce::StringArray ({ "Do you really want?", "LOAD preset?", "Choose a file to open...",
                                                           "Choose a file to save...",
                                                           "Data CRC error, please try get Layer again" }));
        // Entry 3 is the save browser, whose last argument asked for a warning about overwriting.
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
            if (auto* alert = alertwindows::find())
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
        // Lets the answered box leave the desktop before checking that none is left for the next
        // case.
        shelltest::pump();
        EXPECT_EQ (alertwindows::find(), nullptr);
    }
}

TEST (Dialogs, ToolkitAsyncNoticeReturnsAtOnceAndShowsAnOkBox)
{
    JuceDialogs toolkit;
    // Called through the base interface; the box is already on the desktop when the call returns,
    // and only a click followed by a pump closes it.
    static_cast<Dialogs&> (toolkit).showMessageAsync (Dialogs::Icon::info, "File Chooser...", "You picked: A.bin");

    auto* alert = alertwindows::find();
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (alert->getName(), "File Chooser...");
    EXPECT_EQ (buttonTexts (*alert), juce::StringArray ({ "OK" }));

    findButton (*alert, "OK")->triggerClick();
    EXPECT_TRUE (shelltest::pumpUntil ([] { return alertwindows::find() == nullptr; }));
}
