/*
 * Tests the popup of the settings combo box on a real desktop window. The fixture fills the box
 * with 60 items, selects the item with id 50 and counts change notifications with a listener. The
 * tests open the popup with `showPopup`, find its window among the desktop components by the name
 * "menu", and pick items through their accessibility press action. The fixture's destructor
 * dismisses any menu and runs the loop, so no popup outlives the test. The last test calls
 * `popupMenuFinishedCallback` directly to separate the immediate selection from the later
 * notification.
 */
#include "app/SettingCustomComboBox.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
    // Runs the message loop for the given time, so that asynchronous notifications and menu
    // closing take effect.
    void pump (int milliseconds = 50)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    // Returns the first visible desktop component named "menu", or nullptr when no popup is open.
    juce::Component* findOpenMenu()
    {
        auto& desktop = juce::Desktop::getInstance();

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* c = desktop.getComponent (i); c->getName() == "menu" && c->isVisible())
                return c;

        return nullptr;
    }

    // Counts every `comboBoxChanged` call, so each test can tell whether a change was notified and
    // how often.
    struct CountingListener : juce::ComboBox::Listener
    {
        void comboBoxChanged (juce::ComboBox*) override { ++numChanges; }
        int numChanges = 0;
    };

    // A settings list of 60 items on a window of its own, item 50 selected.
    class SettingsListPopup : public testing::Test
    {
    protected:
        SettingsListPopup()
        {
            window.setSize (400, 300);
            // Gives the window a desktop peer, so the box is on screen when its popup opens.
            window.addToDesktop (0);
            window.setVisible (true);

            box = std::make_unique<SettingCustomComboBox>();
            window.addAndMakeVisible (*box);
            box->setBounds (20, 20, 180, 23);
            styleSettingCombo (box.get());

            // Ids run from 1 to 60, so the item at index n has id n + 1: index 49 is the selected
            // id 50.
            for (int id = 1; id <= 60; ++id)
                box->addItem ("Item " + juce::String (id), id);

            box->setSelectedId (50, juce::dontSendNotification);
            box->addListener (&listener);
        }

        ~SettingsListPopup() override
        {
            // Closes a popup still open and lets it finish before the box and the window are
            // destroyed.
            juce::PopupMenu::dismissAllActiveMenus();
            pump();
        }

        // Opens the popup and returns its window. The menu is looked at before the
        // message loop runs again: an open menu closes itself as soon as the program
        // has no focused window, which other programs on the display may cause.
        juce::Component* open()
        {
            box->showPopup();
            return findOpenMenu();
        }

        // Picks an item of the open popup as a user would.
        void choose (juce::Component& menu, int itemIndex)
        {
            // Item components are indexed like the items; pressing through the accessibility
            // handler acts as a click, and the pump lets the result arrive.
            auto* handler = menu.getChildComponent (itemIndex)->getAccessibilityHandler();
            ASSERT_NE (handler, nullptr);
            ASSERT_TRUE (handler->getActions().invoke (juce::AccessibilityActionType::press));
            pump();
        }

        juce::Component window;
        std::unique_ptr<SettingCustomComboBox> box;
        CountingListener listener;
    };
}

TEST_F (SettingsListPopup, OpensOneColumnOfTwentyPixelItemsAtLeastAsWideAsTheList)
{
    auto* menu = open();
    ASSERT_NE (menu, nullptr);
    ASSERT_EQ (menu->getNumChildComponents(), 60);

    EXPECT_GE (menu->getWidth(), box->getWidth());

    // Every item shares the first item's x, which shows there is a single column.
    const auto column = menu->getChildComponent (0)->getX();

    for (auto* item : menu->getChildren())
    {
        EXPECT_EQ (item->getHeight(), 20);
        EXPECT_EQ (item->getX(), column);
    }

    // The selected item is scrolled into view.
    EXPECT_TRUE (menu->getLocalBounds().contains (menu->getChildComponent (49)->getBounds()));
}

TEST_F (SettingsListPopup, ScrollsTheSelectedItemOfAListTallerThanTheScreenIntoView)
{
    // 128 values of 20 pixels each reach far below any screen: without scrolling the
    // popup would show the first items and not the selected last one.
    box->clear (juce::dontSendNotification);

    // Texts "0" to "127" with ids 1 to 128, 2560 pixels tall in all.
    for (int id = 1; id <= 128; ++id)
        box->addItem (juce::String (id - 1), id);

    box->setSelectedId (128, juce::dontSendNotification);

    auto* menu = open();
    ASSERT_NE (menu, nullptr);
    ASSERT_EQ (menu->getNumChildComponents(), 128);

    EXPECT_LE (menu->getBottom(), juce::Desktop::getInstance().getDisplays().getTotalBounds (true).getBottom());
    EXPECT_TRUE (menu->getLocalBounds().contains (menu->getChildComponent (127)->getBounds()));
    // The first item lies outside the visible area, which shows the list was scrolled rather than
    // cut off at the bottom.
    EXPECT_FALSE (menu->getLocalBounds().intersects (menu->getChildComponent (0)->getBounds()));
}

