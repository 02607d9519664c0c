#pragma once

/// Throws ContentError if a content file that was there at the build is missing, or is not the JSON that its
/// name promises. This way it stops the start, even if only a later scene would read it.
void CheckContentFiles();
