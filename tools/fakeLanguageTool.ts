// A local stand-in for a LanguageTool server's /v2/check, speaking its form
// request and JSON answer. It flags a few invented problems:
//   a word ending in "aa"          → a misspelling (replacement: one "a" less);
//   "le casa"                      → a grammar match;
//   "molto molto"                  → a style match (category REDUNDANCY).
// Texts with "TROPPE" get 429, with "VUOTA" an answer without `matches`; when
// `down` is set every request gets 503. Every request's form is kept.
import { createServer } from "node:http";
import type { AddressInfo } from "node:net";

export interface FakeLanguageTool {
  origin: string;
  requests: URLSearchParams[];
  down: boolean;
  close(): Promise<void>;
}

function matchesFor(text: string) {
  const matches: unknown[] = [];
  for (const m of text.matchAll(/\p{L}+aa\b/gu)) {
    matches.push({ offset: m.index, length: m[0].length, message: "Possibile errore di ortografia.", shortMessage: "Errore di ortografia", replacements: [{ value: m[0].slice(0, -1) }], rule: { id: "MORFOLOGIK_RULE_IT_IT", issueType: "misspelling", category: { id: "TYPOS" } } });
  }
  for (const m of text.matchAll(/\ble casa\b/g)) {
    matches.push({ offset: m.index, length: m[0].length, message: "Articolo e nome non concordano.", shortMessage: "", replacements: [{ value: "la casa" }, { value: "le case" }], rule: { id: "ACCORDO", issueType: "grammar", category: { id: "GRAMMAR" } } });
  }
  for (const m of text.matchAll(/\bmolto molto\b/g)) {
    matches.push({ offset: m.index, length: m[0].length, message: "Ripetizione.", replacements: [{ value: "molto" }], rule: { id: "RIPETIZIONE", issueType: "duplication", category: { id: "REDUNDANCY" } } });
  }
  return matches.sort((a, b) => (a as { offset: number }).offset - (b as { offset: number }).offset);
}

export async function startFakeLanguageTool(): Promise<FakeLanguageTool> {
  const fake = { requests: [] as URLSearchParams[], down: false };
  const server = createServer((req, res) => {
    let body = "";
    req.on("data", (chunk: Buffer) => (body += chunk.toString("utf8")));
    req.on("end", () => {
      const send = (status: number, value: unknown) => {
        res.writeHead(status, { "content-type": "application/json" });
        res.end(JSON.stringify(value));
      };
      if (req.method !== "POST" || req.url !== "/v2/check") return send(404, { error: "not found" });
      const form = new URLSearchParams(body);
      fake.requests.push(form);
      const text = form.get("text") ?? "";
      if (fake.down) return send(503, { error: "down" });
      if (text.includes("TROPPE")) return send(429, { error: "too many requests" });
      if (text.includes("VUOTA")) return send(200, { software: {} });
      send(200, { software: { name: "fake" }, language: { code: form.get("language") }, matches: matchesFor(text) });
    });
  });
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address() as AddressInfo;
  return Object.assign(fake, {
    origin: `http://127.0.0.1:${port}`,
    close: () =>
      new Promise<void>((resolve, reject) => {
        server.closeAllConnections();
        server.close((error) => (error ? reject(error) : resolve()));
      }),
  });
}
