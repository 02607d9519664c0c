#pragma once

/// Registers the modes and the scenes with the running engine, and asks for the boot scene.
void StartGame();
