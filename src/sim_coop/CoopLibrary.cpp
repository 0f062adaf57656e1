#include "sim_coop/CoopLibrary.h"

NativeLibrary& CoopLibrary() {
    static NativeLibrary library(QStringLiteral("MorbexExternalCoop"));
    return library;
}
