/*
 * Reads each file named in assets/content.txt, one name to a line, and keeps nothing: the reads
 * throw by themselves.
 */
#include "engine/base/ContentCheck.h"

#include <sstream>

#include "engine/base/Content.h"

void CheckContentFiles() {
    std::istringstream names(Content::ReadFile(Content::AssetPath("content.txt")));
    for (std::string file; std::getline(names, file);) {
        if (file.ends_with(".json")) {
            ContentNode::Load(file);
        } else {
            Content::ReadFile(Content::Path(file));
        }
    }
}
