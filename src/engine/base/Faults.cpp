/*
 * Turns the exception being handled into a counted, logged message, held in a record that lasts as
 * long as the engine.
 */
#include "engine/base/Faults.h"

#include "engine/base/Local.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

namespace {
// A fault in a per-frame callback repeats sixty times a second; only the first ones are written.
constexpr std::size_t kMostMessages = 50;

struct FaultRecord {
    int count = 0;
    std::vector<std::string> messages;
};
} // namespace

void Faults::RecordCurrent(const std::type_info& culprit) {
    std::string reason = "unknown exception";
    try {
        // Throwing again reveals the exception's type, so this must run inside a catch block.
        throw;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    FaultRecord& record = Local<FaultRecord>();
    ++record.count;
    // The count goes on past the limit: after 60 faults, Count gives 60 and Messages holds 50.
    if (record.messages.size() >= kMostMessages) return;
    record.messages.push_back(fmt::format("fault in {}: {}", TypeName(culprit), reason));
    Log::Notice(record.messages.back());
}

int Faults::Count() { return Local<FaultRecord>().count; }
const std::vector<std::string>& Faults::Messages() { return Local<FaultRecord>().messages; }
void Faults::Clear() { Local<FaultRecord>() = {}; }
