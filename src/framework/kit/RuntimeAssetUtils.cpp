/*
 * Loads the files listed for a path whose names end in ".json", in the order listed, and skips the
 * others.
 */
#include "framework/kit/RuntimeAssetUtils.h"

namespace Quoril::Core::Runtime::RuntimeAssetUtils {

std::vector<ContentNode> GetDataAssetsFromResources(std::string_view path) {
    std::vector<ContentNode> assets;
    for (const std::string& file : Content::List(path)) {
        if (file.ends_with(".json")) assets.push_back(ContentNode::Load(file));
    }
    return assets;
}

} // namespace Quoril::Core::Runtime::RuntimeAssetUtils
