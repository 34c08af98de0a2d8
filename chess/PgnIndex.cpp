#include "chess/PgnIndex.h"

#include <cstring>
#include <iterator>

namespace quorvane {

namespace {

// Byte classes, by table: the index looks at every byte of files of megabytes.
enum : unsigned char { Blank = 1, EndsToken = 2 };
struct TByteClasses {
    unsigned char Of[256] = {};
    constexpr TByteClasses()
    {
        for (unsigned char c : { ' ', '\t', '\n', '\r', '\f', '\v' })
            Of[c] = Blank | EndsToken;
        for (unsigned char c : { '{', '}', '(', ')', ';', '[', ']', '$' })
            Of[c] = EndsToken;
    }
};
constexpr TByteClasses ByteClasses;

bool IsSpace(char c) { return ByteClasses.Of[static_cast<unsigned char>(c)] & Blank; }
bool EndsAToken(char c) { return ByteClasses.Of[static_cast<unsigned char>(c)] & EndsToken; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameChar(char c)
{
    return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// The results a game's moves end with, as the reader takes them: the last is a draw written with
// fraction signs.
constexpr std::string_view Results[] = { "1-0", "0-1", "1/2-1/2", "*", "\u00BD-\u00BD" };
const char* const DrawResult = "1/2-1/2";

const char* Named(size_t result) { return result == 4 ? DrawResult : Results[result].data(); }

// Every result ends with one of these bytes; most moves do not.
bool MayEndWithAResult(std::string_view token)
{
    const char last = token.back();
    return last == '0' || last == '1' || last == '*' || last == '2' || last == '\xBD';
}

const char* ResultOf(std::string_view token)
{
    if (!MayEndWithAResult(token)) return nullptr;
    for (size_t r = 0; r < std::size(Results); ++r)
        if (token == Results[r]) return Named(r);
    return nullptr;
}

// The result glued to the end of a move ("h6*", "Rd8#1-0"); no move of any notation ends so.
const char* GluedResult(std::string_view token)
{
    if (!MayEndWithAResult(token)) return nullptr;
    for (size_t r = 0; r < std::size(Results); ++r) {
        const std::string_view result = Results[r];
        if (token.size() > result.size() && token.substr(token.size() - result.size()) == result)
            return Named(r);
    }
    return nullptr;
}

bool IsMoveNumber(std::string_view t)
{
    size_t i = 0;
    while (i < t.size() && IsDigit(t[i]))
        ++i;
    if (i == 0) return t.find_first_not_of('.') == std::string_view::npos;
    return t.find_first_not_of('.', i) == std::string_view::npos;
}

class TPgnIndexer {
public:
    explicit TPgnIndexer(std::string_view text)
        : FText(text)
    {
        if (FText.substr(0, 3) == "\xEF\xBB\xBF") FAt = 3;
    }

    std::vector<PgnIndexEntry> Run()
    {
        while (FAt < FText.size()) {
            const char c = FText[FAt];
            if (IsSpace(c)) {
                ++FAt;
            } else if (c == '%' && AtLineStart()) {
                SkipLine();
            } else if (c == '[') {
                // Tags after moves are the next game's.
                if (FInGame && FAnyMove) End(FAt);
                Begin(FAt);
                ReadTag();
                FAnyTag = true;
            } else if (c == '{') {
                Begin(FAt);
                const size_t end = FText.find('}', FAt);
                FAt = end == std::string_view::npos ? FText.size() : end + 1;
            } else if (c == ';') {
                Begin(FAt);
                SkipLine();
            } else if (c == '(') {
                Begin(FAt);
                SkipVariation();
            } else if (c == '$') {
                Begin(FAt);
                ++FAt;
                while (FAt < FText.size() && IsDigit(FText[FAt]))
                    ++FAt;
            } else {
                ReadToken();
            }
        }
        End(FText.size());
        return std::move(FGames);
    }

private:
    bool AtLineStart() const { return FAt == 0 || FText[FAt - 1] == '\n'; }
    void SkipLine()
    {
        const size_t end = FText.find('\n', FAt);
        FAt = end == std::string_view::npos ? FText.size() : end + 1;
    }
    void SkipBlanks()
    {
        while (FAt < FText.size() && IsSpace(FText[FAt]))
            ++FAt;
    }

    void SkipVariation()
    {
        int depth = 0;
        while (FAt < FText.size()) {
            const char c = FText[FAt];
            if (c == '{') {
                const size_t end = FText.find('}', FAt);
                FAt = end == std::string_view::npos ? FText.size() : end + 1;
                continue;
            }
            if (c == ';') {
                SkipLine();
                continue;
            }
            ++FAt;
            if (c == '(') ++depth;
            if (c == ')' && --depth == 0) return;
        }
    }

    void Begin(size_t at)
    {
        if (FInGame) return;
        FInGame = true;
        FAnyTag = FAnyMove = false;
        FCurrent = PgnIndexEntry();
        FCurrent.Offset = at;
        FEndResult = nullptr;
    }

    // Closes the game open at the end given; an opening with neither tags nor moves (a comment
    // between games) is no game.
    void End(size_t end)
    {
        if (!FInGame) return;
        FInGame = false;
        if (!FAnyTag && !FAnyMove) return;
        FCurrent.Length = end - FCurrent.Offset;
        if (FCurrent.Result.empty()) FCurrent.Result = FEndResult ? FEndResult : "*";
        FGames.push_back(std::move(FCurrent));
    }

    void ReadToken()
    {
        const size_t start = FAt;
        while (FAt < FText.size() && !EndsAToken(FText[FAt]))
            ++FAt;
        if (FAt == start) ++FAt; // a lone "]", "}" or ")": the reader's to complain about
        const std::string_view token = FText.substr(start, FAt - start);
        Begin(start);
        if (const char* result = ResultOf(token)) {
            // A result with nothing before it is no game (the reader refuses it alone).
            if (!FAnyTag && !FAnyMove) {
                FInGame = false;
                return;
            }
            FEndResult = result;
            End(FAt);
            return;
        }
        if (IsMoveNumber(token)) return;
        FAnyMove = true;
        if (const char* glued = GluedResult(token)) {
            FEndResult = glued;
            End(FAt);
        }
    }

    // [Name "value"]: one of the seven roster tags is kept, its first value if it comes twice.
    void ReadTag()
    {
        ++FAt; // '['
        SkipBlanks();
        const size_t nameStart = FAt;
        while (FAt < FText.size() && IsNameChar(FText[FAt]))
            ++FAt;
        const std::string_view name = FText.substr(nameStart, FAt - nameStart);
        SkipBlanks();
        if (name.empty() || FAt >= FText.size() || FText[FAt] != '"') {
            // Not a tag: passed over to the end of its line or its bracket.
            while (FAt < FText.size() && FText[FAt] != '\n' && FText[FAt] != ']')
                ++FAt;
            if (FAt < FText.size()) ++FAt;
            return;
        }
        ++FAt;
        std::string value;
        while (FAt < FText.size() && FText[FAt] != '"') {
            if (FText[FAt] == '\\' && FAt + 1 < FText.size()) ++FAt;
            value += FText[FAt++];
        }
        if (FAt < FText.size()) ++FAt; // the closing quote
        SkipBlanks();
        if (FAt < FText.size() && FText[FAt] == ']') ++FAt;

        std::string* field = Field(name);
        if (field && field->empty()) *field = std::move(value);
    }

    std::string* Field(std::string_view name)
    {
        PgnIndexEntry& g = FCurrent;
        std::pair<const char*, std::string*> fields[] = { { "Event", &g.Event },
            { "Site", &g.Site }, { "Date", &g.Date }, { "Round", &g.Round }, { "White", &g.White },
            { "Black", &g.Black }, { "Result", &g.Result } };
        for (auto& [n, f] : fields)
            if (name == n) return f;
        return nullptr;
    }

    std::string_view FText;
    size_t FAt = 0;
    std::vector<PgnIndexEntry> FGames;
    PgnIndexEntry FCurrent;
    bool FInGame = false, FAnyTag = false, FAnyMove = false;
    const char* FEndResult = nullptr;
};

} // namespace

std::vector<PgnIndexEntry> IndexPgn(std::string_view text) { return TPgnIndexer(text).Run(); }

} // namespace quorvane
