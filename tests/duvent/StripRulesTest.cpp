/*
 * Exercises the strip rules of StripPage through a page holding a single strip, by picks and by
 * refreshes. runPickCase sets list selections with synchronous notifications, then checks what
 * each list shows, that the edit flag was raised and that only the listed record bytes changed in
 * a 718-byte image filled with 0x55. runRefreshCase writes a record, refreshes from it and checks
 * the lists while neither the image nor the flag may change. Rows cover push, turn and move strips
 * under two rule variants; each describe entry reads text/enabled/item count, e.g. "CC 0/on/128".
 */
#include "app/EditedValue.h"
#include "duvent/StripPage.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace
{
    using Variant = StripRules::Variant;

    // A page with one strip of one kind, editing the record at `recordStart`.
    struct OneStripPage : StripPage
    {
        // Only the strip matching the kind goes to rules.setUp: move strips use MoveControlStrip,
        // the others ControlStrip with their kind.
        OneStripPage (Variant variant, StripKind kindToUse, int recordStart)
            : StripPage (variant), kind (kindToUse)
        {
            if (kind == StripKind::move)
                rules.setUp (moveStrip, recordStart, "FD 1");
            else
                rules.setUp (strip, kind, recordStart, "EN 1");
        }

        // Lists come back in record order, so index i is record byte i; copying into a vector lets
        // the rest treat 7-list and 8-list strips alike.
        std::vector<SettingCustomComboBox*> boxes()
        {
            if (kind == StripKind::move)
            {
                const auto b = getRecordBoxes (moveStrip);
                return { b.begin(), b.end() };
            }

            const auto b = getRecordBoxes (strip);
            return { b.begin(), b.end() };
        }

        // What each list shows: its text, whether it is enabled, how many items it holds.
        std::vector<juce::String> describe()
        {
            std::vector<juce::String> lists;

            // An empty text shows as nothing before the first slash, e.g. "/on/5" for a type byte
            // no item matches.
            for (auto* box : boxes())
                lists.push_back (box->getText() + "/" + (box->isEnabled() ? "on" : "off") + "/"
                                 + juce::String (box->getNumItems()));

            return lists;
        }

        // Fixed at construction; selects whether boxes() reads strip or moveStrip.
        const StripKind kind;
        ControlStrip strip;
        MoveControlStrip moveStrip;
    };

    struct Pick
    {
        int recordByte;
        int itemId;
    };

    struct PickCase
    {
        const char* what;
        Variant variant;
        StripKind kind;
        // Applied in order; each pick selects itemId in the list at recordByte, whose byte then
        // gets itemId minus one.
        std::vector<Pick> picks;
        std::vector<juce::String> lists;        // after the last pick, in record order
        std::map<int, int> recordBytesWritten;  // every image byte that changed, by record byte
    };

    // Record byte k is image byte 127 + k; the second page in ListsOfOtherStripsAreIgnored uses a
    // record at 319.
    constexpr int recordStart = 127;
    // Fills every byte a case does not list, so any other write breaks the per-byte comparison.
    constexpr uint8_t untouched = 0x55;

    void runPickCase (const PickCase& row)
    {
        SCOPED_TRACE (row.what);
        std::vector<uint8_t> image (718, untouched);
        OneStripPage page (row.variant, row.kind, recordStart);
        page.setData (image.data());
        // Cleared after setData so the flag reflects only the picks.
        editedValue = false;

        // A user's pick reaches the page as a change notification of its list.
        for (const auto& pick : row.picks)
            page.boxes()[(size_t) pick.recordByte]->setSelectedId (pick.itemId, juce::sendNotificationSync);

        EXPECT_EQ (page.describe(), row.lists);
        EXPECT_TRUE ((bool) editedValue.getValue());

        for (int i = 0; i < (int) image.size(); ++i)
        {
            // i - recordStart turns an image offset into a record byte; offsets outside the record
            // or not listed must still hold 0x55.
            const auto written = row.recordBytesWritten.find (i - recordStart);
            const auto expected = written != row.recordBytesWritten.end() ? written->second : untouched;
            EXPECT_EQ (image[(size_t) i], expected) << "image byte " << i;
        }
    }

    // Record bytes of 8-list strips; move strips have 7 lists with their bank bytes at 5 and 6, so
    // extra and moveMsb share 5 and msb and moveLsb share 6.
    enum Byte { channel, type, number, minimum, maximum, extra, msb = 6, lsb = 7, moveMsb = 5, moveLsb = 6 };

    // Rows spell out " -- " with blanks separately; it is a different string from this one.
    const juce::String dashed = "--/off/128";
}

