/*
 * Carries components through their life cycle and takes objects apart. Settling is the one gate
 * for waking, enabling and disabling: it compares what a component should be with what it was last
 * told, and calls back on a difference. A newly enabled component waits in a queue for its start
 * and then joins the step lists it asked for, which are run in execution order. Destruction ends
 * components first, then unlinks and retires their objects, whose memory stays until
 * FinishDestruction. Callbacks can re-enter nearly anything here, so flags are set before calls
 * and queues are emptied before they are walked.
 */
#include "engine/scene/World.h"

#include <exception>
#include <utility>

#include "engine/base/Faults.h"

namespace {

// Empties the queue before anything is done with its entries, so that whatever callbacks add
// meanwhile lands in a new batch instead of the one being walked.
template <class T> std::vector<T*> TakeLiving(std::vector<Ref<T>>& refs) {
    std::vector<T*> living;
    for (const Ref<T>& ref : std::exchange(refs, {})) {
        if (ref) living.push_back(ref.Get());
    }
    return living;
}

void SortByExecutionOrder(std::vector<Component*>& components) {
    // Equal orders keep the sequence they came in, which is why the sort is stable.
    if (!std::ranges::is_sorted(components, {}, &Component::ExecutionOrder)) {
        std::ranges::stable_sort(components, {}, &Component::ExecutionOrder);
    }
}

} // namespace

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> loaded;
    for (const auto& scene : scenes) loaded.push_back(scene.get());
    return loaded;
}

Scene& World::AddScene(int buildIndex, std::string name) {
    return *scenes.emplace_back(std::make_unique<Scene>(buildIndex, std::move(name)));
}

// The scene leaves the list first, so that nothing made or rescued on the way out can join it.
void World::RemoveScene(Scene& scene) {
    // The scene must be in the list, since the result is used unchecked. Removing the first one
    // makes the next scene the active one.
    const auto place = std::ranges::find(scenes, &scene, &std::unique_ptr<Scene>::get);
    const std::unique_ptr<Scene> leaving = std::move(*place);
    scenes.erase(place);
    while (!leaving->Roots().empty()) DestroyNow(leaving->Roots());
}

SceneObject& World::Make(std::string name) {
    auto object = std::make_unique<SceneObject>(SceneObject::Key{}, std::move(name));
    // The address is read before the move empties the pointer. It is also the key by which
    // FinishDestruction finds the object again.
    SceneObject* address = object.get();
    objects.emplace(address, std::move(object));
    return *address;
}

void World::CloseBuild() {
    // A build that failed leaves its sleepers to the next one: waking them now could throw again.
    if (--buildDepth == 0 && std::uncaught_exceptions() == 0) Settle(TakeLiving(sleepers));
}

void World::Settle(std::vector<Component*> components) {
    SortByExecutionOrder(components);
    for (Component* component : components) SettleOne(*component);
}

// A callback may switch things again, so each test reads the state as it is now.
void World::SettleOne(Component& component) {
    // A component on an inactive object stays uncreated and is tested again at a later settling. A
    // disabled one on an active object does get OnCreate, but not OnEnable.
    if (!component.created) {
        if (!component.object->active || component.ending) return;
        if (buildDepth > 0) return void(sleepers.emplace_back(component));
        // Set before the call, so that a settling from inside OnCreate does not create it twice.
        component.created = true;
        Guard(component, [&] { component.OnCreate(); });
    }
    const bool live = component.enabled && component.object->active && !component.ending;
    // The new state is stored before the callback, so a nested settling sees it and does not
    // repeat the call.
    if (std::exchange(component.live, live) == live) return;
    if (!live) return Guard(component, [&] { component.OnDisable(); });
    // A component that has already started goes straight back to its step lists; OnStart is not
    // due again.
    if (component.started) {
        List(component);
    } else {
        starters.emplace_back(component);
    }
    Guard(component, [&] { component.OnEnable(); });
}

void World::StartNewComponents() {
    // An OnStart may enable further components, and these start in this same call, as a later
    // batch.
    while (!starters.empty()) {
        std::vector<Component*> batch = TakeLiving(starters);
        SortByExecutionOrder(batch);
        for (Component* component : batch) {
            // The order of the tests matters: a component disabled while it waited keeps started
            // false and queues again when it is next enabled. One that was switched off and on is
            // queued twice, and the second entry stops here.
            if (!component->live || std::exchange(component->started, true)) continue;
            List(*component);
            Guard(*component, [&] { component->OnStart(); });
        }
    }
}

