#include "ordinary_user.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

bool AsOrdinaryUser(const std::function<bool()>& work, const std::string& stateHome,
                    int* status) {
  pid_t child = ::fork();
  if (child == 0) {
    if (!stateHome.empty()) ::setenv("XDG_STATE_HOME", stateHome.c_str(), 1);
    if (::geteuid() == 0) {
      if (::setgroups(1, &ExtraGroup) != 0 || ::setgid(OrdinaryGid) != 0 ||
          ::setuid(OrdinaryUid) != 0)
        ::_exit(2);
    }
    ::_exit(work() ? 0 : 1);
  }
  int ended = 0;
  ::waitpid(child, &ended, 0);
  if (status) *status = ended;
  return WIFEXITED(ended) && WEXITSTATUS(ended) == 0;
}

TStateHome::TStateHome() { ::chmod(Dir.Path().c_str(), 01777); }

std::vector<std::string> TStateHome::Kept() const {
  std::vector<std::string> kept;
  std::error_code missing;
  for (const fs::directory_entry& entry : fs::directory_iterator(Own(), missing))
    kept.push_back(ReadWholeFile(entry.path()));
  return kept;
}
