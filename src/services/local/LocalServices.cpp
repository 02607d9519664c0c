/*
 * Queues the answers of the offline providers and runs those that are due in a step of
 * Phase::Services.
 */
#include "services/local/LocalServices.h"

#include <utility>

#include "engine/base/Faults.h"
#include "engine/base/Local.h"
#include "engine/base/Time.h"
#include "engine/scene/Engine.h"

namespace {

class PendingAnswers {
public:
    PendingAnswers() {
        Engine::Get().AddStep(Phase::Services, [this] { Deliver(); });
    }

    void Add(const Tracked& owner, float seconds, std::function<void()> answer) {
        // A delay of ServiceAnswer::kNever makes the due time infinite, so such an entry stays in
        // the queue.
        waiting.push_back({owner, Time::Now(Clock::Device) + seconds, std::move(answer)});
    }

private:
    struct Entry {
        Ref<const Tracked> owner;
        double due;
        std::function<void()> answer;
    };

    void Deliver() {
        const double now = Time::Now(Clock::Device);
        std::vector<Entry> due;
        // Splits the queue in order and puts back what is not due yet. Answers run only
        // afterwards, so one that calls AnswerLater can add to `waiting` safely; its entry runs in
        // a later delivery, even with no delay.
        for (Entry& entry : std::exchange(waiting, {})) (entry.due <= now ? due : waiting).push_back(std::move(entry));
        for (const Entry& entry : due) {
            // Checked right before the call, since an earlier answer may have destroyed this
            // owner.
            if (entry.owner) Guard(*entry.owner, entry.answer);
        }
    }

    std::vector<Entry> waiting;
};

} // namespace

LocalServices& LocalServices::Get() { return Local<LocalServices>(); }

void AnswerLater(const Tracked& owner, float seconds, std::function<void()> answer) {
    Local<PendingAnswers>().Add(owner, seconds, std::move(answer));
}
