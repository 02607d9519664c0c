// Owns and resumes every started sequence. Only engine/scene includes this.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

struct SequenceRun {
    Sequence sequence;
    /// The innermost sequence, which is the one that waits.
    Sequence::Frame current;
    Ref<Component> owner;
    std::uint32_t ownerEpoch = 0;
    bool stopped = false;

    Wait wait{};
    double wakeAt = 0;
    std::int64_t pausedInFrame = 0;
    std::function<bool()> condition{};
};

class SequenceRunner {
public:
    static bool IsRunning(const SequenceRun& run);

    SequenceHandle Start(Component& owner, Sequence sequence);
    /// Resumes those whose wait ends at this moment of the frame.
    void Resume(Wait::Moment moment);
    int LiveCount() const;
    void Clear() { runs.clear(); }

private:
    static bool IsDue(const SequenceRun& run, Wait::Moment moment);
    static void Step(SequenceRun& run);

    std::vector<std::shared_ptr<SequenceRun>> runs;
};
