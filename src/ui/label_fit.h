// Labels that grow downward to fit their word-wrapped text, keeping their width and top.
#pragma once

class QLabel;

namespace qv::ui {

// Sets the label's height to that of its text wrapped within its width (at least one line);
// returns the new height in twips.
int growLabelToFit(QLabel* label);

}  // namespace qv::ui
