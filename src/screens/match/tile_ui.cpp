/*
 * Draws a tile as it looks from its seat. The top and bottom seats' tiles are a single picture, a
 * face or a back. The side seats' tiles are put together from cuts of one block picture, a flank
 * and a top, with the face over them when the tile is open. All pictures go into a group of their
 * own, which the tint runs through.
 */
#include "screens/match/tile_ui.h"

namespace brivo {
namespace {

constexpr double DENSITY = 2;
constexpr Size END_FRAME{96, 160};
constexpr Size SIDE_FRAME{128, 88};

constexpr ImageSheet UPRIGHT_FACES{"img/mj_tile_upright_B_zone0.png", END_FRAME, DENSITY};
constexpr PerSeat<ImageSheet> OPEN_FACES{{{
    {"img/mj_tile_open_face_B_zone0.png", END_FRAME, DENSITY},
    {"img/mj_tile_open_face_R.png", SIDE_FRAME, DENSITY},
    {"img/mj_tile_open_face_T_zone0.png", END_FRAME, DENSITY},
    {"img/mj_tile_open_face_L.png", SIDE_FRAME, DENSITY},
}}};

/// A side seat's tile without a face: its top, and below that its flank.
struct Block {
    std::string_view path;
    Size top;
    double flankHeight;
    /// The part of the flank's height that the head has.
    double headShare = 1;
};

// Only an upright block depends on the side. Its flank is taller than its top, 80 against 64, so
// the head takes half of it, 40.
Block blockOf(const TileLook& look) {
    if (look.face == TileFace::Open) return {"img/mj_tile_open_tile_LR_zone0.png", SIDE_FRAME, 32};
    if (look.face == TileFace::Concealed) {
        return {"img/mj_tile_concealed_LR_zone0.png", SIDE_FRAME, 32};
    }
    const bool isLeft = look.seat == SeatName::L;
    return {isLeft ? "img/mj_tile_upright_L_zone0.png" : "img/mj_tile_upright_R_zone0.png",
            {64, 64},
            80,
            0.5};
}

void addFace(const Group& sprites, const ImageSheet& sheet, const TileLook& look) {
    sprites.addSprite(sheet, look.tile).sized(tileSize(look.seat)).anchored(TOP_LEFT);
}

// Of the upright tiles only the bottom seat's show a face. A back is the same for every tile.
void addEndTile(const Group& sprites, const TileLook& look) {
    if (look.face == TileFace::Open) return addFace(sprites, OPEN_FACES[look.seat], look);
    const bool isUpright = look.face == TileFace::Upright;
    if (isUpright && look.seat == SeatName::B) return addFace(sprites, UPRIGHT_FACES, look);
    const auto* back =
        isUpright ? "img/mj_tile_upright_T_zone0.png" : "img/mj_tile_concealed_TB_zone0.png";
    sprites.addImage(back, tileSize(look.seat)).anchored(TOP_LEFT);
}

void addSideTile(const Group& sprites, const TileLook& look) {
    const Block block = blockOf(look);
    const Size footprint = tileSize(look.seat);
    // Fits the top's height to the footprint. A lying block, 128 by 88, then has the footprint's
    // width too, while an upright one, 64 by 64, is only 88/128 as wide and so needs to be
    // centred.
    const double scale = footprint.height / block.top.height;
    const auto addPart = [&](const Rect& part, double y, double heightShare = 1) {
        // The share squeezes the drawn height only; the cut from the picture stays whole.
        const Size size{part.width * scale, part.height * scale * heightShare};
        const Image image = sprites.addImage(block.path, size);
        image.anchored(TOP).at({footprint.width / 2, y}).setPart(block.path, part, DENSITY);
    };
    const Rect flank{0, block.top.height, block.top.width, block.flankHeight};
    if (look.hasHead) addPart(flank, 0, block.headShare);
    // Starts at the footprint's lower edge and so hangs outside tileSize, by 32/88 of the height
    // of a lying tile.
    if (look.hasTail) addPart(flank, footprint.height);
    addPart({0, 0, block.top.width, block.top.height}, 0);
    if (look.face == TileFace::Open) addFace(sprites, OPEN_FACES[look.seat], look);
}

}  // namespace

TileUi::TileUi(const Group& parent, const Globals& globals, const TileLook& look)
    : Placeable(parent.addGroup()) {
    const Group view(*this);
    sprites_ = view.addGroup();
    const bool isAtSide = look.seat == SeatName::L || look.seat == SeatName::R;
    (isAtSide ? addSideTile : addEndTile)(sprites_, look);

    // The label stays out of sprites_, because setTint treats each child there as an image.
    if (globals.SHOW_TILE) {
        const auto [width, height] = tileSize(look.seat);
        const TextStyle style{.size = 8, .bold = true, .color = {0.5, 0, 0}};
        view.addText(std::string(TILE_NAMES[look.tile]), style).at({width / 2, height / 2});
    }
}

void TileUi::setTint(Color tint) const {
    for (const DisplayObject& sprite : sprites_.children()) Image(sprite).setTint(tint);
}

}  // namespace brivo
