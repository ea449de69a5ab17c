// A local stand-in for the dictionary services, so imports and look-ups run in
// tests without the internet:
//   /{lang}/w/api.php  — Wiktionary's parse API over a few invented pages
//                        (fakeDictionaryServices/wiktionary.json); "errore" answers 500;
//   /files/{name}      — a dictionary repository serving the files handed to it;
//   /pagina.dic        — an HTML error page answered with status 200;
//   /enorme.txt        — a body larger than the import limit.
// Every request is counted, so tests can tell what was asked twice.
import { createServer, type ServerResponse } from "node:http";
import { readFileSync } from "node:fs";
import type { AddressInfo } from "node:net";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const PAGES = JSON.parse(readFileSync(join(dirname(fileURLToPath(import.meta.url)), "fakeDictionaryServices", "wiktionary.json"), "utf8")) as Record<string, string>;

export interface FakeDictionaryServices {
  origin: string;
  /** Paths with their query, in the order asked. */
  requests: string[];
  close(): Promise<void>;
}

function send(res: ServerResponse, status: number, type: string, body: string | Uint8Array): void {
  res.writeHead(status, { "content-type": type });
  res.end(body);
}

export async function startFakeDictionaryServices(files: Readonly<Record<string, string | Uint8Array>> = {}, bigBytes = 84_000_000): Promise<FakeDictionaryServices> {
  const requests: string[] = [];
  const server = createServer((req, res) => {
    const url = new URL(req.url ?? "/", "http://fake");
    requests.push(url.pathname + url.search);
    const wiki = /^\/([a-z]+)\/w\/api\.php$/.exec(url.pathname);
    if (wiki) {
      const page = url.searchParams.get("page") ?? "";
      if (page === "errore") return send(res, 500, "text/plain", "down");
      const text = PAGES[`${wiki[1]}|${page}`];
      if (text === undefined) return send(res, 200, "application/json", JSON.stringify({ error: { code: "missingtitle" } }));
      return send(res, 200, "application/json", JSON.stringify({ parse: { title: page, wikitext: text } }));
    }
    if (url.pathname === "/pagina.dic") return send(res, 200, "text/html; charset=utf-8", "<!doctype html><title>Not found</title>");
    if (url.pathname === "/enorme.txt") return send(res, 200, "text/plain", new Uint8Array(bigBytes).fill(0x61));
    const name = decodeURIComponent(url.pathname.replace(/^\/files\//, ""));
    const file = files[name];
    if (file === undefined) return send(res, 404, "text/plain", "not found");
    return send(res, 200, "application/octet-stream", file);
  });
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address() as AddressInfo;
  return {
    origin: `http://127.0.0.1:${port}`,
    requests,
    close: () =>
      new Promise<void>((resolve, reject) => {
        server.closeAllConnections();
        server.close((error) => (error ? reject(error) : resolve()));
      }),
  };
}
