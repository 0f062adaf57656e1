#pragma once
#include "sim_multi/NativeLibrary.h"

/// One exported function of a native library, looked up by its name on the first call and cached for the run.
template <typename Signature>
class NativeEntry;

template <typename R, typename... A>
class NativeEntry<R(A...)> {
public:
    using Function = R (*)(A...);

    constexpr NativeEntry(NativeLibrary& library, const char* name) : library(library), name(name) {}

    R operator()(A... args) {
        if (address == nullptr) {
            address = reinterpret_cast<Function>(library.Resolve(name));
        }
        return address(args...);
    }
    bool IsResolved() const { return address != nullptr; }
    const char* Name() const { return name; }

private:
    NativeLibrary& library;
    const char* name;
    Function address = nullptr;
};

// Defines the raw form `cls::name` of one entry of `library`, with named parameters `params` passed on as `args`.
#define QM_NATIVE_RAW_ENTRY(library, cls, name, result, params, args)                                                  \
    result cls::name params {                                                                                          \
        static NativeEntry<result params> entry(library, #name);                                                       \
        return entry args;                                                                                             \
    }
