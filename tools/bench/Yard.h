#pragma once

/// Loads the yard: a fixed scene of many cubes and a few bodies, by which changes to the engine are compared.
void StartYard();
