import { describe, expect, it } from "vitest";
import { desktopFileBridge, readLimited } from "./fileBridge";
import { typedInvoke } from "./host";

const FILTERS = [{ name: "Tesi", extensions: ["folium"] }];
const enc = (text: string) => new TextEncoder().encode(text);

/**
 * A desktop as the host makes it: the open dialog answers one path (or null)
 * without `multiple` and a list with it; files are read through tickets that a
 * fetch from the app's own address serves once.
 */
function fakeDesktop(files: Record<string, Uint8Array>, chosen: string[] = []) {
  const open = new Map<string, Uint8Array>();
  const reads: string[] = [];
  let next = 0;
  const invoke = typedInvoke(async (name, args) => {
    if (name === "dialog_open") return args.multiple ? chosen : (chosen[0] ?? null);
    if (name !== "file_ticket") throw new Error(`unexpected command ${name}`);
    const path = String(args.path);
    reads.push(path);
    const bytes = files[path];
    if (!bytes) throw new Error("No such file or directory (os error 2)");
    const ticket = `t${next++}`;
    open.set(ticket, bytes);
    return { ticket, size: bytes.length };
  });
  const fetchFile = (async (url: string) => {
    const ticket = url.replace("/.file/", "");
    const bytes = open.get(ticket);
    open.delete(ticket);
    if (!bytes) throw new TypeError("Load failed");
    // Served in small pieces, as the engine hands a large file over.
    const body = new ReadableStream<Uint8Array>({
      start(controller) {
        for (let at = 0; at < bytes.length; at += 3) controller.enqueue(bytes.slice(at, at + 3));
        controller.close();
      },
    });
    return new Response(body);
  }) as typeof fetch;
  return { bridge: desktopFileBridge(invoke, fetchFile), reads };
}

describe("reading files on the desktop", () => {
  const { bridge } = fakeDesktop({
    "/tesi.folium": Uint8Array.of(0xef, 0xbb, 0xbf, ...enc('{"città":"è"}')),
    "/latin1.txt": Uint8Array.of(0x63, 0x69, 0x74, 0x74, 0xe0),
    "/foto.png": Uint8Array.of(0x89, 0x50, 0x4e, 0x47, 0, 0xff),
  });

  it.each<[string, () => Promise<unknown>, unknown]>([
    ["text keeps a byte-order mark for the reader to handle", () => bridge.readTextFile("/tesi.folium"), '\ufeff{"città":"è"}'],
    ["bytes come back exactly", () => bridge.readBinaryFile("/foto.png"), Uint8Array.of(0x89, 0x50, 0x4e, 0x47, 0, 0xff)],
  ])("%s", async (_case, read, expected) => {
    expect(await read()).toEqual(expected);
  });

  it("lets a reader see the bytes in order as they arrive, and stops reading when it fails", async () => {
    const seen: number[][] = [];
    const bytes = await bridge.readBinaryFile("/tesi.folium", (chunk) => seen.push([...chunk]));
    expect(seen.length).toBeGreaterThan(1);
    expect(seen.flat()).toEqual([...bytes]);
    expect(bytes).toEqual(Uint8Array.of(0xef, 0xbb, 0xbf, ...enc('{"città":"è"}')));
    await expect(
      bridge.readBinaryFile("/foto.png", () => {
        throw new Error("not a thesis");
      }),
    ).rejects.toThrow("not a thesis");
  });

  it.each<[string, () => Promise<unknown>, RegExp]>([
    ["text that is not UTF-8", () => bridge.readTextFile("/latin1.txt"), /^il file non contiene testo UTF-8 valido$/],
    ["a missing file, with the system's words", () => bridge.readBinaryFile("/sparito.pdf"), /os error 2/],
  ])("fails clearly for %s", async (_case, read, message) => {
    await expect(read()).rejects.toThrow(message);
  });
});

describe("the desktop file bridge's open dialog", () => {
  const files = { "/home/anna/tesi.folium": enc("testo"), "/a/uno.png": Uint8Array.of(1, 2), "/a/due.png": Uint8Array.of(1, 2) };

  it.each([
    [["/home/anna/tesi.folium"], { name: "tesi.folium", path: "/home/anna/tesi.folium", text: "testo" }],
    [[], null],
  ])("opens the one chosen file %j", async (chosen, opened) => {
    const { bridge, reads } = fakeDesktop(files, chosen);
    expect(await bridge.openTextFile(FILTERS)).toEqual(opened);
    expect(reads).toEqual(chosen);
  });

  it.each([
    [["/a/uno.png", "/a/due.png"], ["uno.png", "due.png"]],
    [[], []],
  ])("opens every chosen file %j", async (chosen, names) => {
    const { bridge } = fakeDesktop(files, chosen);
    const opened = await bridge.openBinaryFiles(FILTERS);
    expect(opened.map((f) => f.name)).toEqual(names);
    expect(opened.map((f) => [...f.bytes])).toEqual(names.map(() => [1, 2]));
  });
});

describe("web answers with a size limit", () => {
  it("asks the host for the caller's limit and says in the interface language when an answer passes it", async () => {
    const asked: unknown[] = [];
    const invoke = typedInvoke(async (name, args) => {
      if (name !== "fetch_url") throw new Error(`unexpected command ${name}`);
      asked.push(args);
      if (args.maxBytes === 10) throw new Error("answer too large: more than 10 bytes");
      return { content_type: "application/json", base64: btoa('{"a":1}') };
    });
    const bridge = desktopFileBridge(invoke);
    expect(await bridge.fetchJson("https://x.test/a", { maxBytes: 100 })).toEqual({ a: 1 });
    await bridge.fetchUrl("https://x.test/b");
    await expect(bridge.fetchUrl("https://x.test/c", { maxBytes: 10 })).rejects.toThrow(/^Risposta troppo grande$/);
    expect(asked).toEqual([
      { url: "https://x.test/a", maxBytes: 100 },
      { url: "https://x.test/b", maxBytes: null },
      { url: "https://x.test/c", maxBytes: 10 },
    ]);
  });

  it.each<[string, () => Response]>([
    ["declares a longer body", () => new Response("x".repeat(20), { headers: { "content-length": "20" } })],
    [
      "streams a longer body without saying so",
      () =>
        new Response(
          new ReadableStream({
            start(controller) {
              for (let i = 0; i < 4; i++) controller.enqueue(new TextEncoder().encode("xxxxx"));
              controller.close();
            },
          }),
        ),
    ],
  ])("stops reading an answer that %s", async (_how, make) => {
    await expect(readLimited(make(), 10)).rejects.toThrow(/^Risposta troppo grande$/);
    expect(await readLimited(make(), 20)).toHaveLength(20);
  });
});
