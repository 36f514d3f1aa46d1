#pragma once

#include <array>

#include "platform/display/geometry.h"
#include "services/village/buildings.h"

namespace brivo {

/// What the game knows of a building without asking the server.
struct CatalogueEntry {
    const char* name;
    const char* description;
    const char* effectCaption;
    /// From the top left corner of the map.
    Point position;
};

inline const CatalogueEntry& catalogueEntry(BuildingKey key) {
    static constexpr std::array<CatalogueEntry, BUILDING_KEYS.size()> CATALOGUE{{
        {"金庫", "金庫，提高金庫上限", "最大容量", {160, 280}},
        {"金蛋", "金蛋，提高每小時金幣產生", "最大產量", {460, 630}},
        {"榮譽徽章", "榮譽徽章，提高勝金幣加成", "最大加成", {760, 200}},
        {"聯盟", "聯盟，提高結盟上限", "盟友上限", {1260, 240}},
        {"熟練者", "熟練者，提高經驗獲得", "經驗加成", {1560, 680}},
        {"寶石庫", "寶石庫，提高寶石庫上限", "最大容量", {1900, 280}},
        {"勝利女神", "勝利女神，提高勝場經驗加倍", "勝場經驗加成", {2300, 550}},
        {"幸運星", "幸運星，提高幸運機率", "最高幸運", {2700, 350}},
    }};
    return CATALOGUE[static_cast<std::size_t>(key)];
}

}  // namespace brivo
