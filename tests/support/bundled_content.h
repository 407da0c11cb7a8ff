#pragma once
// What the bundled data/ folder holds, for tables of cases that go over all of it:
// a layout added to data/levels/index.json is tested without a test changed.

int bundledLayoutCount();  // the layouts data/levels/index.json lists
