// The rules library's sentences in the player's language.
#pragma once

#include "chess/Wording.h"

#include <QString>

namespace quorvane {

// The wording with its templates translated in the context "Rules" (English when no translation
// has them) and its parts filled in.
QString RulesText(const TWording& wording);

} // namespace quorvane
