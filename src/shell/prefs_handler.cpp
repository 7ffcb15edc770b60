/*
 * Stores the sound switches and the pending balance as integers in `Prefs`, with one overload to
 * read and one to write.
 */
#include "shell/prefs_handler.h"

#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"

namespace paws::shell {
namespace {

constexpr const char* kMusicKey = "Music";
constexpr const char* kSoundKey = "Sound";

}  // namespace

// The fallback of 1 makes a switch that was never set read as on.
int PrefsHandler::Music() { return Prefs::GetInt(kMusicKey, 1); }
void PrefsHandler::Music(int value) { Prefs::SetInt(kMusicKey, value); }
int PrefsHandler::Sound() { return Prefs::GetInt(kSoundKey, 1); }
void PrefsHandler::Sound(int value) { Prefs::SetInt(kSoundKey, value); }

int PrefsHandler::AddCoins() { return Prefs::GetInt(kCoinsKey); }
// Adds to the stored amount instead of replacing it: with 30 pending, a call with 20 leaves 50.
void PrefsHandler::AddCoins(int coins) { Prefs::AddInt(kCoinsKey, coins); }
int PrefsHandler::AddGems() { return Prefs::GetInt(kGemsKey); }
void PrefsHandler::AddGems(int gems) { Prefs::AddInt(kGemsKey, gems); }
int PrefsHandler::AddEnergy() { return Prefs::GetInt(kEnergyKey); }
void PrefsHandler::AddEnergy(int energy) { Prefs::AddInt(kEnergyKey, energy); }

void PrefsHandler::LoadScene(std::string scene) { Scenes::Load(std::move(scene)); }

}  // namespace paws::shell
