#pragma once

namespace brivo {

struct Game;

/// Shows each seat's winds, name and coins over the present scene, until a touch or the back key.
void showGameInfoView(const Game& game);

}  // namespace brivo
