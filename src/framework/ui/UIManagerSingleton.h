#pragma once

#include <deque>

#include "engine/base/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "framework/core/Singleton.h"
#include "framework/ui/UIBackground.h"

namespace Quoril::UI {

/// Base of a scene's registry of panels, on the canvas above them. It keeps the idle backgrounds.
template <class T> class UIManagerSingleton : public Singleton<T>, public IUiManager {
public:
    void InitBackgroundQueue(int initCount) override {
        if (!isUseBackground) return;
        if (!background) return Log::Error("No background attached");
        for (int i = 0; i < initCount; ++i) QueueCopy();
        HideBackgroundPanel(*background, true);
    }

    UIBackground* GetBackgroundPanel() override {
        if (!isUseBackground || !background) return nullptr;
        if (backgroundQueue.empty()) QueueCopy();
        UIBackground* first = backgroundQueue.front().Get();
        backgroundQueue.pop_front();
        return first;
    }

    void HideBackgroundPanel(UIBackground& bg, bool instantAction) override {
        bg.uiElement->Hide(instantAction);
        backgroundQueue.emplace_back(bg);
    }

    bool isUseBackground = true;
    /// What the others are copied from: `UIBackground::Build(manager.Object())`.
    Ref<UIBackground> background;

protected:
    /// An override must call this.
    void Init() override { InitBackgroundQueue(1); }

private:
    void QueueCopy() {
        HideBackgroundPanel(Clone(background->Object(), &this->Object()).template Get<UIBackground>(), true);
    }

    std::deque<Ref<UIBackground>> backgroundQueue;
};

} // namespace Quoril::UI

using Quoril::UI::UIManagerSingleton;
