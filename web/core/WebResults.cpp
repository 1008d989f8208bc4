// The numbers found from 1 to n, as `cifry --results n` writes them, computed by the page's core:
// the benchmark holds the page's throughput against the native program's.
#include "DigitTraceSteps.h"
#include "TraceText.h"

#include <emscripten.h>

#include <cstddef>
#include <cstdint>

namespace {

// Counts what would be written and folds it into a checksum, so the text can be compared without
// keeping it.
class CountingOutput final : public ByteOutput
{
public:
    void Write(const char *data, std::size_t size) override
    {
        for (std::size_t k = 0; k < size; ++k)
            checksum_ = checksum_ * 31 + std::uint8_t(data[k]);
        bytes_ += size;
    }
    std::size_t Bytes() const { return bytes_; }
    std::uint32_t Checksum() const { return checksum_; }

private:
    std::size_t bytes_ = 0;
    std::uint32_t checksum_ = 0; // wraps: each byte times 31, as the benchmark computes it
};

double checksum = 0;

} // namespace

extern "C" {

// The length in bytes of the text `cifry --results n` writes; web_results_checksum() its checksum.
EMSCRIPTEN_KEEPALIVE double web_results(int n)
{
    CountingOutput output;
    ResultLineWriter results(output);
    DigitTrace::RunSteps(1, n, results);
    results.Finish();
    checksum = double(output.Checksum());
    return double(output.Bytes());
}

EMSCRIPTEN_KEEPALIVE double web_results_checksum()
{
    return checksum;
}

} // extern "C"
