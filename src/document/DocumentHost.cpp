/*
 * Holds the one process-wide host pointer, null until Set is called.
 */
#include "document/DocumentHost.h"

namespace {
DocumentHost* current = nullptr;
}

DocumentHost* DocumentHost::Instance() {
    return current;
}

void DocumentHost::Set(DocumentHost* host) {
    current = host;
}
