#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/time.h"
#include "services/json/json.h"

namespace brivo {

enum class BuildingKey { GoldBox, GoldMine, Badge, Alliance, Scroll, GemBox, Crown, LuckyStar };

inline constexpr std::array BUILDING_KEYS{
    BuildingKey::GoldBox, BuildingKey::GoldMine, BuildingKey::Badge, BuildingKey::Alliance,
    BuildingKey::Scroll,  BuildingKey::GemBox,   BuildingKey::Crown, BuildingKey::LuckyStar};

/// "gold_box": the key on disk, on the wire and in the names of pictures.
std::string buildingId(BuildingKey key);
std::optional<BuildingKey> readBuildingKey(const Json& id);

struct BuildingLevel {
    std::int64_t level = 1;
    double effect = 0;
};

struct RunningUpgrade {
    BuildingKey name;
    /// When it ends.
    EpochSeconds time;
};

/// What the rest of the game needs to know of the village. A new one has every building at level 1.
class Buildings {
public:
    static Buildings fromJson(const Json& stored);
    Json toJson() const;

    const BuildingLevel& operator[](BuildingKey key) const;
    const std::vector<RunningUpgrade>& upgrading() const { return upgrading_; }

    /// Takes over what can be read of a server's "building_info", and keeps the rest as it is.
    /// Returns whether the info listed the running upgrades, which then replace those known.
    bool update(const Json& info, EpochSeconds now);

private:
    void readLevel(BuildingKey key, const Json& level, const Json& effect);
    void readUpgrades(const Json& list, std::string_view timeKey, EpochSeconds timeBase);

    std::array<BuildingLevel, BUILDING_KEYS.size()> levels_{
        {{1, 5000}, {1, 2000}, {1, 0}, {1, 2}, {1, 1}, {1, 1}, {1, 200}, {1, 0}}};
    std::vector<RunningUpgrade> upgrading_;
};

}  // namespace brivo
