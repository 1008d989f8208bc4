/*
 * Sends the text modes' output straight to a file descriptor and turns a failed write into an
 * error line and an exit status. The trace and result writers put their bytes into a
 * DescriptorOutput, which throws on failure; the exception leaves the run early and is caught in
 * the function that started it.
 */
#include "TextModes.h"

#include "DigitTraceSteps.h"
#include "Refusal.h"
#include "TraceText.h"

#include <QCoreApplication>

#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace {

class DescriptorOutput final : public ByteOutput
{
public:
    explicit DescriptorOutput(int descriptor) : descriptor_(descriptor) {}

    void Write(const char *data, std::size_t size) override
    {
        // write may take only part: if 600 of 1000 bytes go out, the next round starts at byte 600
        // with 400 left.
        while (size > 0) {
            const ssize_t written = ::write(descriptor_, data, size);
            if (written < 0) {
                // Interrupted by a signal before anything was written, so the same bytes are tried
                // again.
                if (errno == EINTR)
                    continue;
                throw std::system_error(errno, std::generic_category());
            }
            data += written;
            size -= std::size_t(written);
        }
    }

private:
    // Borrowed from the caller and not closed here.
    int descriptor_;
};

int Failed(const std::system_error &error, std::FILE *errors)
{
    Refusal::Write(errors,
                   QCoreApplication::translate("TextModes", "standard output") + QStringLiteral(": ")
                       + Refusal::SystemReason(error.code().value()));
    return ExitFailure;
}

} // namespace

int WriteText(const CommandLine &options, int descriptor, std::FILE *errors)
{
    DescriptorOutput output(descriptor);
    try {
        if (options.action == CommandLine::Action::WriteTrace) {
            TraceCsvWriter trace(output);
            DigitTrace::RunSteps(1, options.count, trace);
            // Inside the try, so that a write failing here is told too.
            trace.Finish();
        } else {
            ResultLineWriter results(output);
            DigitTrace::RunSteps(1, options.count, results);
            results.Finish();
        }
    } catch (const std::system_error &error) {
        return Failed(error, errors);
    }
    return ExitSuccess;
}

int WriteFixedText(const QByteArray &text, int descriptor, std::FILE *errors)
{
    DescriptorOutput output(descriptor);
    try {
        output.Write(text.constData(), std::size_t(text.size()));
    } catch (const std::system_error &error) {
        return Failed(error, errors);
    }
    return ExitSuccess;
}
