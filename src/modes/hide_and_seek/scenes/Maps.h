#pragma once

/// The mode's scene, with its three maps; it loads on top of the hub.
void RegisterHideAndSeekScene();
