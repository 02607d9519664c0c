#pragma once

#include "framework/ui/BaseUI.h"

/// Base of the modes' HUDs, with the buttons that they all have.
class InGameBase : public BaseUI {
public:
    virtual void OnSetting();
    virtual void OnShop();
};

/// Base of the home and shop panels, which hold tables. Any panel can, so it adds nothing.
using SeriableBaseUI = BaseUI;

/// Base of a mode's own end panels.
class EndGameBase : public BaseUI {
public:
    virtual void SetInfo() { Show(); }
    virtual void Close() {}
};
