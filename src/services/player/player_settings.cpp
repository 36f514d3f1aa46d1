/*
 * Reads and changes the pace and the two volumes of the player record, and keeps the running game
 * in step with them. Each setter changes the live value and then stores it with set().
 * applySettings() goes the other way and pushes the stored values into the globals and the audio
 * manager.
 */
#include "services/player/mj_player_info.h"
#include "ui/context.h"

namespace brivo {
namespace {

double playable(double volume) {
    return volume > 1 ? 0 : volume;
}

}  // namespace

Millis MjPlayerInfo::getPlayerSpeed() const {
    // Without a stored speed the current global one is the answer, so applySettings() then leaves
    // the pace unchanged.
    return record_.setting.speed.value_or(context_.globals.AI_SPEED);
}

void MjPlayerInfo::setPlayerSpeed(Millis speed) {
    context_.globals.AI_SPEED = speed;
    set(record_.setting.speed, speed);
}

double MjPlayerInfo::getPlayerMusic() const {
    return playable(record_.setting.music);
}

void MjPlayerInfo::setPlayerMusic(double volume) {
    context_.audioManager.setMusicVolume(volume);
    set(record_.setting.music, volume);
}

double MjPlayerInfo::getEffectVolume() const {
    return playable(record_.setting.effect);
}

void MjPlayerInfo::setEffectVolume(double volume) {
    context_.audioManager.setEffectVolume(volume);
    set(record_.setting.effect, volume);
}

void MjPlayerInfo::applySettings() {
    context_.globals.AI_SPEED = getPlayerSpeed();
    context_.audioManager.setMusicVolume(getPlayerMusic());
    context_.audioManager.setEffectVolume(getEffectVolume());
}

}  // namespace brivo
