#pragma once

class SceneObject;

/// The player's template: the body, the character and every part, those of the modes included.
void BuildPlayer(SceneObject& object);
