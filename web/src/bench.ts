// The benchmarks' way into the core (bench/web_bench.py): an event "cifry-results" with the number n
// in its detail has the core compute the numbers found from 1 to n, as `cifry --results n` does, and
// answers in the body's data-results: "bytes checksum milliseconds". Nothing else of the page is
// reachable from outside.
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
}
