// A local stand-in for the Openverse images endpoint, so the free-image search
// runs in tests without the internet. It answers in the endpoint's documented
// shape from a few invented records (fakeOpenverse/images.json), filters them by
// words and licence kind as the real one does, pages them, and serves their
// pictures as real PNG files. Some searches fail on purpose:
//   "errore"  → the endpoint answers 500;
//   "rotto"   → an answer whose fields are missing or of the wrong type;
//   "molti"   → 45 results, to page through.
import { createServer, type ServerResponse } from "node:http";
import { readFileSync } from "node:fs";
import type { AddressInfo } from "node:net";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { solidPng } from "./pngFile";

interface Entry {
  id: string;
  title: string;
  creator: string;
  license: string;
  license_version: string;
  tags: string[];
  colour: [number, number, number];
  size: [number, number];
  brokenFull?: boolean;
}

const RECORDS = JSON.parse(readFileSync(join(dirname(fileURLToPath(import.meta.url)), "fakeOpenverse", "images.json"), "utf8")) as Entry[];
const MANY: Entry[] = Array.from({ length: 45 }, (_, i) => ({
  id: `molti-${i + 1}`,
  title: `Immagine ${i + 1}`,
  creator: "Archivio",
  license: "by",
  license_version: "4.0",
  tags: ["molti"],
  colour: [i * 5, 100, 200],
  size: [64, 48],
}));

const LICENSE_URL: Readonly<Record<string, string>> = {
  cc0: "https://creativecommons.org/publicdomain/zero/1.0/",
  pdm: "https://creativecommons.org/publicdomain/mark/1.0/",
};

function send(res: ServerResponse, status: number, type: string, body: string | Buffer): void {
  res.writeHead(status, { "content-type": type });
  res.end(body);
}

function answer(origin: string, record: Entry) {
  const licenseUrl = LICENSE_URL[record.license] ?? `https://creativecommons.org/licenses/${record.license}/${record.license_version}/`;
  return {
    id: record.id,
    title: record.title,
    foreign_landing_url: `https://www.flickr.com/photos/${record.id}`,
    url: `${origin}/files/${record.id}${record.brokenFull ? "-missing" : ""}.png`,
    creator: record.creator,
    creator_url: null,
    license: record.license,
    license_version: record.license_version,
    license_url: licenseUrl,
    provider: "flickr",
    source: "flickr",
    thumbnail: `${origin}/v1/images/${record.id}/thumb/`,
    filetype: "png",
    width: record.size[0],
    height: record.size[1],
    mature: false,
    tags: record.tags.map((name) => ({ name })),
  };
}

/** What the endpoint's licence kinds leave out: "modification" no nd, "commercial" no nc. */
function allowed(record: Entry, kinds: string[]): boolean {
  if (kinds.includes("modification") && record.license.includes("nd")) return false;
  if (kinds.includes("commercial") && record.license.includes("nc")) return false;
  return true;
}

async function route(origin: string, url: URL, res: ServerResponse, requests: string[]): Promise<void> {
  const path = url.pathname;
  if (path === "/v1/images/" || path === "/v1/images") {
    requests.push(url.search);
    const q = (url.searchParams.get("q") ?? "").toLowerCase();
    if (q === "errore") return send(res, 500, "text/plain", "Internal Server Error");
    if (q === "rotto") {
      const results = [{ id: 7, title: 42, creator: ["x"], license: null, url: `${origin}/files/faro-2.png`, thumbnail: 12 }, "non un oggetto", null];
      return send(res, 200, "application/json", JSON.stringify({ result_count: "tanti", page_count: null, results }));
    }
    const pageSize = Number(url.searchParams.get("page_size") ?? 20);
    const page = Number(url.searchParams.get("page") ?? 1);
    const kinds = (url.searchParams.get("license_type") ?? "").split(",").filter(Boolean);
    const words = q.split(/\s+/).filter(Boolean);
    const pool = q === "molti" ? MANY : RECORDS;
    const found = pool.filter((r) => words.every((w) => r.tags.includes(w) || r.title.toLowerCase().includes(w)) && allowed(r, kinds));
    const results = found.slice((page - 1) * pageSize, page * pageSize).map((r) => answer(origin, r));
    return send(
      res,
      200,
      "application/json",
      JSON.stringify({ result_count: found.length, page_count: Math.ceil(found.length / pageSize), page_size: pageSize, page, results }),
    );
  }
  const thumb = /^\/v1\/images\/([\w-]+)\/thumb\/$/.exec(path);
  const file = /^\/files\/([\w-]+)\.png$/.exec(path);
  const record = [...RECORDS, ...MANY].find((r) => r.id === (thumb ?? file)?.[1]);
  if (record && thumb) return send(res, 200, "image/png", solidPng(40, 30, record.colour));
  if (record && file) return send(res, 200, "image/png; charset=binary", solidPng(record.size[0], record.size[1], record.colour));
  send(res, 404, "text/plain", "Not Found");
}

export interface FakeOpenverse {
  /** What the app uses as the endpoint's base address. */
  base: string;
  origin: string;
  /** The query strings of the searches received, in order. */
  requests: string[];
  close(): Promise<void>;
}

/**
 * Starts the fake endpoint on 127.0.0.1 at a free port. Its answers name image
 * addresses under `publicOrigin` (its own origin by default), for tests whose page
 * may only fetch secure addresses and reach the fake through a forwarder.
 */
export async function startFakeOpenverse(publicOrigin?: string): Promise<FakeOpenverse> {
  const requests: string[] = [];
  let origin = "";
  const server = createServer((req, res) => {
    route(publicOrigin ?? origin, new URL(req.url ?? "/", origin), res, requests).catch(() => {
      if (!res.headersSent) res.writeHead(500);
      res.end();
    });
  });
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  origin = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
  return {
    base: `${origin}/v1`,
    origin,
    requests,
    close: () =>
      new Promise<void>((resolve, reject) => {
        server.closeAllConnections();
        server.close((error) => (error ? reject(error) : resolve()));
      }),
  };
}
