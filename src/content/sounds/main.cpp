// The synthesiser. The build runs it to write every sound of the game into the folder that it is given.

#include <cstdio>

#include "content/sounds/Effects.h"
#include "content/sounds/Songs.h"

namespace trevant::sounds {
namespace {

/// The rest of the full scale belongs to the effects.
constexpr float musicPeak = 0.32F;
constexpr float musicDrive = 1.1F;

bool save(const Tape& tape, const std::filesystem::path& file) {
  const bool saved = tape.save(file.string() + ".wav");
  if (!saved) std::fprintf(stderr, "Cannot write %s.wav\n", file.c_str());
  return saved;
}

bool writeSounds(const std::filesystem::path& folder) {
  const std::map<std::string, Song> songs{
      {"menu", menuSong()}, {"ingame1", runSong()}, {"ingame2", chinaSong()}, {"ingame3", downtownSong()}};
  for (const auto& [name, song] : songs) {
    if (!save(record(song).master(musicPeak, musicDrive), folder / "Music" / name)) return false;
  }
  return std::ranges::all_of(
      effects(), [&](const auto& effect) { return save(effect.second, folder / "Effects" / effect.first); });
}

}  // namespace
}  // namespace trevant::sounds

int main(int argumentCount, char** arguments) {
  if (argumentCount == 2) return trevant::sounds::writeSounds(arguments[1]) ? 0 : 1;
  std::fputs("Usage: trevant-synth FOLDER\n", stderr);
  return 2;
}
