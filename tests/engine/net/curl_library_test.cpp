// libcurl is opened with the first transfer; a missing or unfit library is told by name.
#include <gtest/gtest.h>

#include <string>

#include "engine/net/curl_library.h"

namespace {
using engine::net::CurlLibrary;
using engine::net::OpenCurl;

TEST(CurlLibrary, TheInstalledLibraryOpensWithEveryFunction) {
    CurlLibrary api;
    std::string error;
    // Either name will do, so the test passes with whichever of the two builds is installed.
    ASSERT_TRUE(OpenCurl({"libcurl.so.4", "libcurl-gnutls.so.4"}, api, error)) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_NE(api.easy_setopt, nullptr);
    EXPECT_NE(api.slist_free_all, nullptr);
    ASSERT_NE(engine::net::Curl(), nullptr);
    EXPECT_TRUE(engine::net::CurlMissing().empty());
}

TEST(CurlLibrary, AMissingLibraryIsNamedAndTheNextOneTried) {
    CurlLibrary api;
    std::string error;
    EXPECT_FALSE(OpenCurl({"libcurl-not-here.so.4"}, api, error));
    EXPECT_NE(error.find("libcurl-not-here.so.4 is not installed"), std::string::npos) << error;
    // A failed open leaves no function pointer behind, and the same table serves the next attempt.
    EXPECT_EQ(api.easy_init, nullptr);
    EXPECT_TRUE(OpenCurl({"libcurl-not-here.so.4", "libcurl.so.4"}, api, error)) << error;
}

TEST(CurlLibrary, ALibraryWithoutCurlsFunctionsIsRefusedSayingWhatItLacks) {
    CurlLibrary api;
    std::string error;
    // A real library that loads but has none of curl's functions, so the refusal comes from
    // looking up the functions and not from opening the file. The message names curl_global_init
    // as the one it lacks.
    EXPECT_FALSE(OpenCurl({"libz.so.1"}, api, error));
    EXPECT_NE(error.find("libz.so.1 is too old: it lacks curl_global_init"), std::string::npos) << error;
    EXPECT_EQ(api.multi_poll, nullptr);
}

}  // namespace
