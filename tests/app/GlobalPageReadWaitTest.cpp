#include "tests/app/GlobalPageTestSupport.h"

namespace
{
    // How long each model waits for a layer: after the request, and after asking once more.
    template <typename Editor> struct LayerReadWaits;
    template <> struct LayerReadWaits<DuventModeComponent> { static constexpr double first = 800, second = 800; };
    template <> struct LayerReadWaits<NubelModeComponent>  { static constexpr double first = 600, second = 500; };

    // A sleep is never cut short and, even on a busy machine, late by far less than
    // a quarter of these waits; a quarter still tells the two models' waits apart.
    void expectWait (const char* what, double measuredMs, double waitMs)
    {
        EXPECT_GE (measuredMs, waitMs) << what;
        EXPECT_LT (measuredMs, waitMs * 1.25) << what;
    }

    template <typename Editor>
    using GlobalPageReadWait = GlobalPageTest<Editor>;
}

TYPED_TEST_SUITE (GlobalPageReadWait, GlobalPageEditors);

TYPED_TEST (GlobalPageReadWait, WithoutAReplyAsksTwiceAndWaitsTheModelsTimes)
{
    using Waits = LayerReadWaits<TypeParam>;
    auto& c = this->attach (true);
    c.setSilent (true);
    c.clearMessages();

    const auto start = juce::Time::getMillisecondCounterHiRes();
    EXPECT_EQ (this->page().getLayer (1), GlobalPageBase::LayerRead::noReply);
    const auto end = juce::Time::getMillisecondCounterHiRes();

    std::vector<double> requestTimes;

    for (const auto& m : c.getReceivedMessages())
        if (m.getSysExDataSize() == 12 && m.getSysExData()[3] == 0x52)
            requestTimes.push_back (m.getTimeStamp());

    ASSERT_EQ (requestTimes.size(), 2u);
    expectWait ("first wait", requestTimes[1] - requestTimes[0], Waits::first);
    expectWait ("second wait", end - requestTimes[1], Waits::second);
    expectWait ("whole Get", end - start, Waits::first + Waits::second);
}
