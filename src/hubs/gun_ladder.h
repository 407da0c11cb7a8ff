#pragma once
// The gun ladder: each gun takes its own range of box levels on the upgrade
// cells, starting at the top of the gun before it, and the level of the box a
// gun holds is the row of the gun stat table the rig shoots with.
//
//   gun 1: boxes 1 to 8     gun 2: boxes 8 to 15
//   gun 3: boxes 15 to 27   gun 4: boxes 27 to 39 (the table's last row)
//
// Rules
//  - A gun stores its damage/fire-rate level as the place of its box in its own
//    range, from 1 ("Gun 2 DF" 1 is box 8), and 0 for no box.
//  - A gun holding no box shoots with the top row of the gun before it (gun 1
//    with row 0), so a newly chosen gun never shoots weaker than the last one.
//  - The final trigger unlocks the next gun once the row reaches the top of the
//    last gun unlocked; the top of gun 4 unlocks nothing.
//  - Gun numbers outside 1 to kGuns take no box and shoot with row 0.

struct BoxRange {
  int first = 0;  // lowest box level taken
  int top = 0;    // highest box level taken, shown as "MAX"
};

class GunLadder {
 public:
  GunLadder() = delete;

  static constexpr int kGuns = 4;
  static constexpr int kTopRow = 39;  // gun 4's top, the gun stat table's last row

  static bool isGun(int gun);                 // 1 to kGuns
  static BoxRange boxesOf(int gun);           // {0, 0} for no gun
  static int levelsOf(int gun);               // how many damage/fire-rate levels the gun has
  static int levelOfBox(int gun, int box);    // its damage/fire-rate level for a box, 0 outside its range
  static int boxOfLevel(int gun, int level);  // the box a stored level stands for, 0 for none
  static int rowOf(int gun, int level);       // the row the rig shoots with
  static int unlockRow(int gunsUnlocked);     // the row that unlocks the next gun
  static bool unlocksNext(int gunsUnlocked, int row);
  static int gunOfBox(int box);  // the first gun whose range reaches the box

  static int shootingRow();       // the row of the stored gun at its stored level: what the rig shoots with
  static void storeRow(int row);  // unlocks and chooses the first gun that takes a box of this level, holding it
};
