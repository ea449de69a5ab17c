import { describe, expect, it } from "vitest";
import { desktopFileBridge } from "./fileBridge";
import type { Invoke } from "./host";

/** A host that gives tickets for the files it has, and a fetch that serves each ticket once, like the app's scheme. */
function fakeDesktop(files: Record<string, Uint8Array>) {
  const open = new Map<string, Uint8Array>();
  let next = 0;
  const invoke: Invoke = async <T,>(name: string, args: Record<string, unknown> = {}) => {
    if (name !== "file_ticket") throw new Error(`unexpected ${name}`);
    const bytes = files[String(args.path)];
    if (!bytes) throw new Error("No such file or directory (os error 2)");
    const ticket = `t${next++}`;
    open.set(ticket, bytes);
    return { ticket, size: bytes.length } as T;
  };
  const fetchFile = (async (url: string) => {
    const ticket = url.replace("/.file/", "");
    const bytes = open.get(ticket);
    open.delete(ticket);
    if (!bytes) throw new TypeError("Load failed");
    return new Response(bytes as BlobPart);
  }) as typeof fetch;
  return desktopFileBridge(invoke, fetchFile);
}

const enc = (text: string) => new TextEncoder().encode(text);

describe("reading files on the desktop", () => {
  const bridge = fakeDesktop({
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

  it.each<[string, () => Promise<unknown>, RegExp]>([
    ["text that is not UTF-8", () => bridge.readTextFile("/latin1.txt"), /^il file non contiene testo UTF-8 valido$/],
    ["a missing file, with the system's words", () => bridge.readBinaryFile("/sparito.pdf"), /os error 2/],
  ])("fails clearly for %s", async (_case, read, message) => {
    await expect(read()).rejects.toThrow(message);
  });
});
