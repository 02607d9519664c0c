#pragma once

#include <string>
#include <vector>

struct NameAiCollection {
    std::string name;
};

/// The names of the leaderboard's bots.
struct NameAiCollectionData {
    std::vector<NameAiCollection> nameAiCollections;
};