TEST (StripRules, PushTypeRule)
{
    // Item ids sit one above the stored byte: type id 2 stores 1 and shows Note. Each row lists
    // every byte the pick wrote, defaults included, such as MAX's 127 and BEHAVIOR's 0; MMC writes
    // only channel, type and number and disables MIN and BEHAVIOR.
    const PickCase rows[] = {
        { "Note", Variant::common, StripKind::push, { { type, 2 } },
          { "1/on/18", "Note/on/5", "C-2/on/125", "0/on/128", "127/on/128", "Momentary/on/2", dashed, dashed },
          { { channel, 0 }, { type, 1 }, { number, 0 }, { minimum, 0 }, { maximum, 127 }, { extra, 0 } } },
        { "Note, then CC gets Dec/Inc back", Variant::common, StripKind::push, { { type, 2 }, { type, 1 } },
          { "1/on/18", "CC/on/5", "CC 0/on/128", "0/on/130", "127/on/128", "Momentary/on/2", dashed, dashed },
          { { channel, 0 }, { type, 0 }, { number, 0 }, { minimum, 0 }, { maximum, 127 }, { extra, 0 } } },
        { "Pitch Bend", Variant::common, StripKind::push, { { type, 3 } },
          { "1/on/18", "Pitch Bend/on/5", dashed, "0/on/128", "127/on/128", "Momentary/on/2", dashed, dashed },
          { { channel, 0 }, { type, 2 }, { minimum, 0 }, { maximum, 127 }, { extra, 0 } } },
        { "Program Change", Variant::common, StripKind::push, { { type, 4 } },
          { "1/on/18", "Program Change/on/5", dashed, "0/on/130", dashed, "Momentary/off/2", "0/on/128", "0/on/128" },
          { { channel, 0 }, { type, 3 }, { minimum, 0 }, { extra, 0 }, { msb, 0 }, { lsb, 0 } } },
        { "MMC", Variant::common, StripKind::push, { { type, 5 } },
          { "1/on/18", "MMC/on/5", "Stop/on/9", "--/off/130", dashed, "--/off/2", dashed, dashed },
          { { channel, 0 }, { type, 4 }, { number, 0 } } },
        { "MMC, then CC", Variant::common, StripKind::push, { { type, 5 }, { type, 1 } },
          { "1/on/18", "CC/on/5", "CC 0/on/128", "0/on/130", "127/on/128", "Momentary/on/2", dashed, dashed },
          { { channel, 0 }, { type, 0 }, { number, 0 }, { minimum, 0 }, { maximum, 127 }, { extra, 0 } } },
        { "Program Change on the smaller model's encoder page", Variant::nubelEncoders, StripKind::push, { { type, 4 } },
          { "1/on/18", "Program Change/on/5", dashed, "0/on/130", dashed, "Momentary/off/2", "0/on/128", "0/on/128" },
          { { channel, 0 }, { type, 3 }, { minimum, 0 }, { extra, 0 }, { msb, 0 }, { lsb, 0 } } },
    };

    for (const auto& row : rows)
        runPickCase (row);
}

