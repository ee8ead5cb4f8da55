#include "data/errors.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

// The description and the file both name the file: the message box shows both.
TEST(FileErrors, NameTheirFileInTheDescriptionToo) {
    const FileNotFound notFound("Scenarios\\A.kmv");
    EXPECT_STREQ(notFound.what(), "file not found: Scenarios\\A.kmv");
    EXPECT_EQ(notFound.file(), "Scenarios\\A.kmv");
    const FileUnreadable unreadable("x.dat");
    EXPECT_STREQ(unreadable.what(), "file cannot be read: x.dat");
    EXPECT_EQ(unreadable.file(), "x.dat");
    const FileNotWritable notWritable("y.txt", "disk full");
    EXPECT_STREQ(notWritable.what(), "file cannot be written: y.txt (disk full)");
    EXPECT_EQ(notWritable.file(), "y.txt");
}

}  // namespace
}  // namespace vh
