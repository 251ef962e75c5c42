// Child processes for the end-to-end tests: short commands run to their
// end, and the program under test running beside the test.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct Outcome {
    int status = -1;  // exit status; -1 when killed or not started
    std::string out;
    std::string err;
};

// Runs argv[0] (looked up in PATH) to its end; kills it at the time limit.
Outcome run(const std::vector<std::string>& argv, std::chrono::milliseconds limit = std::chrono::seconds(10));

// A process started from `path` with `args`; its stdout and stderr go to
// files in a private temporary directory, which also serves, mode 0700, as
// its XDG_RUNTIME_DIR. `env` replaces or adds variables of the inherited
// environment; a missing value removes the variable.
class Child {
public:
    Child(const std::string& path, const std::vector<std::string>& args,
          const std::map<std::string, std::optional<std::string>>& env);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    bool running();
    // The exit status once the process ended within `limit` (128 + signal
    // number when a signal ended it), nothing otherwise.
    std::optional<int> wait(std::chrono::milliseconds limit);
    std::string out() const;
    std::string err() const;

private:
    void reap(int raw);

    pid_t pid_ = -1;
    std::optional<int> status_;
    std::filesystem::path dir_;
};

}  // namespace e2e