TEST (StripRules, PushMinRule)
{
    // In the first row extra id 2 is picked before MIN id 130 (Inc/+1, byte 129); the rule then
    // puts BEHAVIOR back to Momentary, so extra ends at 0 rather than 1, and MAX is hidden yet its
    // byte still gets 127. In the third row MAX id 50 stores 49 and stays as it is after MIN id 9
    // stores 8. In the last row channel id 18 stores 17 and shows Global.
    const PickCase rows[] = {
        { "Inc/+1 hides MAX and fixes BEHAVIOR", Variant::common, StripKind::push, { { extra, 2 }, { minimum, 130 } },
          { "1/on/18", "CC/on/5", "CC 0/on/128", "Inc/+1/on/130", dashed, "Momentary/off/2", " -- /off/128", " -- /off/128" },
          { { channel, 0 }, { type, 0 }, { number, 0 }, { minimum, 129 }, { maximum, 127 }, { extra, 0 } } },
        { "a value afterwards brings MAX back and enables BEHAVIOR as it is", Variant::common, StripKind::push,
          { { extra, 2 }, { minimum, 130 }, { minimum, 6 } },
          { "1/on/18", "CC/on/5", "CC 0/on/128", "5/on/130", "127/on/128", "Momentary/on/2", " -- /off/128", " -- /off/128" },
          { { channel, 0 }, { type, 0 }, { number, 0 }, { minimum, 5 }, { maximum, 127 }, { extra, 0 } } },
        { "a value keeps an enabled MAX as it is", Variant::common, StripKind::push, { { maximum, 50 }, { minimum, 9 } },
          { "1/on/18", "CC/on/5", "CC 0/on/128", "8/on/130", "49/on/128", "Momentary/on/2", " -- /off/128", " -- /off/128" },
          { { channel, 0 }, { type, 0 }, { number, 0 }, { minimum, 8 }, { maximum, 49 }, { extra, 0 } } },
        { "Program Change ignores Dec/-1", Variant::common, StripKind::push, { { type, 4 }, { minimum, 129 } },
          { "1/on/18", "Program Change/on/5", dashed, "Dec/-1/on/130", dashed, "Momentary/off/2", "0/on/128", "0/on/128" },
          { { channel, 0 }, { type, 3 }, { minimum, 128 }, { extra, 0 }, { msb, 0 }, { lsb, 0 } } },
        { "bank and channel only store", Variant::common, StripKind::push, { { type, 4 }, { msb, 6 }, { channel, 18 } },
          { "Global/on/18", "Program Change/on/5", dashed, "0/on/130", dashed, "Momentary/off/2", "5/on/128", "0/on/128" },
          { { channel, 17 }, { type, 3 }, { minimum, 0 }, { extra, 0 }, { msb, 5 }, { lsb, 0 } } },
    };

    for (const auto& row : rows)
        runPickCase (row);
}

TEST (StripRules, TurnRules)
{
    // A turn strip's MIN list holds 131 items against a push strip's 130; Relative2 is id 132 and
    // stores 131, and unlike the push Inc/+1 row no maximum byte is written while MAX is hidden.
    // In the nubelEncoders rows a new type leaves MAX dashed and its byte unwritten until a MIN
    // value is picked: id 4 stores 3 and brings back MAX with 127.
    const PickCase rows[] = {
        { "Pitch Bend drops the Relative items", Variant::common, StripKind::turn, { { type, 3 } },
          { "1/on/18", "Pitch Bend/on/5", dashed, "0/on/128", "127/on/128", "Single/on/5", dashed, dashed },
          { { channel, 0 }, { type, 2 }, { minimum, 0 }, { maximum, 127 }, { extra, 0 } } },
        { "Relative2 hides MAX", Variant::common, StripKind::turn, { { minimum, 132 } },
          { "1/on/18", "CC/on/5", "CC 0/on/128", "Relative2/on/131", dashed, "Single/on/5", " -- /off/128", " -- /off/128" },
          { { channel, 0 }, { type, 0 }, { number, 0 }, { minimum, 131 }, { extra, 0 } } },
        { "Relative2, then Pitch Bend brings MAX back", Variant::common, StripKind::turn, { { minimum, 132 }, { type, 3 } },
          { "1/on/18", "Pitch Bend/on/5", dashed, "0/on/128", "127/on/128", "Single/on/5", dashed, dashed },
          { { channel, 0 }, { type, 2 }, { number, 0 }, { minimum, 0 }, { maximum, 127 }, { extra, 0 } } },
        { "Pitch Bend, then CC gets the Relative items again", Variant::common, StripKind::turn, { { type, 3 }, { type, 1 } },
          { "1/on/18", "CC/on/5", "CC 0/on/128", "0/on/131", "127/on/128", "Single/on/5", dashed, dashed },
          { { channel, 0 }, { type, 0 }, { number, 0 }, { minimum, 0 }, { maximum, 127 }, { extra, 0 } } },
        { "Program Change", Variant::common, StripKind::turn, { { extra, 3 }, { type, 4 } },
          { "1/on/18", "Program Change/on/5", dashed, "0/on/128", "127/on/128", "Fan/on/5", "0/on/128", "0/on/128" },
          { { channel, 0 }, { type, 3 }, { number, 0 }, { minimum, 0 }, { maximum, 127 }, { extra, 2 }, { msb, 0 }, { lsb, 0 } } },
        { "a value after a Relative brings MAX back", Variant::common, StripKind::turn, { { minimum, 131 }, { minimum, 8 } },
          { "1/on/18", "CC/on/5", "CC 0/on/128", "7/on/131", "127/on/128", "Single/on/5", " -- /off/128", " -- /off/128" },
          { { channel, 0 }, { type, 0 }, { number, 0 }, { minimum, 7 }, { maximum, 127 }, { extra, 0 } } },
        { "the smaller model's encoders leave MAX alone on a new type", Variant::nubelEncoders, StripKind::turn,
          { { minimum, 132 }, { type, 3 } },
          { "1/on/18", "Pitch Bend/on/5", dashed, "0/on/128", dashed, "Single/on/5", dashed, dashed },
          { { channel, 0 }, { type, 2 }, { number, 0 }, { minimum, 0 }, { extra, 0 } } },
        { "... until a value is picked", Variant::nubelEncoders, StripKind::turn, { { minimum, 132 }, { type, 3 }, { minimum, 4 } },
          { "1/on/18", "Pitch Bend/on/5", dashed, "3/on/128", "127/on/128", "Single/on/5", dashed, dashed },
          { { channel, 0 }, { type, 2 }, { number, 0 }, { minimum, 3 }, { maximum, 127 }, { extra, 0 } } },
    };

    for (const auto& row : rows)
        runPickCase (row);
}