TEST_F (SettingsListPopup, TicksTheSelectedItemAndOffersNoDisabledOne)
{
    // Id 3 sits at index 2, so index 2 must offer no press action, while indices 6 and 49 must.
    box->setItemEnabled (3, false);
    auto* menu = open();
    ASSERT_NE (menu, nullptr);
    ASSERT_EQ (menu->getNumChildComponents(), 60);

    for (int index : { 2, 6, 49 })
    {
        SCOPED_TRACE (index);
        auto* handler = menu->getChildComponent (index)->getAccessibilityHandler();
        ASSERT_NE (handler, nullptr);

        EXPECT_EQ (handler->getCurrentState().isChecked(), index == 49);
        EXPECT_EQ (handler->getActions().contains (juce::AccessibilityActionType::press), index != 2);
    }
}

TEST_F (SettingsListPopup, ColoursEveryPopupOfTheProgramOnceOpened)
{
    // The look and feel is checked only after a popup has opened.
    open();

    juce::ComboBox deviceChooser;
    auto& shared = deviceChooser.getLookAndFeel();

    // A plain combo box created elsewhere gets the same look and feel object, so its popups get
    // the same colours.
    EXPECT_EQ (&shared, &box->getLookAndFeel());
    EXPECT_EQ (shared.findColour (juce::PopupMenu::backgroundColourId), juce::Colour (0xFF555555));
    EXPECT_EQ (shared.findColour (juce::PopupMenu::textColourId), juce::Colour (0xFFFFD700));

    EXPECT_EQ (box->findColour (juce::ComboBox::backgroundColourId), juce::Colours::black);
    EXPECT_EQ (box->findColour (juce::ComboBox::textColourId), juce::Colours::gold);
    EXPECT_EQ (box->findColour (juce::ComboBox::arrowColourId), juce::Colours::grey);
    EXPECT_EQ (box->findColour (juce::ComboBox::outlineColourId), juce::Colours::grey);
}

TEST_F (SettingsListPopup, ADismissedPopupChangesNothing)
{
    ASSERT_NE (open(), nullptr);

    juce::PopupMenu::dismissAllActiveMenus();
    pump();

    EXPECT_EQ (findOpenMenu(), nullptr);
    EXPECT_EQ (box->getSelectedId(), 50);
    EXPECT_EQ (listener.numChanges, 0);
}

TEST_F (SettingsListPopup, AChosenItemIsNotifiedLaterUnlessItWasSelected)
{
    auto* menu = open();
    ASSERT_NE (menu, nullptr);
    // Choosing the item that is already selected (index 49, id 50) sends no change.
    choose (*menu, 49);

    EXPECT_EQ (findOpenMenu(), nullptr);
    EXPECT_EQ (box->getSelectedId(), 50);
    EXPECT_EQ (listener.numChanges, 0);

    menu = open();
    ASSERT_NE (menu, nullptr);
    // Index 6 is id 7; the `pump` in `choose` delivers exactly one notification.
    choose (*menu, 6);

    EXPECT_EQ (box->getSelectedId(), 7);
    EXPECT_EQ (listener.numChanges, 1);
}

TEST_F (SettingsListPopup, AListDeletedWhileItsPopupIsOpenReceivesNothing)
{
    ASSERT_NE (open(), nullptr);

    // The box is destroyed while its popup is open, and dismissing the popup afterwards notifies
    // nobody.
    box.reset();
    juce::PopupMenu::dismissAllActiveMenus();
    pump();

    EXPECT_EQ (findOpenMenu(), nullptr);
    EXPECT_EQ (listener.numChanges, 0);
}

TEST (SettingsList, FinishingWithAChoiceSelectsAsynchronously)
{
    SettingCustomComboBox box;
    CountingListener listener;
    box.addItem ("A", 1);
    box.addItem ("B", 2);
    box.setSelectedId (1, juce::dontSendNotification);
    box.addListener (&listener);

    // Result 2 selects id 2 at once, but the listener hears of it only when the message loop runs.
    popupMenuFinishedCallback (2, &box);
    EXPECT_EQ (box.getSelectedId(), 2);
    EXPECT_EQ (listener.numChanges, 0);   // not yet: the notification is asynchronous

    pump (20);
    EXPECT_EQ (listener.numChanges, 1);

    // A result of 0 and a null box both leave the selection at 2 and the count at 1.
    popupMenuFinishedCallback (0, &box);
    popupMenuFinishedCallback (2, nullptr);
    pump (20);
    EXPECT_EQ (box.getSelectedId(), 2);
    EXPECT_EQ (listener.numChanges, 1);
}
