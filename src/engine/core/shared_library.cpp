/*
 * Tries library names in order, then looks up functions in the one that loaded, collecting each
 * failure as text for error().
 */
#include "engine/core/shared_library.h"

#include <dlfcn.h>

namespace engine {

bool SharedLibrary::Open(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // RTLD_NOW resolves the library's undefined functions here, so one that lacks them fails
        // to open and the next name gets its turn.
        if ((handle_ = dlopen(name, RTLD_NOW | RTLD_LOCAL))) {
            name_ = name;
            return true;
        }
        const char* why = dlerror();
        if (!tried_.empty()) tried_ += "; ";
        tried_ += std::string(name) + " is not installed (" + (why ? why : "not found") + ")";
    }
    return false;
}

void* SharedLibrary::Find(const char* symbol) {
    void* fn = handle_ ? dlsym(handle_, symbol) : nullptr;
    if (!fn && handle_) missing_ += (missing_.empty() ? "" : ", ") + std::string(symbol);
    return fn;
}

std::string SharedLibrary::error() const {
    if (!handle_) return tried_.empty() ? "no library was named" : tried_;
    if (!missing_.empty()) return name_ + " is too old: it lacks " + missing_;
    return {};
}

}  // namespace engine