TEST (StripRules, MoveTypeRule)
{
    // Move strips keep their bank bytes at 5 and 6: moveLsb id 3 stores 2 under Program Change.
    // The last row stores MIN 10 above MAX 2, so no ordering is enforced between them.
    const PickCase rows[] = {
        { "Pitch Bend", Variant::common, StripKind::move, { { type, 3 } },
          { "1/on/18", "Pitch Bend/on/5", dashed, "0/on/128", "127/on/128", dashed, dashed },
          { { channel, 0 }, { type, 2 }, { minimum, 0 }, { maximum, 127 } } },
        { "Pitch Bend, then CC: both bank lists read -- without blanks", Variant::common, StripKind::move,
          { { type, 3 }, { type, 1 } },
          { "1/on/18", "CC/on/5", "CC 0/on/128", "0/on/128", "127/on/128", dashed, dashed },
          { { channel, 0 }, { type, 0 }, { number, 0 }, { minimum, 0 }, { maximum, 127 } } },
        { "Program Change", Variant::common, StripKind::move, { { type, 4 }, { moveLsb, 3 } },
          { "1/on/18", "Program Change/on/5", dashed, "0/on/128", "127/on/128", "0/on/128", "2/on/128" },
          { { channel, 0 }, { type, 3 }, { minimum, 0 }, { maximum, 127 }, { moveMsb, 0 }, { moveLsb, 2 } } },
        { "MIN and MAX only store", Variant::common, StripKind::move, { { maximum, 3 }, { minimum, 11 } },
          { "1/on/18", "CC/on/5", "CC 0/on/128", "10/on/128", "2/on/128", "--/off/128", " -- /off/128" },
          { { channel, 0 }, { type, 0 }, { number, 0 }, { minimum, 10 }, { maximum, 2 } } },
    };

    for (const auto& row : rows)
        runPickCase (row);
}

TEST (StripRules, PickingTheShownItemChangesNothing)
{
    // Ids 1 and 128 are the items the pick rows show for a CC type and a 127 maximum; selecting
    // them again must leave every byte at 0x55 and the flag false.
    std::vector<uint8_t> image (718, untouched);
    OneStripPage page (Variant::common, StripKind::push, recordStart);
    page.setData (image.data());
    editedValue = false;

    page.strip.typeBox.setSelectedId (1, juce::sendNotificationSync);
    page.strip.maxBox.setSelectedId (128, juce::sendNotificationSync);

    EXPECT_FALSE ((bool) editedValue.getValue());
    EXPECT_EQ (image, std::vector<uint8_t> (718, untouched));
}

TEST (StripRules, ListsOfOtherStripsAreIgnored)
{
    std::vector<uint8_t> image (718, untouched);
    OneStripPage page (Variant::common, StripKind::push, recordStart);
    OneStripPage other (Variant::common, StripKind::push, 319);
    page.setData (image.data());

    // Without a notification, other's type list (id 4, Program Change) changes only there; handing
    // it to page.updateDependentBoxes must be ignored since it is not one of page's lists, so the
    // number list keeps "CC 0/on/128".
    other.strip.typeBox.setSelectedId (4, juce::dontSendNotification);
    page.updateDependentBoxes (&other.strip.typeBox);

    EXPECT_EQ (image, std::vector<uint8_t> (718, untouched));
    EXPECT_EQ (page.describe()[2], "CC 0/on/128");
}

