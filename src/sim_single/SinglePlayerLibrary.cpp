/*
 * One library object serves all callers, constructed on the first call.
 */
#include "sim_single/SinglePlayerLibrary.h"

NativeLibrary& SinglePlayerLibrary() {
    static NativeLibrary library(QStringLiteral("MorbexExternal"));
    return library;
}
