// The rules library's sentences that may reach the player, kept so that a window can show them
// in the player's language while the library stays plain C++.
//
// A TWording is an English template with the placeholders %1 to %9 and the parts put into them,
// each a text shown as it is (a square, a move as the player typed it, a number) or a sentence of
// its own. Every template is written as QT_TRANSLATE_NOOP("Rules", "...") where it is made, so
// the translation tools find it under the context "Rules"; the macro is defined here as Qt
// defines it, a no-op, for the files that see no Qt header. The window translates a wording with
// RulesText() (board/RulesText.h); English() gives the sentence as this library's callers and
// its tests read it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace quorvane {

struct TWording {
    // The English template, or nullptr for a part shown as it is (Plain).
    const char* Text = nullptr;
    std::string Plain;
    std::vector<TWording> Parts; // %1 is Parts[0]

    TWording() = default;
    // A part shown as it is, never translated.
    TWording(std::string plain)
        : Plain(std::move(plain))
    {
    }
};

// A sentence: a template marked for translation and its parts.
TWording Wording(const char* text, std::vector<TWording> parts = {});

// The wording with every template passed through translate (given the English template, it
// returns the template to use, UTF-8) and every placeholder filled, in one pass: a part's own
// text is never read for placeholders, and a placeholder may stand anywhere in a translation.
std::string Worded(
    const TWording& wording, const std::function<std::string(const char*)>& translate);

// The wording in English, as this library's callers and its tests read it.
std::string English(const TWording& wording);

} // namespace quorvane
