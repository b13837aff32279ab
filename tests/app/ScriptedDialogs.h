#pragma once

#include "app/Dialogs.h"

#include <deque>
#include <vector>

// Answers the editor's message boxes and file dialogs from a script and records
// every one of them. Installs itself for as long as it lives.
class ScriptedDialogs final : public Dialogs
{
public:
    enum class Kind { message, asyncMessage, question, openFile, saveFile };

    struct Shown
    {
        Kind kind;
        Icon icon;
        juce::String title, message, firstButton, secondButton;
        juce::File startFolder;
        juce::String pattern;
        bool warnAboutOverwriting = false;
    };

    ScriptedDialogs()  { Dialogs::setCurrent (this); }
    ~ScriptedDialogs() override { Dialogs::setCurrent (nullptr); }

    // Answers for the next questions and file dialogs, in order. A question with
    // no answer left gets `defaultAnswer`, a file dialog with none is cancelled.
    std::deque<bool> answers;
    std::deque<juce::File> files;
    bool defaultAnswer = false;

    std::vector<Shown> shown;

    void showMessage (Icon icon, const juce::String& title, const juce::String& message,
                      const juce::String& buttonText) override
    {
        shown.push_back ({ Kind::message, icon, title, message, buttonText, {}, {}, {} });
    }

    void showMessageAsync (Icon icon, const juce::String& title, const juce::String& message,
                           const juce::String& buttonText) override
    {
        shown.push_back ({ Kind::asyncMessage, icon, title, message, buttonText, {}, {}, {} });
    }

    bool askOkCancel (Icon icon, const juce::String& title, const juce::String& message,
                      const juce::String& firstButtonText, const juce::String& secondButtonText) override
    {
        shown.push_back ({ Kind::question, icon, title, message, firstButtonText, secondButtonText, {}, {} });
        return next (answers, defaultAnswer);
    }

    juce::File browseForFileToOpen (const juce::String& title, const juce::File& startFolder,
                                    const juce::String& pattern) override
    {
        shown.push_back ({ Kind::openFile, Icon::info, title, {}, {}, {}, startFolder, pattern });
        return next (files, juce::File());
    }

    juce::File browseForFileToSave (const juce::String& title, const juce::File& startFolder,
                                    const juce::String& pattern, bool warnAboutOverwriting) override
    {
        shown.push_back ({ Kind::saveFile, Icon::info, title, {}, {}, {}, startFolder, pattern, warnAboutOverwriting });
        return next (files, juce::File());
    }

    // The titles of everything shown so far, in order.
    juce::StringArray titles() const
    {
        juce::StringArray result;

        for (const auto& s : shown)
            result.add (s.title);

        return result;
    }

private:
    template <typename T>
    static T next (std::deque<T>& queue, T fallback)
    {
        if (queue.empty())
            return fallback;

        auto value = queue.front();
        queue.pop_front();
        return value;
    }
};
