// The private side of the scene graph: it owns every scene, object and component, and runs their
// life cycle. Only engine/scene includes this.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Local.h"
#include "engine/scene/Scenes.h"

/// Sent to an object that outlives its parent, once it has moved to the active scene.
inline constexpr std::string_view kParentDestroyedMessage = "OnParentDestroyed";

class World {
public:
    static World& Get() { return Local<World>(); }

    /// Holds what is kept across scenes, and everything while no scene is loaded.
    Scene& Lasting() { return lasting; }
    Scene& ActiveScene() { return scenes.empty() ? lasting : *scenes.front(); }
    Scene& SceneForNewRoots() { return sceneBeingBuilt ? *sceneBeingBuilt : ActiveScene(); }
    Scene* SceneBeingBuilt() const { return sceneBeingBuilt; }
    void SetSceneBeingBuilt(Scene* scene) { sceneBeingBuilt = scene; }
    std::vector<Scene*> LoadedScenes() const;
    Scene& AddScene(int buildIndex, std::string name);
    void RemoveScene(Scene& scene);

    SceneObject& Make(std::string name);
    void OpenBuild() { ++buildDepth; }
    void CloseBuild();
    /// Runs whichever of OnCreate, OnEnable and OnDisable is due on each.
    void Settle(std::vector<Component*> components);

    void StartNewComponents();
    void RunPhysicsStep() { Run(physicsSteps); }
    void RunUpdate() { Run(updates); }
    void RunLateUpdate() { Run(lateUpdates); }

    void DestroyLater(SceneObject& object) { doomedObjects.emplace_back(object); }
    void RemoveLater(Component& component) { doomedComponents.emplace_back(component); }
    void DestroyNow(std::vector<SceneObject*> roots);
    /// Carries out what was put off and frees the memory. No callback may be running.
    void FinishDestruction();
    void DestroyEverything();

private:
    struct StepList {
        Component::Step step;
        void (Component::*callback)();
        std::vector<Ref<Component>> members{};
        bool sorted = true;
    };

    void SettleOne(Component& component);
    void List(Component& component);
    void Run(StepList& list);
    void End(const std::vector<Component*>& components);
    void RescueSurvivors(SceneObject& object);

    Scene lasting{-1, "Lasting"};
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* sceneBeingBuilt = nullptr;
    std::unordered_map<SceneObject*, std::unique_ptr<SceneObject>> objects;

    int buildDepth = 0;
    std::vector<Ref<Component>> sleepers;
    std::vector<Ref<Component>> starters;
    StepList physicsSteps{Component::kPhysicsStep, &Component::OnPhysicsStep};
    StepList updates{Component::kUpdate, &Component::OnUpdate};
    StepList lateUpdates{Component::kLateUpdate, &Component::OnLateUpdate};

    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<SceneObject*> destroyedObjects;
};
