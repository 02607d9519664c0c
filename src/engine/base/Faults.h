// A fault is an exception that left a callback. It is logged and counted, and the frame goes on.
#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

/// The one kind of exception that is not a fault: it leaves the frame and ends the program, with its
/// message as the last line.
struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Faults {
/// Counts the exception being handled as a fault of that class. A FatalError is thrown on.
void RecordCurrent(const std::type_info& culprit);
int Count();
/// The messages of the first faults.
const std::vector<std::string>& Messages();
void Clear();
} // namespace Faults

/// Runs `callback`; an exception that leaves it becomes a fault under the class name of `culprit`.
template <class Culprit, class Callback> void Guard(const Culprit& culprit, Callback&& callback) {
    const std::type_info& type = typeid(culprit);
    try {
        callback();
    } catch (...) {
        Faults::RecordCurrent(type);
    }
}
