// The text modes, --trace and --results, against a bare loop that works out the same rows and
// formats them with std::to_chars into a buffer that it writes out. Goal: at least 0.5 of the bare
// loop's throughput. Both write to /dev/null and alternate; medians of five are compared.
// Then the real program's peak resident memory for N = 10000000 against N = 1. Goal: at most 1.2.
#include "BenchSupport.h"

#include "CommandLine.h"
#include "TextModes.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The plainest writer: to_chars into a 64 KiB buffer, written out when full.
class BareOutput
{
public:
    explicit BareOutput(int descriptor) : descriptor_(descriptor) {}
    // The last partial buffer is written here, so a caller has the whole text on the descriptor
    // only once the object is gone. The descriptor stays open; it belongs to the caller.
    ~BareOutput() { Drain(); }

    void Number(std::int32_t value)
    {
        // Eleven characters hold the longest std::int32_t, -2147483648, so to_chars cannot run out
        // of room and its error code needs no look.
        Room(11);
        end_ = std::to_chars(end_, buffer_ + sizeof buffer_, value).ptr;
    }
    void Text(const char *text, std::size_t size)
    {
        // Room can empty the buffer but not enlarge it, so size must stay within 64 KiB; the calls
        // here pass 2 and 23 bytes.
        Room(size);
        std::memcpy(end_, text, size);
        end_ += size;
    }
    void Char(char ch)
    {
        Room(1);
        *end_++ = ch;
    }

private:
    void Room(std::size_t size)
    {
        if (std::size_t(buffer_ + sizeof buffer_ - end_) < size)
            Drain();
    }
    void Drain()
    {
        const char *data = buffer_;
        while (data < end_) {
            // write may take fewer bytes than offered, so the loop goes on from the first byte not
            // taken. A result of 0 or -1 ends the program, since a time measured over lost output
            // would mean nothing.
            const ssize_t written = ::write(descriptor_, data, std::size_t(end_ - data));
            if (written <= 0)
                std::abort();
            data += written;
        }
        end_ = buffer_;
    }

    int descriptor_;
    char buffer_[64 * 1024];
    char *end_ = buffer_;
};

// One CSV row for each digit, last digit first: 12 gives "12,2,1,1" and then ",1,2,2", the counts
// running on within the number.
void BareTrace(std::int32_t n, int descriptor)
{
    BareOutput out(descriptor);
    out.Text("i,cifra,poccif,pocdel\r\n", 23);
    for (std::int32_t i = 1; i <= n; ++i) {
        std::int32_t rest = i;
        std::int32_t count = 0;
        std::int32_t divisors = 0;
        do {
            const std::int32_t digit = rest % 10;
            rest /= 10;
            ++count;
            // The zero test must come first, because i % 0 is undefined.
            if (digit != 0 && i % digit == 0)
                ++divisors;
            // Only a number's first row names it; the later rows start with the comma, which
            // leaves the first field empty.
            if (count == 1)
                out.Number(i);
            out.Char(',');
            out.Number(digit);
            out.Char(',');
            out.Number(count);
            out.Char(',');
            out.Number(divisors);
            out.Text("\r\n", 2);
        } while (rest > 0);
    }
}

void BareResults(std::int32_t n, int descriptor)
{
    BareOutput out(descriptor);
    for (std::int32_t i = 1; i <= n; ++i) {
        std::int32_t rest = i;
        bool all = true;
        do {
            const std::int32_t digit = rest % 10;
            rest /= 10;
            // There is no early exit: a failed digit leaves all false, but the remaining digits
            // are still worked through. 12 is listed, 13 is not, as 13 % 3 is 1.
            all &= digit != 0 && i % digit == 0;
        } while (rest > 0);
        if (all) {
            out.Number(i);
            out.Char('\n');
        }
    }
}

// Runs the mode inside this process, so the timings hold no process start.
int Program(CommandLine::Action action, std::int32_t n, int descriptor)
{
    CommandLine options;
    options.action = action;
    options.count = n;
    return WriteText(options, descriptor, stderr);
}

