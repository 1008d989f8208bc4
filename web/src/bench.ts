// The benchmarks' way into the core (bench/web_bench.py), by events that reach nothing else of the
// page:
// - "cifry-results" with the number n in its detail has the core compute the numbers found from 1 to
//   n, as `cifry --results n` does, and answers in the body's data-results: "bytes checksum
//   milliseconds";
// - "cifry-memory" answers in the body's data-memory: "wasm-bytes heap-bytes", the core's
//   WebAssembly memory and the bytes its heap holds.
import type { Core } from "./core";

export function answerBenchmarks(core: Core): void {
    window.addEventListener("cifry-results", (event) => {
        const n = Number((event as CustomEvent<unknown>).detail);
        if (!Number.isInteger(n) || n < 1) return;
        const start = performance.now();
        const { bytes, checksum } = core.results(n);
        const elapsed = performance.now() - start;
        document.body.dataset["results"] = `${bytes} ${checksum} ${elapsed}`;
    });
    window.addEventListener("cifry-memory", () => {
        const { wasmBytes, heapBytes } = core.memory();
        document.body.dataset["memory"] = `${wasmBytes} ${heapBytes}`;
    });
}
