// Pieces of a test run as another user than root, and where they keep the
// program's state.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "test_support/files.h"

// Who AsOrdinaryUser runs as when the tests run as root: nobody, with the
// extra group 4242.
inline constexpr uid_t OrdinaryUid = 65534;
inline constexpr gid_t OrdinaryGid = 65534;
inline constexpr gid_t ExtraGroup = 4242;

// Runs `work` in a child as the ordinary user (the tests' own user when
// they do not run as root), with $XDG_STATE_HOME set to `stateHome` when
// given; true when it returned true. `status` gets how the child ended, as
// waitpid says.
bool AsOrdinaryUser(const std::function<bool()>& work, const std::string& stateHome = "",
                    int* status = nullptr);

// A directory that anyone may make a state directory in (sticky and
// world-writable, as /tmp), for $XDG_STATE_HOME.
class TStateHome {
 public:
  TStateHome();
  std::string Path() const { return Dir.Path().string(); }
  // The program's own directory in it.
  std::string Own() const { return Path() + "/vorna"; }
  // The contents of the files kept there, none when it holds none or is
  // not there.
  std::vector<std::string> Kept() const;

 private:
  TTempDir Dir;
};
