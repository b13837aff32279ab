#include "StripPageProbe.h"

#include "duvent/DuventEncodersPage.h"
#include "duvent/DuventFadersFootPage.h"
#include "nubel/NubelEncodersPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
    enum RecordByte { channel, type, number, minimum };

    struct Pick
    {
        size_t recordByte;
        int id;
    };

    juce::String describe (const Pick& pick)
    {
        return (pick.recordByte == type ? "TYPE " : "MIN ") + juce::String (pick.id);
    }

    // What a user can pick in TYPE and, where the rules react to it, in MIN VALUE:
    // every enabled item other than the one shown.
    std::vector<Pick> userPicks (const stripprobe::Strip& strip)
    {
        std::vector<Pick> picks;

        auto offer = [&picks] (const SettingCustomComboBox& box, size_t recordByte, std::initializer_list<int> ids)
        {
            for (auto id : ids)
                if (box.isEnabled() && box.indexOfItemId (id) >= 0 && box.isItemEnabled (id) && box.getSelectedId() != id)
                    picks.push_back ({ recordByte, id });
        };

        offer (*strip.boxes[type], type, { StripItemId::cc, StripItemId::note, StripItemId::pitchBend,
                                           StripItemId::programChange, StripItemId::mmc });

        if (strip.form() != "move")
            offer (*strip.boxes[minimum], minimum, { 9, StripItemId::decrement, StripItemId::increment,
                                                     StripItemId::firstRelative, StripItemId::firstRelative + 1,
                                                     StripItemId::firstRelative + 2 });

        return picks;
    }

    // One strip of a real page, on an image of its own.
    struct Subject
    {
        const char* what;
        std::unique_ptr<StripPage> page;
        size_t stripIndex;
        std::vector<int> baseTypes;     // record bytes
        std::vector<int> baseMinimums;
        std::vector<uint8_t> image = std::vector<uint8_t> (718, 0);

        stripprobe::Strip strip()   { return stripprobe::stripsOf (*page)[stripIndex]; }

        // An unusual record, shown as after a layer read. The page's other strips send
        // Pitch Bend, which spares their refresh the refilling of NO. and MIN VALUE.
        void showRecord (int recordType, int recordMinimum)
        {
            std::fill (image.begin(), image.end(), (uint8_t) 2);
            const auto s = strip();
            const auto record = stripprobe::unusualRecord (s.boxes.size(), recordType, recordMinimum);

            for (size_t i = 0; i < record.size(); ++i)
                image[(size_t) s.boxes[i]->dataOffset] = record[i];

            page->setData (image.data());
            page->refreshFromData();
        }

        void pick (const Pick& pick)
        {
            stripprobe::pickAndExpectStripInItsBytes (strip(), pick.recordByte, pick.id, image.data(), (int) image.size());
        }
    };

    std::vector<Subject> subjects()
    {
        const std::vector<int> pushTypes { 0, 1, 2, 3, 4 }, turnOrMoveTypes { 0, 2, 3 };
        std::vector<Subject> list;
        list.push_back ({ "push, common rules", std::make_unique<DuventEncoders1to8Page>(), 0, pushTypes, { 5, 128 } });
        list.push_back ({ "turn, common rules", std::make_unique<DuventEncoders1to8Page>(), 8, turnOrMoveTypes, { 5, 131 } });
        list.push_back ({ "move", std::make_unique<DuventFadersFootPage>(), 0, turnOrMoveTypes, { 5 } });
        list.push_back ({ "push, smaller model's encoders", std::make_unique<NubelEncodersPage>(), 0, pushTypes, { 5, 128 } });
        list.push_back ({ "turn, smaller model's encoders", std::make_unique<NubelEncodersPage>(), 8, turnOrMoveTypes, { 5, 131 } });
        return list;
    }
}

// From records of every type and minimum, each pick of a TYPE or a MIN VALUE, and
// each pick after it: what the strip shows is what Dump and Save write.
TEST (StripShowsImage, AfterEveryPickEachListThatShowsAnItemHoldsItInItsByte)
{
    for (auto& subject : subjects())
    {
        ASSERT_EQ (subject.strip().form(), juce::String (subject.what).upToFirstOccurrenceOf (",", false, false));

        for (auto baseType : subject.baseTypes)
        {
            for (auto baseMinimum : subject.baseMinimums)
            {
                subject.showRecord (baseType, baseMinimum);

                for (const auto& first : userPicks (subject.strip()))
                {
                    const auto trace = juce::String (subject.what) + ": record of type " + juce::String (baseType)
                                     + ", minimum " + juce::String (baseMinimum) + "; " + describe (first);
                    SCOPED_TRACE (trace);
                    subject.showRecord (baseType, baseMinimum);
                    subject.pick (first);

                    for (const auto& second : userPicks (subject.strip()))
                    {
                        SCOPED_TRACE ("then " + describe (second));
                        subject.showRecord (baseType, baseMinimum);
                        subject.pick (first);
                        subject.pick (second);

                        if (::testing::Test::HasFatalFailure())
                            return;
                    }
                }
            }
        }
    }
}
