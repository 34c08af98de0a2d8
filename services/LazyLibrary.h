// A shared library opened when it is first wanted instead of linked: the libraries behind the
// music (FluidSynth), the print jobs (CUPS) and the sounds (the game's own sound output module)
// bring dozens of others with them, which a start-up with them linked would load and relocate
// before the window could show. Their run-time names are in services/LibraryNames.h, taken from
// the libraries found when the game was configured.
#pragma once

#include <string>

namespace quorvane {

class TLazyLibrary {
public:
    // Opens the library by its run-time name or its path. It stays loaded for good, also after
    // this object: the libraries start threads of their own, keep per-thread state and register
    // with others, none of which may outlive their code.
    explicit TLazyLibrary(const char* name);

    bool IsOpen() const { return FHandle != nullptr; }
    // The address of the symbol, or null when the library is not open or has no such symbol.
    void* Symbol(const char* name);
    // Sets call to the function of that name in the library; false when there is none.
    template <typename F> bool Resolve(F*& call, const char* name)
    {
        call = reinterpret_cast<F*>(Symbol(name));
        return call != nullptr;
    }
    // Why the library or the last symbol asked for was not there (the loader's own words);
    // empty while nothing failed.
    const std::string& Error() const { return FError; }

private:
    void* FHandle = nullptr;
    std::string FError;
};

} // namespace quorvane

// A table of a library's calls, kept as an X-macro of their names (CALLS(X) gives X(name) for
// each): QUORVANE_LAZY_MEMBER declares a member of the call's own type per name, and
// QUORVANE_LAZY_RESOLVE, inside a loader with a TLazyLibrary named library and the table named
// api, fills one, the loader returning null when the library lacks it.
#define QUORVANE_LAZY_MEMBER(name) decltype(&::name) name = nullptr;
#define QUORVANE_LAZY_RESOLVE(name)                                                                \
    if (!library.Resolve(api.name, #name)) return nullptr;
