// The core's heap in use, for the benchmark of the memory a run's history takes in the page: the
// WebAssembly memory only grows, so its size alone does not tell what is still held.
#include <emscripten.h>
#include <malloc.h>

extern "C" EMSCRIPTEN_KEEPALIVE double web_heap_in_use()
{
    return double(mallinfo().uordblks);
}
