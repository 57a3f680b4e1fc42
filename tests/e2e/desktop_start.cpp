#include "desktop_start.h"

#include <filesystem>

#include "test_support/files.h"

testing::AssertionResult StartDesktopOnExample(TTmuxSession& session, const std::string& name) {
  if (!session.Started()) return testing::AssertionFailure() << "tmux did not start";
  std::filesystem::copy_file(ExamplePath(name), session.Dir() / name);
  session.TypeLine(std::string(VORNA_PATH) + " " + name);
  if (!session.WaitFor("About Vorna")) return testing::AssertionFailure() << "no About box";
  session.Keys({"Enter"});
  if (!session.WaitGone("About Vorna")) return testing::AssertionFailure() << "the About box stayed";
  if (!session.WaitFor(DesktopStatus)) return testing::AssertionFailure() << "no desktop status line";
  return testing::AssertionSuccess();
}