std::string Captured(const std::function<void(int)> &write)
{
    char name[] = "/tmp/bench_text_modes-XXXXXX";
    const int descriptor = mkstemp(name);
    write(descriptor);
    std::string text;
    // The file offset stands behind the text just written; without going back to the start the
    // first read would find nothing.
    lseek(descriptor, 0, SEEK_SET);
    char block[65536];
    for (ssize_t got; (got = ::read(descriptor, block, sizeof block)) > 0;)
        text.append(block, std::size_t(got));
    close(descriptor);
    unlink(name);
    return text;
}

void Throughput(const char *mode, CommandLine::Action action, void (*bare)(std::int32_t, int), std::int32_t n,
                int repetitions)
{
    // The texts are compared at a fixed 100000, whatever n is. A difference makes the verdict NOT
    // MET however good the ratio is.
    const bool same
        = Captured([&](int fd) { Program(action, 100000, fd); }) == Captured([&](int fd) { bare(100000, fd); });
    const int null = open("/dev/null", O_WRONLY);
    std::vector<double> bareSeconds;
    std::vector<double> programSeconds;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        auto start = std::chrono::steady_clock::now();
        bare(n, null);
        bareSeconds.push_back(SecondsSince(start));
        start = std::chrono::steady_clock::now();
        Program(action, n, null);
        programSeconds.push_back(SecondsSince(start));
    }
    close(null);
    // Both sides do the same work, so the inverse ratio of the times is the ratio of the
    // throughputs: 1.0 s bare against 1.6 s gives 0.625, which meets the goal.
    const double ratio = Median(bareSeconds) / Median(programSeconds);
    std::printf("%s over 1 to %d, written to /dev/null, median of %d alternating runs\n", mode, n, repetitions);
    std::printf("  same text as the bare loop (n = 100000): %s\n", same ? "yes" : "NO");
    std::printf("  bare loop  %8.3f s\n", Median(bareSeconds));
    std::printf("  cifry      %8.3f s\n", Median(programSeconds));
    std::printf("  throughput ratio %6.3f   (goal >= 0.5)  %s\n\n", ratio, ratio >= 0.5 && same ? "met" : "NOT MET");
}

// Peak resident memory of the real program, in KiB, with its output thrown away.
long PeakResidentKiB(const char *mode, std::int32_t n)
{
    const std::string count = std::to_string(n);
    char *arguments[]
        = {const_cast<char *>(CIFRY_PROGRAM), const_cast<char *>(mode), const_cast<char *>(count.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only the child's standard output goes to /dev/null; its error messages still show.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    if (posix_spawn(&child, CIFRY_PROGRAM, &actions, nullptr, arguments, environ) != 0)
        std::abort();
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, so the peak of an earlier run cannot leak into a
    // later figure.
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::abort();
    return usage.ru_maxrss;
}

void Memory(const char *mode)
{
    // The run with N = 1 is the baseline: it holds what the program needs just to start, so the
    // ratio shows what grows with N.
    const long small = PeakResidentKiB(mode, 1);
    const auto start = std::chrono::steady_clock::now();
    const long large = PeakResidentKiB(mode, 10000000);
    const double seconds = SecondsSince(start);
    const double ratio = double(large) / double(small);
    std::printf("cifry %s: peak resident memory\n", mode);
    std::printf("  N = 1          %8ld KiB\n", small);
    std::printf("  N = 10000000   %8ld KiB   (%.1f s)\n", large, seconds);
    std::printf("  ratio          %8.3f   (goal <= 1.2)  %s\n\n", ratio, ratio <= 1.2 ? "met" : "NOT MET");
}

} // namespace

// The optional arguments replace n and the number of repetitions for the throughput part; the
// memory part uses its own fixed values of N.
int main(int argc, char *argv[])
{
    const std::int32_t n = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int repetitions = argc > 2 ? std::atoi(argv[2]) : 5;
    Throughput("--trace", CommandLine::Action::WriteTrace, BareTrace, n, repetitions);
    Throughput("--results", CommandLine::Action::WriteResults, BareResults, n, repetitions);
    Memory("--trace");
    Memory("--results");
    return 0;
}
