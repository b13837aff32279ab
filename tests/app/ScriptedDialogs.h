#pragma once

#include "app/Dialogs.h"

#include <deque>
#include <functional>
#include <vector>

// Answers the editor's message boxes and file dialogs from a script and records
// every one of them. Installs itself for as long as it lives.
//
// Like the toolkit's boxes, a box that blocks keeps running the message loop while
// it is open, so what is queued meanwhile runs inside it; only then does it answer.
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

    // How long a blocking box keeps the message loop running before it answers.
    int openMs = 50;

    // Called while a blocking box is open, before the loop runs: the user (or the
    // system) acting meanwhile.
    std::function<void (const Shown&)> whileOpen;

    // Blocking boxes open right now, and the most that were open at once.
    int numOpen = 0;
    int mostOpenAtOnce = 0;

    void showMessage (Icon icon, const juce::String& title, const juce::String& message,
                      const juce::String& buttonText) override
    {
        shown.push_back ({ Kind::message, icon, title, message, buttonText, {}, {}, {} });
        keepOpen();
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
        keepOpen();
        return next (answers, defaultAnswer);
    }

    juce::File browseForFileToOpen (const juce::String& title, const juce::File& startFolder,
                                    const juce::String& pattern) override
    {
        shown.push_back ({ Kind::openFile, Icon::info, title, {}, {}, {}, startFolder, pattern });
        keepOpen();
        return next (files, juce::File());
    }

    juce::File browseForFileToSave (const juce::String& title, const juce::File& startFolder,
                                    const juce::String& pattern, bool warnAboutOverwriting) override
    {
        shown.push_back ({ Kind::saveFile, Icon::info, title, {}, {}, {}, startFolder, pattern, warnAboutOverwriting });
        keepOpen();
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
    // The answer is taken only after the loop ran: a box nested inside this one
    // answers first, as the toolkit's do.
    void keepOpen()
    {
        mostOpenAtOnce = juce::jmax (mostOpenAtOnce, ++numOpen);
        const auto box = shown.back();

        if (whileOpen)
            whileOpen (box);

        juce::MessageManager::getInstance()->runDispatchLoopUntil (openMs);
        --numOpen;
    }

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
