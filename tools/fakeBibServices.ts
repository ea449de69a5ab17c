// A local stand-in for the bibliographic services and for web pages with citation
// metadata, so look-up tests run without the internet. Records are small invented
// ones in the services' documented shapes (fakeBibServices/*.json); identifiers
// listed in failures.json make a service fail in one chosen way.
import { createServer, type IncomingMessage, type ServerResponse } from "node:http";
import { readFileSync } from "node:fs";
import type { AddressInfo } from "node:net";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import type { LookupBases, LookupDeps } from "../citations/lookup/deps";
import { browserFileBridge } from "../core/fileBridge";

type Service = "crossref" | "openLibrary" | "googleBooks";
type Failure = "404" | "500" | "bad-json" | "reset" | "not-object" | "slow" | "huge";
type Records = Record<string, unknown>;

const DATA_DIR = join(dirname(fileURLToPath(import.meta.url)), "fakeBibServices");

function data(name: string): string {
  return readFileSync(join(DATA_DIR, name), "utf8");
}

const records: Record<Service, Records> = {
  crossref: JSON.parse(data("crossref.json")) as Records,
  openLibrary: JSON.parse(data("openLibrary.json")) as Records,
  googleBooks: JSON.parse(data("googleBooks.json")) as Records,
};
const failures = JSON.parse(data("failures.json")) as Record<Service, Record<string, Failure>>;

// The two legacy encodings pages are served in; Node writes Latin-1 itself, and
// windows-1252 differs from it only in the 0x80-0x9f row, of which these are used.
const CP1252_EXTRAS: Record<string, number> = { "€": 0x80, "‘": 0x91, "’": 0x92, "“": 0x93, "”": 0x94, "–": 0x96 };

function windows1252(text: string): Buffer {
  return Buffer.from([...text].map((ch) => CP1252_EXTRAS[ch] ?? ch.charCodeAt(0)));
}

interface Page {
  file: string;
  contentType: string;
  encode?: (text: string) => Buffer;
}

export const PAGES: Readonly<Record<string, Page>> = {
  citation: { file: "citation.html", contentType: "text/html; charset=utf-8" },
  opengraph: { file: "opengraph.html", contentType: "text/html" },
  titleonly: { file: "titleonly.html", contentType: "text/html" },
  doi: { file: "doi.html", contentType: "text/html; charset=utf-8" },
  "doi-unknown": { file: "doi-unknown.html", contentType: "text/html; charset=utf-8" },
  script: { file: "script.html", contentType: "text/html; charset=utf-8" },
  latin1: { file: "latin1.html", contentType: "text/html; charset=ISO-8859-1", encode: (t) => Buffer.from(t, "latin1") },
  cp1252: { file: "cp1252.html", contentType: "text/html", encode: windows1252 },
  "unknown-charset": { file: "latin1.html", contentType: "text/html; charset=x-no-such-charset" },
};

const SLOW_MS = 400;

/** More than any look-up reads (8 MB for a record, 10 MB for a page), sent in pieces without a declared length. */
const HUGE_BYTES = 11 * 1024 * 1024;

function sendHuge(res: ServerResponse, contentType: string, head: string, filler: string): void {
  res.writeHead(200, { "content-type": contentType });
  res.write(head);
  const piece = filler.repeat(Math.ceil(64 * 1024 / filler.length));
  let sent = head.length;
  const more = () => {
    // A client that stops reading closes the socket: the server then stops writing too.
    while (sent < HUGE_BYTES && !res.destroyed) {
      sent += piece.length;
      if (!res.write(piece)) return void res.once("drain", more);
    }
    res.end();
  };
  more();
}

/** Answers that are no web page: a PDF as such, a PDF its server calls HTML, and a page too large to read. */
const DOCUMENTS: Readonly<Record<string, (res: ServerResponse) => void>> = {
  "relazione-2023.pdf": (res) => {
    res.writeHead(200, { "content-type": "application/pdf" });
    res.end(Buffer.concat([Buffer.from("%PDF-1.7\n%\xe2\xe3\xcf\xd3\n<title>Esca</title>\n", "latin1"), Buffer.alloc(2048, 0xff)]));
  },
  "scarica?id=7": (res) => {
    res.writeHead(200, { "content-type": "text/html; charset=utf-8" });
    res.end(Buffer.concat([Buffer.from("%PDF-1.4\n<html><title>Esca</title></html>", "latin1"), Buffer.alloc(512, 0x80)]));
  },
  "enorme.html": (res) => sendHuge(res, "text/html", "<html><head><title>Troppo</title></head><body>", "<p>riga</p>\n"),
};

function sendJson(res: ServerResponse, status: number, body: unknown): void {
  res.writeHead(status, { "content-type": "application/json; charset=utf-8" });
  res.end(JSON.stringify(body));
}

