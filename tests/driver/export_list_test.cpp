// libvarnel.so shows the program its interface and nothing else.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "varnel.h"

namespace varnel_test {
namespace {

// Names of the defined dynamic symbols of a shared library, from nm.
std::set<std::string> ExportedNames(const std::string& path) {
  // If nm cannot be started, the set comes back empty, and the equality check below fails instead
  // of crashing.
  std::set<std::string> names;
  // Quotes the path and discards nm's error output.
  FILE* listing = popen(("nm -D --defined-only '" + path + "' 2>/dev/null").c_str(), "r");
  if (listing == nullptr) return names;
  char line[1024];
  while (std::fgets(line, sizeof line, listing) != nullptr) {
    std::istringstream fields(line);
    std::string address, type, name;
    // Lines are "address type name"; version nodes have no address.
    if (!(fields >> address >> type >> name)) continue;
    // Cuts any @ suffix so that a versioned name compares equal to the plain name.
    names.insert(name.substr(0, name.find('@')));
  }
  pclose(listing);
  return names;
}

TEST(ExportListTest, ExportsExactlyTheInterface) {
  Dl_info info{};
  // dladdr finds the file that actually supplied OmrOpen, so the test checks the loaded library
  // rather than an assumed path.
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&OmrOpen), &info), 0);
  ASSERT_NE(info.dli_fname, nullptr);
  const std::string path = info.dli_fname;
  ASSERT_NE(path.find("libvarnel.so"), std::string::npos) << path;
  const std::set<std::string> expected = {"OmrOpen",
                                          "OmrClose",
                                          "OmrSensor",
                                          "OmrCheckTiming",
                                          "OmrRead",
                                          "OmrReject",
                                          "OmrPosLin",
                                          "OmrPosLin10",
                                          "OmrPosCol",
                                          "OmrPosCol10",
                                          "OmrSumLin",
                                          "OmrSumCol",
                                          "OmrHanComb",
                                          "VarnelSetErrorBoxHandler",
                                          "VarnelSetWaitHandler"};
  // Exact set equality: an extra exported helper fails the test just as a missing function does.
  EXPECT_EQ(ExportedNames(path), expected);
}

}  // namespace
}  // namespace varnel_test
