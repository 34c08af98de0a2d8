// The board's face for screen readers (see TChessBrd's accessibility section).
#pragma once

namespace quorvane {

// Makes every TChessBrd answer accessibility queries as a table of its 64 squares. Each board
// calls it when made; only the first call installs anything.
void InstallBoardAccessibility();

} // namespace quorvane
