/*
 * Queues scene loads and unloads and carries out at most one per call of RunNextOperation. Load
 * and Unload look the scene up in the build list, which Register keeps sorted, and append a
 * request; the caller shares its operation, where isDone later turns true. The queries at the end
 * walk the objects of the loaded scenes and the lasting one. Build list, queue and signal live
 * together in Local<Loader>().
 */
#include "engine/scene/Scenes.h"

#include <deque>
#include <optional>

#include "engine/base/Faults.h"
#include "engine/base/Local.h"
#include "engine/base/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"

namespace {

struct Request {
    int buildIndex;
    /// Empty for an unload.
    std::optional<SceneLoadMode> load;
    std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
};

struct Loader {
    std::vector<SceneEntry> buildList;
    std::deque<Request> requests;
    Signal<Scene&, SceneLoadMode> loaded;
};

template <class Key, class Field> const SceneEntry* FindEntry(Key key, Field field) {
    const std::vector<SceneEntry>& list = Scenes::BuildList();
    const auto entry = std::ranges::find(list, key, field);
    if (entry != list.end()) return &*entry;
    Log::Error("Scene {} is not in the build list.", key);
    return nullptr;
}

// Replays the queue over the scenes loaded now, since an unload may be asked for while its load
// still waits. With one copy loaded and one unload of it queued the count is 0, so a second unload
// is refused.
bool WillBeLoaded(int buildIndex) {
    auto copies = std::ranges::count(Scenes::Loaded(), buildIndex, &Scene::BuildIndex);
    for (const Request& request : Local<Loader>().requests) {
        if (request.load == SceneLoadMode::Single) copies = 0;
        if (request.buildIndex == buildIndex) copies += request.load ? 1 : -1;
    }
    return copies > 0;
}

std::shared_ptr<SceneOperation> Ask(const SceneEntry* entry, std::optional<SceneLoadMode> load) {
    if (!entry) return nullptr;
    if (!load && !WillBeLoaded(entry->buildIndex)) {
        Log::Error("Scene {} cannot be unloaded: it is not loaded.", entry->name);
        return nullptr;
    }
    return Local<Loader>().requests.emplace_back(Request{entry->buildIndex, load}).operation;
}

// Takes the entry by value because `build` may call Register, which can move the entries of the
// list.
void LoadNow(SceneEntry entry, SceneLoadMode mode) {
    World& world = World::Get();
    if (mode == SceneLoadMode::Single) {
        for (Scene* old : Scenes::Loaded()) world.RemoveScene(*old);
    }
    Scene& scene = world.AddScene(entry.buildIndex, entry.name);
    {
        const BuildScope scope;
        world.SetSceneBeingBuilt(&scene);
        Guard(scene, [&] { entry.build(SceneObject::Create(entry.name)); });
        // Cleared before the scope closes, so a parentless object created by a waking component
        // joins the active scene.
        world.SetSceneBeingBuilt(nullptr);
    }
    Guard(scene, [&] { Scenes::OnLoaded()(scene, mode); });
}

void UnloadNow(int buildIndex) {
    const std::vector<Scene*> loaded = Scenes::Loaded();
    // Of several copies the one loaded first goes; a scene that has gone in the meantime is passed
    // over.
    const auto scene = std::ranges::find(loaded, buildIndex, &Scene::BuildIndex);
    if (scene != loaded.end()) World::Get().RemoveScene(**scene);
}

// An inactive object hides its whole branch, as none of its descendants can be active. `visit`
// must not change the child lists, which are walked in place.
void VisitActive(const std::vector<SceneObject*>& objects, const std::function<void(SceneObject&)>& visit) {
    for (SceneObject* object : objects) {
        if (!object->IsActive()) continue;
        visit(*object);
        VisitActive(object->Children(), visit);
    }
}

} // namespace

void Scenes::Register(SceneEntry entry) {
    std::vector<SceneEntry>& list = Local<Loader>().buildList;
    // With 0, 2 and 5 registered, 3 finds the place of 5 and goes in before it, while 2 finds its
    // equal and throws.
    const auto place = std::ranges::lower_bound(list, entry.buildIndex, {}, &SceneEntry::buildIndex);
    if (place != list.end() && place->buildIndex == entry.buildIndex) {
        throw std::logic_error(fmt::format("{} and {} have the same build index", entry.name, place->name));
    }
    list.insert(place, std::move(entry));
}

const std::vector<SceneEntry>& Scenes::BuildList() { return Local<Loader>().buildList; }

std::shared_ptr<SceneOperation> Scenes::Load(int buildIndex, SceneLoadMode mode) {
    return Ask(FindEntry(buildIndex, &SceneEntry::buildIndex), mode);
}

std::shared_ptr<SceneOperation> Scenes::Load(std::string_view name, SceneLoadMode mode) {
    return Ask(FindEntry(name, &SceneEntry::name), mode);
}

std::shared_ptr<SceneOperation> Scenes::Unload(int buildIndex) {
    return Ask(FindEntry(buildIndex, &SceneEntry::buildIndex), std::nullopt);
}

std::shared_ptr<SceneOperation> Scenes::Unload(std::string_view name) {
    return Ask(FindEntry(name, &SceneEntry::name), std::nullopt);
}

bool Scenes::IsBusy() { return !Local<Loader>().requests.empty(); }

void Scenes::RunNextOperation() {
    std::deque<Request>& requests = Local<Loader>().requests;
    if (requests.empty() || !requests.front().operation->allowActivation) return;
    // Taken off the queue before it runs, so that requests made while a scene is built line up for
    // later calls.
    const Request request = std::move(requests.front());
    requests.pop_front();
    if (request.load) {
        // Not null: Ask was given this entry, and entries are never removed from the build list.
        LoadNow(*FindEntry(request.buildIndex, &SceneEntry::buildIndex), *request.load);
    } else {
        UnloadNow(request.buildIndex);
    }
    request.operation->isDone = true;
}

std::vector<Scene*> Scenes::Loaded() { return World::Get().LoadedScenes(); }
Scene& Scenes::Active() { return World::Get().ActiveScene(); }
Signal<Scene&, SceneLoadMode>& Scenes::OnLoaded() { return Local<Loader>().loaded; }

std::vector<SceneObject*> Scenes::AllRoots() {
    std::vector<SceneObject*> roots = World::Get().Lasting().Roots();
    for (const Scene* scene : Loaded()) roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
    return roots;
}

int Scenes::ActiveObjectCount() {
    int count = 0;
    VisitActive(AllRoots(), [&](SceneObject&) { ++count; });
    return count;
}

std::vector<SceneObject*> Scenes::FindTagged(std::string_view tag) {
    std::vector<SceneObject*> found;
    VisitActive(AllRoots(), [&](SceneObject& object) {
        if (object.HasTag(tag)) found.push_back(&object);
    });
    return found;
}
