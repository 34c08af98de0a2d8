/*
 * Opens a library at construction and looks symbols up through that handle, keeping the loader's
 * last failure text.
 */
#include "services/LazyLibrary.h"

#include <dlfcn.h>

namespace quorvane {

namespace {

std::string LoaderError()
{
    const char* error = dlerror();
    return error ? error : "";
}

} // namespace

TLazyLibrary::TLazyLibrary(const char* name)
    : FHandle(dlopen(name, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE))
{
    if (!FHandle) FError = LoaderError();
}

void* TLazyLibrary::Symbol(const char* name)
{
    if (!FHandle) return nullptr;
    // Drops any older error, so a failed lookup reports its own.
    dlerror();
    void* symbol = dlsym(FHandle, name);
    if (!symbol) FError = LoaderError();
    return symbol;
}

} // namespace quorvane