//==============================================================================
namespace
{
    struct RefreshCase
    {
        const char* what;
        Variant variant;
        StripKind kind;
        std::vector<int> record;              // image bytes of the record
        // Set before setData and the refresh; disabled pages have their own test below.
        bool pageEnabled;
        std::vector<juce::String> lists;
    };

    // Every case refreshes from bytes that stay as they were.
    void runRefreshCase (const RefreshCase& row)
    {
        SCOPED_TRACE (row.what);
        std::vector<uint8_t> image (718, untouched);

        // Only the record's bytes are written; the remaining bytes of the 718 stay 0x55.
        for (size_t i = 0; i < row.record.size(); ++i)
            image[(size_t) recordStart + i] = (uint8_t) row.record[i];

        // Copied before the page exists, so the check at the end catches any write, including a
        // default a rule might store.
        const auto before = image;
        OneStripPage page (row.variant, row.kind, recordStart);
        page.setEnabled (row.pageEnabled);
        page.setData (image.data());
        editedValue = false;

        page.refreshFromData();
        // Runs the message loop for 10 ms so anything the refresh posts is handled before the
        // lists and the flag are read.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

        EXPECT_EQ (page.describe(), row.lists);
        EXPECT_FALSE ((bool) editedValue.getValue());

        EXPECT_EQ (image, before);
    }
}

TEST (StripRules, RefreshShowsTheImage)
{
    // Byte k shows item id k + 1: in the first row channel 17 is Global, type 3 Program Change and
    // MIN 128 Dec/-1. A push Note MIN list holds 128 items, so byte 128 shows an empty text and
    // stays in place; an unknown type 9 likewise shows empty and changes no other list. The
    // nubelEncoders push row shows disabled lists' bytes as well: CC 77, 99 and Toggle.
    const RefreshCase rows[] = {
        { "push Program Change shows the bank, not MAX", Variant::common, StripKind::push,
          { 17, 3, 77, 128, 99, 1, 5, 6 }, true,
          { "Global/on/18", "Program Change/on/5", dashed, "Dec/-1/on/130", dashed, "Momentary/off/2", "5/on/128", "6/on/128" } },
        { "push CC with Inc/+1", Variant::common, StripKind::push,
          { 18, 0, 10, 129, 50, 1, 9, 9 }, true,
          { "Off/on/18", "CC/on/5", "CC 10/on/128", "Inc/+1/on/130", dashed, "Momentary/off/2", dashed, dashed } },
        { "push MMC", Variant::common, StripKind::push,
          { 15, 4, 8, 3, 3, 1, 2, 2 }, true,
          { "16/on/18", "MMC/on/5", "Record Pause/on/9", "--/off/130", dashed, "--/off/2", dashed, dashed } },
        { "push Note with a Dec/-1 minimum keeps the byte", Variant::common, StripKind::push,
          { 0, 1, 124, 128, 100, 1, 0, 0 }, true,
          { "1/on/18", "Note/on/5", "E8/on/125", "/on/128", "100/on/128", "Toggle/on/2", dashed, dashed } },
        { "an unknown type keeps its byte and changes no other list", Variant::common, StripKind::push,
          { 0, 9, 5, 7, 8, 0, 0, 0 }, true,
          { "1/on/18", "/on/5", "CC 5/on/128", "7/on/130", "8/on/128", "Momentary/on/2", " -- /off/128", " -- /off/128" } },
        { "turn CC keeps its Relative minimum and hides MAX", Variant::common, StripKind::turn,
          { 2, 0, 5, 131, 50, 3, 0, 0 }, true,
          { "3/on/18", "CC/on/5", "CC 5/on/128", "Relative2/on/131", dashed, "Spread/on/5", dashed, dashed } },
        { "turn Pitch Bend", Variant::common, StripKind::turn,
          { 0, 2, 5, 20, 50, 4, 7, 7 }, true,
          { "1/on/18", "Pitch Bend/on/5", dashed, "20/on/128", "50/on/128", "Trim/on/5", dashed, dashed } },
        { "move Program Change", Variant::common, StripKind::move,
          { 0, 3, 5, 20, 50, 7, 8 }, true,
          { "1/on/18", "Program Change/on/5", dashed, "20/on/128", "50/on/128", "7/on/128", "8/on/128" } },
        { "turn Note: the type rule does nothing", Variant::common, StripKind::turn,
          { 2, 1, 5, 20, 50, 3, 7, 7 }, true,
          { "3/on/18", "Note/on/5", "CC 5/on/128", "20/on/131", "50/on/128", "Spread/on/5", " -- /off/128", " -- /off/128" } },
        { "turn MMC: the type rule does nothing", Variant::common, StripKind::turn,
          { 2, 4, 5, 20, 50, 3, 7, 7 }, true,
          { "3/on/18", "MMC/on/5", "CC 5/on/128", "20/on/131", "50/on/128", "Spread/on/5", " -- /off/128", " -- /off/128" } },
        { "move Note: the type rule does nothing", Variant::common, StripKind::move,
          { 0, 1, 5, 20, 50, 7, 8 }, true,
          { "1/on/18", "Note/on/5", "CC 5/on/128", "20/on/128", "50/on/128", "--/off/128", " -- /off/128" } },
        { "move MMC: the type rule does nothing", Variant::common, StripKind::move,
          { 0, 4, 5, 20, 50, 7, 8 }, true,
          { "1/on/18", "MMC/on/5", "CC 5/on/128", "20/on/128", "50/on/128", "--/off/128", " -- /off/128" } },
        { "the smaller model's encoder page shows disabled lists' bytes too", Variant::nubelEncoders, StripKind::push,
          { 17, 3, 77, 128, 99, 1, 5, 6 }, true,
          { "Global/on/18", "Program Change/on/5", "CC 77/off/128", "Dec/-1/on/130", "99/off/128", "Toggle/off/2", "5/on/128", "6/on/128" } },
        { "... and applies no MIN rule to a turn strip", Variant::nubelEncoders, StripKind::turn,
          { 2, 0, 5, 131, 50, 3, 0, 0 }, true,
          { "3/on/18", "CC/on/5", "CC 5/on/128", "Relative2/on/131", "50/on/128", "Spread/on/5", "0/off/128", "0/off/128" } },
    };

    for (const auto& row : rows)
        runRefreshCase (row);
}

