// Puts the page together in one file: node assemble.mjs page.html page.css page.js core.wasm
// texts.json out.html. The inline style and script are allowed by their hashes in the page's
// Content-Security-Policy, which allows nothing else but compiling the WebAssembly it carries.
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";

const [htmlFile, cssFile, scriptFile, wasmFile, textsFile, out] = process.argv.slice(2);
const html = readFileSync(htmlFile, "utf8");
const style = readFileSync(cssFile, "utf8");
const script = readFileSync(scriptFile, "utf8").trimEnd();
const wasm = readFileSync(wasmFile).toString("base64");
// "<" as an escape, so no text of a catalogue can end its block early.
const texts = readFileSync(textsFile, "utf8").replace(/</g, "\\u003c");

for (const [name, text] of [["style", style], ["script", script]]) {
    if (/<\/(style|script)|<!--/i.test(text)) {
        console.error(`assemble: the ${name} holds text that would end its element early`);
        process.exit(1);
    }
}

const hash = (text) => `'sha256-${createHash("sha256").update(text, "utf8").digest("base64")}'`;
const policy = [
    "default-src 'none'",
    `script-src ${hash(script)} 'wasm-unsafe-eval'`,
    `style-src ${hash(style)}`,
    "img-src 'none'",
    "connect-src 'none'",
    "base-uri 'none'",
    "form-action 'none'",
].join("; ");

const parts = { CSP: policy, STYLE: style, TEXTS: texts, WASM: wasm, SCRIPT: script };
const page = html.replace(/%(CSP|STYLE|TEXTS|WASM|SCRIPT)%/g, (_, name) => parts[name]);
writeFileSync(out, page);
const gzipped = (await import("node:zlib")).gzipSync(page, { level: 9 }).length;
console.log(`${out}: ${page.length} bytes, ${gzipped} gzip-compressed`);
