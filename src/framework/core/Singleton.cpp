/*
 * Settles which copy of a singleton stays. The first in the list is kept and the others lose their
 * objects; an empty list is logged, with a message chosen by what the class declares, and gives
 * null.
 */
#include "framework/core/Singleton.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

namespace Quoril::Core::Runtime {
namespace {

void ReportMissing(const std::string& name, std::optional<SingletonAttribute> attribute) {
    if (!attribute) {
        Log::Error("{0}class does not have SingletonAttribute ! Please add SingletonAttribute for {0}", name);
    } else if (attribute->Name.empty()) {
        Log::Error("Cannot find prefab of {}", name);
    } else {
        Log::Error("Cannot find prefab of {0}! Put prefab of{0} into Resources folder", name);
    }
}

} // namespace

Component* KeepOneCopy(const std::vector<Component*>& copies, const std::type_info& type,
                       std::optional<SingletonAttribute> attribute) {
    if (copies.empty()) {
        ReportMissing(TypeName(type), attribute);
        return nullptr;
    }
    Component* kept = copies.front();
    if (copies.size() > 1) {
        Log::Warning("There is more than one instance of Singleton of type \"{}\". Keeping the first. "
                     "Destroying the others.",
                     TypeName(type));
    }
    // Compares objects rather than components: with copies on objects A, A and B, only B is
    // destroyed, since destroying A would take the kept copy with it.
    for (Component* copy : copies) {
        if (&copy->Object() != &kept->Object()) copy->Object().DestroyNow();
    }
    if (attribute && attribute->IsDontDestroy) kept->Object().KeepAcrossScenes();
    return kept;
}

} // namespace Quoril::Core::Runtime
