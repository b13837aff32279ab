#include "app/SerialWork.h"

#include <deque>

namespace
{
    int depth = 0;
    bool runningHeldBack = false;
    std::deque<std::function<void()>> heldBack;

    void runHeldBack()
    {
        // Each piece runs in a Scope of its own; what it holds back waits for the loop here.
        if (runningHeldBack)
            return;

        runningHeldBack = true;

        while (depth == 0 && ! heldBack.empty())
        {
            auto work = std::move (heldBack.front());
            heldBack.pop_front();

            const SerialWork::Scope scope;
            work();
        }

        runningHeldBack = false;
    }
}

SerialWork::Scope::Scope()
{
    ++depth;
}

SerialWork::Scope::~Scope()
{
    if (--depth == 0)
        runHeldBack();
}

void SerialWork::runOrHoldBack (std::function<void()> work)
{
    heldBack.push_back (std::move (work));

    if (depth == 0)
        runHeldBack();
}
