#include "scenes/prefabs/layout_signature.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float kSideBySide = 1.0f;  // gates this close in z stand as one pair
constexpr float kBlastReach = 4.0f;  // walls this far past a TNT charge belong to it
constexpr float kOnePiece = 6.0f;    // objects of one letter this close in z make one piece

struct Piece {
  float z;
  char letter;
};

bool isGate(const PlacedObject& o) { return o.kind == "Gate" || o.kind == "BonusGate"; }

// A gate with another beside it is a pair (a bonus pair when either pays a bonus);
// alone, a red one is to be shot up and any other is taken as it comes.
char gateLetter(const PlacedObject& gate, const std::vector<PlacedObject>& objects) {
  bool paired = false, bonus = gate.kind == "BonusGate";
  for (const PlacedObject& other : objects)
    if (&other != &gate && isGate(other) && std::abs(other.position.z - gate.position.z) <= kSideBySide) {
      paired = true;
      bonus |= other.kind == "BonusGate";
    }
  if (bonus) return 'B';
  if (!paired && gate.kind == "Gate" && gate.values.number("Total_Count") < 0.0f) return 'R';
  return 'P';
}

bool blownBy(const PlacedObject& wall, const std::vector<PlacedObject>& objects) {
  return std::any_of(objects.begin(), objects.end(), [&](const PlacedObject& o) {
    const float ahead = wall.position.z - o.position.z;
    return o.kind == "TNT" && ahead >= 0.0f && ahead <= kBlastReach;
  });
}

// The letter of one object, or 0 for what is not a piece of its own.
char letterOf(const PlacedObject& o, const std::vector<PlacedObject>& objects) {
  if (isGate(o)) return gateLetter(o, objects);
  if (o.kind == "Wall") return blownBy(o, objects) ? 0 : 'W';
  struct Named {
    const char* kind;
    char letter;
  };
  static constexpr Named kLetters[] = {{"GateSpawner", 'S'}, {"TNT", 'T'},         {"Gift", 'G'},
                                       {"Zombie", 'Z'},      {"Bambo", 'M'},       {"Cash", 'C'},
                                       {"Diamond", 'C'},     {"GunTable", 'U'},    {"ChangePlayerSpeed", 'V'},
                                       {"Tower", 'K'},       {"FinishPoint", 'F'}, {"FinalTrigger", 'X'}};
  for (const Named& named : kLetters)
    if (o.kind == named.kind) return named.letter;
  return 0;  // trees, side paths, tower cameras, and add-gun gates, which a gun table names
}

}  // namespace

std::string layoutSignature(const LevelLayout& layout) {
  std::vector<Piece> pieces;
  for (const PlacedObject& o : layout.objects)
    if (const char letter = letterOf(o, layout.objects)) pieces.push_back({o.position.z, letter});
  std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.z < b.z; });
  std::string signature;
  float lastZ = 0.0f;
  for (const Piece& piece : pieces) {
    if (signature.empty() || signature.back() != piece.letter || piece.z - lastZ > kOnePiece) signature += piece.letter;
    lastZ = piece.z;
  }
  return signature;
}
