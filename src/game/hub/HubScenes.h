#pragma once

class SceneObject;

/// The services, the lasting managers and the boot screen.
void BuildBootScene(SceneObject& root);
/// The pools, every panel and the home island. It stays loaded, and active, below every mode.
void BuildHubScene(SceneObject& root);
