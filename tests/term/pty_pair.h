// A pseudo-terminal for the tests: the program side (slave) is handed to the
// terminal under test, the test plays the terminal on the master side.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>

struct TPtyPair {
  int Master = -1;
  int Slave = -1;
  std::string Received;  // everything read from the master so far

  TPtyPair(int columns = 80, int rows = 25) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    openpty(&Master, &Slave, nullptr, nullptr, &size);
  }
  ~TPtyPair() {
    if (Master >= 0) close(Master);
    if (Slave >= 0) close(Slave);
  }
  TPtyPair(const TPtyPair&) = delete;
  TPtyPair& operator=(const TPtyPair&) = delete;

  void Send(std::string_view bytes) const {
    const ssize_t written = write(Master, bytes.data(), bytes.size());
    (void)written;
  }

  // Reads from the master until text has arrived (true) or a generous
  // deadline passed (false).
  bool WaitFor(std::string_view text, size_t from = 0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Received.find(text, from) == std::string::npos) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      pollfd fd{Master, POLLIN, 0};
      if (poll(&fd, 1, 50) <= 0) continue;
      char buffer[4096];
      const ssize_t count = read(Master, buffer, sizeof buffer);
      if (count <= 0) return false;
      Received.append(buffer, static_cast<size_t>(count));
    }
    return true;
  }

  termios Modes() const {
    termios modes{};
    tcgetattr(Slave, &modes);
    return modes;
  }
};

inline bool SameModes(const termios& a, const termios& b) {
  for (size_t i = 0; i < NCCS; ++i)
    if (a.c_cc[i] != b.c_cc[i]) return false;
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag;
}
