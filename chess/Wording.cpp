/*
 * Builds sentences as trees of templates and parts, and turns such a tree into text by recursion,
 * with the translation left to a function the caller gives.
 */
#include "chess/Wording.h"

namespace quorvane {

TWording Wording(const char* text, std::vector<TWording> parts)
{
    TWording w;
    w.Text = text;
    w.Parts = std::move(parts);
    return w;
}

std::string Worded(
    const TWording& wording, const std::function<std::string(const char*)>& translate)
{
    if (!wording.Text) return wording.Plain;
    const std::string text = translate(wording.Text);
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A number past the parts is no placeholder: with two parts, "%3" is copied as it stands,
        // and so is a lone "%".
        const bool placeholder = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1'
            && text[i + 1] <= '9' && size_t(text[i + 1] - '1') < wording.Parts.size();
        if (placeholder) {
            out += Worded(wording.Parts[size_t(text[i + 1] - '1')], translate);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string English(const TWording& wording)
{
    return Worded(wording, [](const char* text) { return std::string(text); });
}

} // namespace quorvane
