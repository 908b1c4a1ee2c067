// libcanberra, opened at the first sound rather than with the program. Most
// runs never sound, and mapping the library and the five it pulls in costs
// every start-up time and memory. The functions below stand in for the
// library's own of the same names: the sound code calls them as usual, and
// the program is not linked against the library.

#include "sound_log.h"

#include <canberra.h>

#include <cstdarg>

#include <dlfcn.h>

namespace {

struct Canberra {
    decltype(&ca_context_create) contextCreate;
    decltype(&ca_context_open) contextOpen;
    decltype(&ca_context_destroy) contextDestroy;
    decltype(&ca_context_play_full) contextPlayFull;
    decltype(&ca_proplist_create) proplistCreate;
    decltype(&ca_proplist_sets) proplistSets;
    decltype(&ca_proplist_destroy) proplistDestroy;
    decltype(&ca_strerror) strerror;
};

template <typename Function> bool find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// The library's functions, looked up once (thread-safe); null where it is missing.
const Canberra* canberra() {
    static const Canberra* const functions = []() -> const Canberra* {
        void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            qCInfo(lcSound) << "no sound library:" << dlerror();
            return nullptr;
        }
        static Canberra found{};
        if (!find(library, "ca_context_create", found.contextCreate) ||
            !find(library, "ca_context_open", found.contextOpen) ||
            !find(library, "ca_context_destroy", found.contextDestroy) ||
            !find(library, "ca_context_play_full", found.contextPlayFull) ||
            !find(library, "ca_proplist_create", found.proplistCreate) ||
            !find(library, "ca_proplist_sets", found.proplistSets) ||
            !find(library, "ca_proplist_destroy", found.proplistDestroy) ||
            !find(library, "ca_strerror", found.strerror)) {
            qCInfo(lcSound) << "the sound library lacks a function:" << dlerror();
            dlclose(library);
            return nullptr;
        }
        return &found;
    }();
    return functions;
}

} // namespace

int ca_context_create(ca_context** context) {
    const Canberra* library = canberra();
    return library != nullptr ? library->contextCreate(context) : CA_ERROR_NOTAVAILABLE;
}

int ca_context_open(ca_context* context) {
    const Canberra* library = canberra();
    return library != nullptr ? library->contextOpen(context) : CA_ERROR_NOTAVAILABLE;
}

int ca_context_destroy(ca_context* context) {
    const Canberra* library = canberra();
    return library != nullptr ? library->contextDestroy(context) : CA_ERROR_NOTAVAILABLE;
}

// The properties come as key and value strings up to a null key, as the
// library's own function takes them.
int ca_context_play(ca_context* context, uint32_t id, ...) {
    const Canberra* library = canberra();
    ca_proplist* properties = nullptr;
    if (library == nullptr || library->proplistCreate(&properties) != CA_SUCCESS) {
        return CA_ERROR_NOTAVAILABLE;
    }
    int error = CA_SUCCESS;
    va_list arguments;
    va_start(arguments, id);
    while (const char* key = va_arg(arguments, const char*)) {
        const char* value = va_arg(arguments, const char*);
        if (error == CA_SUCCESS) {
            error = library->proplistSets(properties, key, value);
        }
    }
    va_end(arguments);
    if (error == CA_SUCCESS) {
        error = library->contextPlayFull(context, id, properties, nullptr, nullptr);
    }
    library->proplistDestroy(properties);
    return error;
}

const char* ca_strerror(int code) {
    const Canberra* library = canberra();
    return library != nullptr ? library->strerror(code) : "libcanberra is not installed";
}
