#include <gtest/gtest.h>

#include "built_store.h"
#include "resources/program_codes.h"
#include "tv/string_list.h"

namespace {

struct TExpectedString {
  uint16_t Key;
  const char* Text;
};

// Typed from the program's string table as documented for the users.
const TExpectedString Expected[] = {
    {1100, "File management commands"},
    {1101, "Locate and open a textfile in a View window"},
    {1102, "Print the contents of the active View window"},
    {0xFF06, "Choose a new default directory"},
    {0xFF07, "Temporarily exit to DOS"},
    {0xFF08, "Exit this program"},
    {1200, "Graph management commands"},
    {0xFF01, "Create a new, empty graph"},
    {0xFF02, "Locate and open an existing graph"},
    {0xFF03, "Save the current graph"},
    {0xFF04, "Save the current graph under a different name, directory or drive"},
    {1201, "View the current graph"},
    {1202, "Edit the current graph"},
    {1203, "Analyse current graph and create a reportfile"},
    {1204, "Show analysis results on the graph"},
    // The further analyses' entries, beside the documented ones.
    {1205, "Run further analyses on the current graph and show what they found"},
    {1206, "Draw a further analysis result on the graph"},
    {1207, "Run a classic algorithm on the graph one step at a time"},
    {1208, "Make a new graph of a well-known family, or a random one"},
    {1300, "Set defaults for environment"},
    {1301, "Specify mouse settings"},
    {1302, "Customize colors for windows, menus, etc."},
    {1400, "Window manipulation commands"},
    {0xFF20, "Arrange all windows on desktop without overlap"},
    {0xFF21, "Arrange all windows on desktop by overlapping"},
    {0xFF22, "Close all windows on the desktop"},
    {0xFF23, "Change the size or position of the active window"},
    {0xFF24, "Enlarge or restore the size of the active window"},
    {0xFF25, "Make the next window active"},
    {0xFF26, "Make the previous window active"},
    {0xFF27, "Close the active window"},
    {1500, "Get online help"},
    {1501, "Show table of contents for online Help"},
    {1502, "How to use online Help"},
    {1503, "Show version and copyright information"},
    {2007, "Welcome to VORNA. Press Enter to close this dialog box"},
    {4000, "Accept the settings in this dialog box"},
    {4001, "Close the dialog box without making any changes"},
    {3001, "Not enough free memory to complete operation."},
    {3002, "Error reading file."},
    {3003, "Error writing file."},
    {3004, "Error during printing."},
    {3006, "Could not open help file."},
    {3007, "Could not init VGA graphics."},
    {3008, "Cannot show requested info."},
    {3101, "Save current graph?"},
    {3102, "A changed graph was recovered when VORNA last ended:\n%s\nOpen it?"},
    {3103, "Delete the recovered graph?\n%s"},
    {3104, "The old content is kept in %s"},
    {3201, "\xB3 Graph: "},
    {3202, "<untitled>"},
    // Why the further analyses' flow cannot run or a result has nothing to draw.
    {3301, "The flow's From and To must name nodes of the graph."},
    {3302, "The flow's From and To must be two different nodes."},
    {3303, "No flow: an edge's weight is its capacity,\nand the edge %s has a negative weight."},
    {3304, "The graph has no nodes."},
    {3305, "No Euler walk: the graph has no edges."},
    {3306, "No Euler walk: more than two nodes have an odd degree:\n%s"},
    {3307, "No Euler walk: the edges into and out of these nodes\ndo not match:\n%s"},
    {3308, "No Euler walk: the edges are not all connected."},
    {3309, "No Hamiltonian cycle or path:\nno walk visits every node just once."},
    {3310, "The analysis found nothing to show."},
    // Why a step-by-step run has no steps to show.
    {3311, "The From node must be one of the graph's nodes."},
    {3312, "Dijkstra's algorithm needs weights of 0 or more,\nand the edge %s has a negative weight."},
    {3313, "Prim's algorithm needs an undirected graph."},
    {3314, "Prim's algorithm needs a connected graph:\nthe From node does not reach %s."},
    {3315, "A topological order needs a directed graph."},
    {3316, "No topological order: the graph has the directed cycle\n%s"},
    {3317, "Nothing can flow from the From node to the To node:\nthere is no step to show."},
    // Import and Export: the entries' hints and their messages.
    {1103, "Read a graph from a file of another tool as the current graph"},
    {1104, "Write the current graph into a file for another tool"},
    {3340, "The graph cannot be imported:\n%s"},
    {3341, "Nodes not named by letters were renamed:\n%s"},
    {3342, "and %s more"},
    {3343, "(%s)"},
    {3344, "Overwrite the existing file?\n%s"},
    {3320, "Cannot generate the graph:\n%s."},
};

class ResourceStringsTest : public ::testing::Test {
protected:
  // A failed ASSERT here makes googletest skip the test body, so the tests can use Strings without
  // checking it for null.
  void SetUp() override {
    TResourceFile store;
    ASSERT_TRUE(LoadBuiltStore(store));
    Strings = store.GetAs<TStringList>(rkStrings);
    ASSERT_NE(Strings, nullptr);
  }
  std::unique_ptr<TStringList> Strings;
};

TEST_F(ResourceStringsTest, EveryEntryHasItsExactText) {
  for (const TExpectedString& entry : Expected)
    EXPECT_EQ(Strings->Get(entry.Key), entry.Text) << "key " << entry.Key;
}

// Lookups by key cannot notice a surplus entry, but the count can. It relies on the table having
// no repeated key: a row entered twice would raise the expected number by one.
TEST_F(ResourceStringsTest, HoldsNoOtherEntries) {
  EXPECT_EQ(Strings->Count(), std::size(Expected));
}

TEST_F(ResourceStringsTest, GraphPrefixStartsWithTheBoxBar) {
  const std::string& prefix = Strings->Get(sidGraphPrefix);
  // Must stop the test when it fails: substr(1) on an empty string throws.
  ASSERT_FALSE(prefix.empty());
  // The cast matters where char is signed, since byte 0xB3 would then compare as -77 instead of
  // 179.
  EXPECT_EQ(static_cast<uint8_t>(prefix[0]), 179);
  EXPECT_EQ(prefix.substr(1), " Graph: ");
}

TEST_F(ResourceStringsTest, DialogContextsWithoutStringHaveEmptyHints) {
  for (uint16_t context : {hcOpenDialog, hcSaveAsDialog, hcChDirDialog, hcReportDialog, hcShowDialog,
                           hcMouseDialog, hcColorsDialog})
    EXPECT_EQ(Strings->Get(context), "") << "context " << context;
}

}  // namespace