/** Answers in the chosen failure mode; false when the identifier has none (or only a delay). */
async function fail(service: Service, key: string, req: IncomingMessage, res: ServerResponse): Promise<boolean> {
  const failure = Object.prototype.hasOwnProperty.call(failures[service], key) ? failures[service][key] : undefined;
  switch (failure) {
    case undefined:
      return false;
    case "slow":
      await new Promise((resolve) => setTimeout(resolve, SLOW_MS));
      return false;
    case "404":
      sendJson(res, 404, { status: "error", message: "Resource not found." });
      return true;
    case "500":
      res.writeHead(500, { "content-type": "text/plain" });
      res.end("Internal Server Error");
      return true;
    case "bad-json":
      res.writeHead(200, { "content-type": "application/json" });
      res.end('{"status": "ok", "message": {');
      return true;
    case "not-object":
      sendJson(res, 200, { [`ISBN:${key}`]: "nessun dato" });
      return true;
    case "reset":
      req.socket.destroy();
      return true;
    case "huge":
      sendHuge(res, "application/json", '{"status":"ok","message":{"title":["Enorme"],"reference":[', '{"key":"r","unstructured":"x"},');
      return true;
  }
}

async function route(req: IncomingMessage, res: ServerResponse): Promise<void> {
  const url = new URL(req.url ?? "/", "http://fake.invalid");
  const path = url.pathname;
  if (path.startsWith("/crossref/works/")) {
    const doi = decodeURIComponent(path.slice("/crossref/works/".length)).toLowerCase();
    if (await fail("crossref", doi, req, res)) return;
    const message = records.crossref[doi];
    if (message === undefined) return sendJson(res, 404, { status: "error", message: "Resource not found." });
    return sendJson(res, 200, { status: "ok", "message-type": "work", "message-version": "1.0.0", message });
  }
  if (path === "/openlibrary/api/books") {
    const bibkey = url.searchParams.get("bibkeys") ?? "";
    const isbn = bibkey.replace(/^ISBN:/, "");
    const wellFormed = url.searchParams.get("format") === "json" && url.searchParams.get("jscmd") === "data";
    if (!wellFormed) return sendJson(res, 400, { error: "format=json and jscmd=data expected" });
    if (await fail("openLibrary", isbn, req, res)) return;
    const record = records.openLibrary[isbn];
    return sendJson(res, 200, record === undefined ? {} : { [bibkey]: record });
  }
  if (path === "/googlebooks/books/v1/volumes") {
    const isbn = (url.searchParams.get("q") ?? "").replace(/^isbn:/, "");
    if (await fail("googleBooks", isbn, req, res)) return;
    const volumeInfo = records.googleBooks[isbn];
    if (volumeInfo === undefined) return sendJson(res, 200, { kind: "books#volumes", totalItems: 0 });
    return sendJson(res, 200, { kind: "books#volumes", totalItems: 1, items: [{ kind: "books#volume", volumeInfo }] });
  }
  const document = path.startsWith("/documents/") ? DOCUMENTS[decodeURIComponent(path.slice("/documents/".length)) + url.search] : undefined;
  if (document) return document(res);
  const page = path.startsWith("/pages/") ? PAGES[path.slice("/pages/".length)] : undefined;
  if (page) {
    const text = data(`pages/${page.file}`);
    res.writeHead(200, { "content-type": page.contentType });
    res.end(page.encode ? page.encode(text) : Buffer.from(text, "utf8"));
    return;
  }
  res.writeHead(404, { "content-type": "text/plain" });
  res.end("Not Found");
}

export interface FakeBibServices {
  origin: string;
  bases: LookupBases;
  pageUrl(name: string): string;
  documentUrl(name: string): string;
  close(): Promise<void>;
}

/** Starts the fake services on 127.0.0.1 at a free port. */
export async function startFakeBibServices(): Promise<FakeBibServices> {
  const server = createServer((req, res) => {
    route(req, res).catch(() => {
      if (!res.headersSent) res.writeHead(500);
      res.end();
    });
  });
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  const origin = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
  return {
    origin,
    bases: { crossref: `${origin}/crossref`, openLibrary: `${origin}/openlibrary`, googleBooks: `${origin}/googlebooks` },
    pageUrl: (name) => `${origin}/pages/${name}`,
    documentUrl: (name) => `${origin}/documents/${name}`,
    close: () =>
      new Promise<void>((resolve, reject) => {
        server.closeAllConnections();
        server.close((error) => (error ? reject(error) : resolve()));
      }),
  };
}

/**
 * Look-up dependencies aimed at `services`, fetching the way the app does in a
 * browser (a status outside 200-299 fails with "HTTP {status}"), on a fixed clock.
 */
export function fakeLookupDeps(services: FakeBibServices, now: number): LookupDeps {
  const bridge = browserFileBridge();
  return {
    fetchJson: (url, options) => bridge.fetchJson(url, options),
    fetchUrl: (url, options) => bridge.fetchUrl(url, options),
    bases: services.bases,
    now: () => now,
  };
}
