// The lazy-library helper: a library found by its run-time name and its calls; a missing library
// or call gives nothing and the loader's reason; and the run-time names the build wrote down
// open the libraries the game was configured with.
#include "services/LazyLibrary.h"
#include "services/LibraryNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace quorvane;

namespace {

struct TLookup {
    const char* Name;
    const char* Library;
    const char* Symbol;
    bool Opens;
    bool Found;
};

void PrintTo(const TLookup& lookup, std::ostream* out) { *out << lookup.Name; }

class LazyLibraryLookup : public testing::TestWithParam<TLookup> { };

TEST_P(LazyLibraryLookup, FindsWhatIsThereAndTellsWhyNot)
{
    const TLookup& lookup = GetParam();
    TLazyLibrary library(lookup.Library);
    EXPECT_EQ(library.IsOpen(), lookup.Opens);
    EXPECT_EQ(library.Error().empty(), lookup.Opens);
    void* symbol = library.Symbol(lookup.Symbol);
    EXPECT_EQ(symbol != nullptr, lookup.Found);
    // Whatever was not found has its reason, in the loader's words.
    EXPECT_EQ(library.Error().empty(), lookup.Found);
    if (!lookup.Opens) {
        EXPECT_NE(library.Error().find(lookup.Library), std::string::npos);
    }
}

// clang-format off
const TLookup Lookups[] = {
    { "CallOfAPresentLibrary",   "libm.so.6",                 "cos",               true,  true  },
    { "MissingCall",             "libm.so.6",                 "no_such_call_here", true,  false },
    { "MissingLibrary",          "libquorvane-missing.so.0",  "cos",               false, false },
    { "FluidSynthOfTheBuild",    FluidSynthLibrary,           "new_fluid_synth",   true,  true  },
    { "CupsOfTheBuild",          CupsLibrary,                 "cupsPrintFile2",    true,  true  },
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Libraries, LazyLibraryLookup, testing::ValuesIn(Lookups),
    [](const testing::TestParamInfo<TLookup>& info) { return std::string(info.param.Name); });

TEST(LazyLibrary, ResolvesACallOfItsOwnType)
{
    TLazyLibrary library("libm.so.6");
    double (*cosine)(double) = nullptr;
    ASSERT_TRUE(library.Resolve(cosine, "cos"));
    EXPECT_EQ(cosine(0.0), 1.0);
    EXPECT_FALSE(library.Resolve(cosine, "no_such_call_here"));
    EXPECT_EQ(cosine, nullptr);
}

} // namespace
