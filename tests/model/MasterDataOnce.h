#pragma once
#include "document/storage/MasterData.h"

#include <gtest/gtest.h>

/// Reads all built-in master data once for the whole program, as the boot does once for the app: a second reading
/// would add every master list again.
inline bool MasterDataOnce() {
    static const bool loaded = [] {
        QString error;
        const bool ok = masterdata::LoadAll(nullptr, &error);
        EXPECT_TRUE(ok) << error.toStdString();
        return ok;
    }();
    return loaded;
}
