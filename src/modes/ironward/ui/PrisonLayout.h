#pragma once

class UIManager;

namespace Lockbreak_reskin {
/// Adds the prison's HUD and popups below the hub's registry, and links them.
void BuildPrisonPanels(::UIManager& ui);
} // namespace Lockbreak_reskin