void World::List(Component& component) {
    for (StepList* list : {&physicsSteps, &updates, &lateUpdates}) {
        // True when the step is wanted and not yet listed. With wanted bits 110 and listed bits
        // 010, just the list whose step is 100 takes the component.
        if (!(component.wantedSteps & ~component.listedSteps & list->step)) continue;
        component.listedSteps |= list->step;
        list->members.emplace_back(component);
        list->sorted = false;
    }
}

void World::Run(StepList& list) {
    // Dropouts are removed here and not when they are disabled, so no list shrinks during its own
    // pass. Clearing the bit lets List add the component again. This must precede the sort, which
    // dereferences each member.
    std::erase_if(list.members, [&](const Ref<Component>& member) {
        if (member && member->live && (member->wantedSteps & list.step)) return false;
        if (member) member->listedSteps &= ~list.step;
        return true;
    });
    if (!std::exchange(list.sorted, true)) {
        std::ranges::stable_sort(list.members, {},
                                 [](const Ref<Component>& member) { return member->ExecutionOrder(); });
    }
    // The count is fixed beforehand, so members added by a callback wait for the next run.
    // Indexing stays valid when such an addition reallocates the list, and each member is tested
    // again because an earlier callback may have disabled or destroyed it.
    for (std::size_t i = 0, count = list.members.size(); i < count; ++i) {
        Component* component = list.members[i].Get();
        if (component && component->live) Guard(*component, [&] { (component->*list.callback)(); });
    }
}

// Looks below the given object at any depth, but does not test that object itself: one destroyed
// directly goes even if it outlives its parent. A rescued child takes its own subtree along, so
// the search stops there.
void World::RescueSurvivors(SceneObject& object) {
    // Walks a copy, because SetParent changes the list of children.
    for (SceneObject* child : std::vector(object.children)) {
        if (child->outlivesParent) {
            child->SetParent(nullptr);
            child->SendMessage(kParentDestroyedMessage);
        } else {
            RescueSurvivors(*child);
        }
    }
}

void World::End(const std::vector<Component*>& components) {
    std::vector<Component*> ending;
    for (Component* component : components) {
        // Whoever marks a component first ends it, so a second request finds nothing to do.
        if (std::exchange(component->ending, true)) continue;
        component->StopSequences();
        ending.push_back(component);
    }
    // Separate passes make sure that OnDisable has run for the whole group before the first
    // OnDestroy. A component that was never created gets neither.
    for (Component* component : ending) SettleOne(*component);
    for (Component* component : ending) {
        if (component->created) Guard(*component, [&] { component->OnDestroy(); });
    }
}

// Everything that goes together can still reach everything else from OnDisable and OnDestroy.
void World::DestroyNow(std::vector<SceneObject*> roots) {
    for (SceneObject* root : roots) RescueSurvivors(*root);
    std::vector<SceneObject*> going;
    std::vector<Component*> components;
    const auto mark = [&](auto& self, SceneObject& object) -> void {
        // Roots may overlap: if B is a child of A and both are given, B is collected once, by way
        // of A.
        if (std::exchange(object.ending, true)) return;
        object.active = false;
        going.push_back(&object);
        for (const auto& component : object.components) components.push_back(component.get());
        for (SceneObject* child : object.children) self(self, *child);
    };
    for (SceneObject* root : roots) mark(mark, *root);
    End(components);

    // Unlinking waits until the callbacks are done, so they still see the hierarchy whole.
    for (SceneObject* root : roots) root->Unlink();
    // Goes by index because mark appends to the list while it is walked, which also brings in the
    // children of late children.
    for (std::size_t i = 0; i < going.size(); ++i) {
        // Children added by those last callbacks never woke, and go too.
        for (SceneObject* child : going[i]->children) mark(mark, *child);
        for (const auto& component : going[i]->components) component->Retire();
        going[i]->Retire();
    }
    destroyedObjects.insert(destroyedObjects.end(), going.begin(), going.end());
}

void World::FinishDestruction() {
    // Callbacks may doom more, so this repeats until both queues stay empty.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (!component) continue;
            Component* removed = component.Get();
            End({removed});
            std::erase_if(removed->object->components, [&](const auto& owned) { return owned.get() == removed; });
        }
        DestroyNow(TakeLiving(doomedObjects));
    }
    // Freed last, when no pass above still holds a plain pointer to them.
    for (SceneObject* object : std::exchange(destroyedObjects, {})) objects.erase(object);
}

void World::DestroyEverything() {
    // Without this, survivors would be rescued into another scene again and again instead of going
    // with their parents.
    for (const auto& [address, object] : objects) object->outlivesParent = false;
    for (auto roots = Scenes::AllRoots(); !roots.empty(); roots = Scenes::AllRoots()) DestroyNow(roots);
    FinishDestruction();
    scenes.clear();
}
