/*
 * Checks that resource text is found with or without its extension, by exact case, and that a
 * trailing slash does not change a folder's listing.
 */
#include "platform/Resources.h"

#include <gtest/gtest.h>

TEST(Resources, NamesWorkWithAndWithoutTheirExtensionAndFoldersListTheirEntries) {
    const auto withExtension = resources::Text("Data/Game/aa.txt");
    // Otherwise two failed lookups could compare equal below.
    ASSERT_TRUE(withExtension);
    EXPECT_EQ(resources::Text("Data/Game/aa"), withExtension);
    EXPECT_FALSE(resources::Text("Data/Game/AA"));
    EXPECT_EQ(resources::Directories("Data"), (QStringList{"Disease", "Events", "Game", "Languages", "World"}));
    EXPECT_EQ(resources::Directories("Data/"), resources::Directories("Data"));
}