TEST (StripRules, RefreshOfADisabledPageSetsOnlyChannelAndType)
{
    // Only channel and type follow the bytes here (4 shows 5, 0 CC, 3 Program Change); the other
    // lists show what the rows give whatever their bytes 20, 5 and 60 hold, e.g. MIN 0 and MAX
    // 127. The nubelEncoders row follows every byte except the push MIN.
    const RefreshCase rows[] = {
        { "push", Variant::common, StripKind::push, { 4, 0, 20, 5, 60, 1, 0, 0 }, false,
          { "5/off/18", "CC/off/5", "CC 0/off/128", "0/off/130", "127/off/128", "Momentary/off/2", "--/off/128", "--/off/128" } },
        { "move", Variant::common, StripKind::move, { 4, 3, 20, 5, 60, 9, 9 }, false,
          { "5/off/18", "Program Change/off/5", "--/off/128", "0/off/128", "127/off/128", "0/off/128", "0/off/128" } },
        { "the smaller model's encoder page sets all but the push minimum", Variant::nubelEncoders, StripKind::push,
          { 4, 0, 20, 5, 60, 1, 0, 0 }, false,
          { "5/off/18", "CC/off/5", "CC 20/off/128", "0/off/130", "60/off/128", "Toggle/off/2", "0/off/128", "0/off/128" } },
    };

    for (const auto& row : rows)
        runRefreshCase (row);
}

TEST (StripRules, RefreshLeavesAnEditMarkAsItWas)
{
    // The image is all zeros; the refresh must not clear a flag that is already true.
    std::vector<uint8_t> image (718, 0);
    OneStripPage page (Variant::common, StripKind::push, recordStart);
    page.setData (image.data());

    editedValue = true;
    page.refreshFromData();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
    EXPECT_TRUE ((bool) editedValue.getValue());
}

TEST (StripRules, RefreshWithoutAnImageDoesNothing)
{
    OneStripPage page (Variant::common, StripKind::push, recordStart);
    // No setData has been called, so there is no image; MIN must still read "0/on/130", as it does
    // right after construction.
    page.refreshFromData();
    EXPECT_EQ (page.describe()[3], "0/on/130");
}
