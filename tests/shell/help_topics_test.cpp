// The compiled help file offers a topic for every help context the program
// uses: the desktop, text windows, the two help topics, every menu and menu
// entry (the framework's standard entries included) and every dialog.
#include <gtest/gtest.h>

#include "test_files.h"
#include "tv/help_file.h"

namespace {

constexpr uint16_t ContextsInUse[] = {
    0,      10,     1000,   1001,   1100,   1101,   1102,   1200,   1201,   1202,   1203,
    1204,   1300,   1301,   1302,   1400,   1500,   1501,   1502,   1503,   0xFF01, 0xFF02,
    0xFF03, 0xFF04, 0xFF06, 0xFF07, 0xFF08, 0xFF20, 0xFF21, 0xFF22, 0xFF23, 0xFF24, 0xFF25,
    0xFF26, 0xFF27, 2000,   2001,   2002,   2003,   2004,   2005,   2006,   2007,
    // The further analyses' entries and dialogs.
    1205,   1206,   2008,   2009,
    // Step through's entry and dialog.
    1207,   2010,
    // Import's and Export's entries, format dialogs and file dialogs.
    1103,   1104,   2013,   2014,   2015,   2016,
    // Generate's entry and dialog.
    1208,   2011};

TEST(HelpTopics, EveryContextInUseHasATopic) {
  std::optional<THelpFile> help = ReadHelpFile(CompiledHelpFile().string());
  ASSERT_TRUE(help.has_value()) << CompiledHelpFile();
  for (uint16_t context : ContextsInUse)
    EXPECT_NE(help->GetTopic(context), nullptr) << "help context " << context;
}

// Every topic can be reached from the contents by cross-references.
TEST(HelpTopics, EveryTopicIsReachableFromTheContents) {
  std::optional<THelpFile> help = ReadHelpFile(CompiledHelpFile().string());
  ASSERT_TRUE(help.has_value());
  std::vector<uint16_t> reached = {1000};
  for (size_t i = 0; i < reached.size(); ++i)
    for (const THelpCrossRef& ref : help->GetTopic(reached[i])->CrossRefs)
      if (std::find(reached.begin(), reached.end(), ref.Target) == reached.end())
        reached.push_back(ref.Target);
  for (const THelpTopic& topic : help->Topics)
    EXPECT_NE(std::find(reached.begin(), reached.end(), topic.Context), reached.end())
        << "topic " << topic.Context;
}

}  // namespace
