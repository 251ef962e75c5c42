/*
 * Starts commands and programs with fork and exec, in two ways. The function run blocks: it drains
 * the command's stdout and stderr through pipes until both close or the deadline passes, then
 * reaps it. Child returns at once and sends output to files, so the program can write while the
 * test does other things and no pipe fills up. Both build their argument arrays before the fork,
 * and both turn the raw wait status into one number with decode. A Child's status is stored at the
 * first successful waitpid, and later queries answer from it.
 */
#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

// An exit with 3 gives 3, an end by SIGKILL (signal 9) gives 128 + 9 = 137, and anything else
// gives -1.
int decode(int raw) {
    if (WIFEXITED(raw)) return WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
    return -1;
}

// The pointers borrow the strings' own buffers, so `strings` must stay alive and unchanged until
// exec. The closing null is how exec finds the end of the list.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (std::string& s : strings) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

Outcome run(const std::vector<std::string>& argv, std::chrono::milliseconds limit) {
    Outcome result;
    std::array<int, 2> out{}, err{};
    // Close-on-exec drops the original descriptors at exec, while the copies made by dup2 stay
    // open as the command's stdout and stderr.
    if (pipe2(out.data(), O_CLOEXEC) != 0) return result;
    if (pipe2(err.data(), O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return result;
    }
    std::vector<std::string> args = argv;
    std::vector<char*> arg_ptrs = pointers(args);
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDONLY);
        dup2(null, STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        // Returns only on failure. _exit then ends the copy without running the test process's
        // exit handlers or flushing its buffers twice.
        execvp(arg_ptrs[0], arg_ptrs.data());
        _exit(127);
    }
    // The parent must drop its write ends: while one is open, read never reports end of file and
    // the loop would last until the deadline.
    close(out[1]);
    close(err[1]);
    if (pid < 0) {
        close(out[0]);
        close(err[0]);
        return result;
    }
    const auto deadline = Clock::now() + limit;
    std::array<pollfd, 2> fds{pollfd{out[0], POLLIN, 0}, pollfd{err[0], POLLIN, 0}};
    std::array<std::string*, 2> sinks{&result.out, &result.err};
    int open_pipes = 2;
    bool killed = false;
    while (open_pipes > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            kill(pid, SIGKILL);
            killed = true;
            break;
        }
        if (poll(fds.data(), fds.size(), static_cast<int>(left.count())) < 0 && errno != EINTR) break;
        for (std::size_t i = 0; i < fds.size(); ++i) {
            // A closed pipe has fd -1, which poll skips. Testing for any event, not just POLLIN,
            // lets a bare hang-up reach read, whose 0 closes the pipe.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[65536];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open_pipes;
            }
        }
    }
    for (pollfd& f : fds)
        if (f.fd >= 0) close(f.fd);
    int raw = 0;
    while (waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
    }
    // A timeout gives -1, not the 137 that decode would make of the SIGKILL.
    result.status = killed ? -1 : decode(raw);
    return result;
}

Child::Child(const std::string& path, const std::vector<std::string>& args,
             const std::map<std::string, std::optional<std::string>>& env) {
    std::string pattern = (std::filesystem::temp_directory_path() / "fenmo-e2e-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;

    std::vector<std::string> argv{path};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> envv;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        // Every variable named in `env` is dropped here, and only those with a value are added
        // back below. An inherited QT_SCALE_FACTOR mapped to nullopt thus vanishes, and a replaced
        // variable does not appear twice.
        if (!env.contains(name) && name != "XDG_RUNTIME_DIR") envv.push_back(entry);
    }
    envv.push_back("XDG_RUNTIME_DIR=" + dir_.string());
    for (const auto& [name, value] : env)
        if (value) envv.push_back(name + "=" + *value);
    std::vector<char*> arg_ptrs = pointers(argv);
    std::vector<char*> env_ptrs = pointers(envv);
    const std::string out_file = (dir_ / "stdout").string();
    const std::string err_file = (dir_ / "stderr").string();

    pid_ = fork();
    if (pid_ == 0) {
        const int null = open("/dev/null", O_RDONLY);
        const int o = open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(null, STDIN_FILENO);
        dup2(o, STDOUT_FILENO);
        dup2(e, STDERR_FILENO);
        // Unlike execvp in run, this does not search PATH. A failed start shows up as exit status
        // 127, not as an exception.
        execve(arg_ptrs[0], arg_ptrs.data(), env_ptrs.data());
        _exit(127);
    }
    if (pid_ < 0) throw std::runtime_error("fork failed");
}

// Asks with SIGTERM, allows three seconds, then forces the end with SIGKILL; wait also reaps, so
// no zombie stays. The directory goes last because the process uses it while it runs.
Child::~Child() {
    if (running()) {
        kill(pid_, SIGTERM);
        if (!wait(std::chrono::seconds(3))) {
            kill(pid_, SIGKILL);
            wait(std::chrono::seconds(3));
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void Child::reap(int raw) { status_ = decode(raw); }

bool Child::running() {
    // Once reaped, the pid may belong to another process, so it is not waited for again.
    if (status_ || pid_ <= 0) return false;
    int raw = 0;
    if (waitpid(pid_, &raw, WNOHANG) == pid_) {
        reap(raw);
        return false;
    }
    return true;
}

std::optional<int> Child::wait(std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    // The state is checked before the clock, so a limit of 0 ms still yields the status of a
    // process that has already ended.
    while (running()) {
        if (Clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status_;
}

std::string Child::out() const { return slurp(dir_ / "stdout"); }
std::string Child::err() const { return slurp(dir_ / "stderr"); }

}  // namespace e2e
