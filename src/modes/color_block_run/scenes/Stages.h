#pragma once

/// The scenes "Color_Drop" and "Color_Run", each loaded on top of the hub.
void RegisterColorBlockStages();
