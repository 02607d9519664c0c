#pragma once

class Json;

/// Adds the game's own part of the answer to "state". What does not exist yet is null.
void AddGameState(Json& answer);
