// Data assets are the JSON tables of content/.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Content.h"

namespace Quoril::Core::Runtime::RuntimeAssetUtils {

/// Every table below a folder of content/, in name order.
std::vector<ContentNode> GetDataAssetsFromResources(std::string_view path);

/// One table, read as a `T` that is made from a ContentNode. A bad table throws ContentError.
template <class T> T GetDataAssetFromResources(std::string_view path) { return T(ContentNode::Load(path)); }

/// The tables, each read as a `T`; nothing for no tables.
template <class T> std::optional<std::vector<T>> GetDataAssetArray(const std::vector<ContentNode>& objects) {
    if (objects.empty()) return std::nullopt;
    std::vector<T> assets;
    assets.reserve(objects.size());
    for (const ContentNode& node : objects) assets.emplace_back(node);
    return assets;
}

} // namespace Quoril::Core::Runtime::RuntimeAssetUtils

namespace RuntimeAssetUtils = Quoril::Core::Runtime::RuntimeAssetUtils;
