// @vitest-environment node
// The two ends joined by a real message channel, as the page and its worker are.
import { MessageChannel, type MessagePort } from "node:worker_threads";
import { afterEach, describe, expect, it } from "vitest";
import { dictionaryEngineClient, serveDictionaryEngine, type EnginePort } from "./engineWorker";
import { dictRecord as record, ITALIAN_AFF, ITALIAN_DIC } from "./testDictionaries";

const contents: Record<string, string> = {
  hun: JSON.stringify({ aff: ITALIAN_AFF, dic: ITALIAN_DIC }),
  list: JSON.stringify({ words: ["Folium"] }),
  thes: JSON.stringify({ entries: "bello\tcarino|grazioso\tbrutto" }),
};

const ports: MessagePort[] = [];
afterEach(() => {
  for (const port of ports.splice(0)) port.close();
});

function portOf(port: MessagePort): EnginePort {
  ports.push(port);
  return {
    postMessage: (message) => port.postMessage(message),
    addEventListener: (_type, listener) => port.on("message", (data: unknown) => listener({ data })),
  };
}

function connect(
  records: readonly unknown[],
  read: (id: string) => Promise<string | null> = async (id) => contents[id] ?? null,
  fetched?: { address(id: string): Promise<string | null>; fetchFile: typeof fetch },
) {
  const channel = new MessageChannel();
  serveDictionaryEngine(portOf(channel.port1), () => 0, fetched?.fetchFile);
  const reads: string[] = [];
  const logs: string[] = [];
  const client = dictionaryEngineClient(portOf(channel.port2), {
    records: () => records,
    read: (id) => (reads.push(id), read(id)),
    address: fetched?.address,
    log: (tag, detail) => logs.push(`${tag}: ${detail}`),
  });
  return { client, reads, logs };
}

describe("the dictionary engine across a message port", () => {
  const records = [record("hun"), record("list", { format: "wordlist" }), record("thes", { kind: "thesaurus", format: "table" })];

  it("answers spelling, batches of words, suggestions and synonyms, reading each dictionary once", async () => {
    const { client, reads } = connect(records);
    const spelling = await client.spelling("it");
    expect(spelling.hunspellNames).toEqual(["hun"]);
    expect(await spelling.known(["bellezze", "Folium", "gattto"])).toEqual([true, true, false]);
    expect(await client.suggestions("gattto", "it")).toContain("gatto");
    expect(await client.synonyms("bellezze", "it")).toEqual([{ synonyms: ["carino", "grazioso"], antonyms: ["brutto"], idioms: [], source: "thes" }]);
    expect((await client.prepare("it", "thesaurus")).map((r) => r.id)).toEqual(["thes"]);
    expect(reads.sort()).toEqual(["hun", "list", "thes"]);
  });

  it("reads a dictionary again once forgotten, and logs one whose content cannot be read", async () => {
    const { client, reads, logs } = connect([record("list", { format: "wordlist" }), record("gone", { format: "wordlist" })], async (id) => {
      if (id === "gone") throw new Error("disk error");
      return contents[id] ?? null;
    });
    expect(await client.accepts("Folium", "it")).toBe(true);
    client.forget("list");
    expect(await client.accepts("Folium", "it")).toBe(true);
    expect(reads.filter((id) => id === "list")).toHaveLength(2);
    expect(logs.join("\n")).toContain("gone not loaded: disk error");
  });

  it("fetches a dictionary itself from the address the page gives, never through the page, and logs one it cannot fetch", async () => {
    const fetchedUrls: string[] = [];
    const fetchFile = (async (url: string) => {
      fetchedUrls.push(url);
      const id = url.slice("/.file/".length);
      if (id === "broken") return new Response(new Uint8Array([0x7b, 0xff, 0x7d]));
      return contents[id] ? new Response(contents[id]) : new Response("", { status: 404 });
    }) as typeof fetch;
    const address = async (id: string) => (id === "absent" ? null : `/.file/${id}`);
    const { client, reads, logs } = connect(
      [record("hun"), record("list", { format: "wordlist" }), record("gone", { format: "wordlist" }), record("broken", { format: "wordlist" }), record("absent", { format: "wordlist" })],
      undefined,
      { address, fetchFile },
    );
    expect(await (await client.spelling("it")).known(["bellezze", "Folium", "gattto"])).toEqual([true, true, false]);
    expect(reads).toEqual([]);
    expect(fetchedUrls.sort()).toEqual(["/.file/broken", "/.file/gone", "/.file/hun", "/.file/list"]);
    expect(logs.join("\n")).toContain("gone not loaded: the dictionary could not be read (404)");
    expect(logs.join("\n")).toMatch(/broken not loaded: .*(encoded|decode|invalid)/i);
  });

  it("fails the calls waiting and refuses later ones once the worker has failed", async () => {
    const channel = new MessageChannel();
    // Nobody serves this port: the call would wait for ever.
    const client = dictionaryEngineClient(portOf(channel.port2), { records: () => records, read: async () => null, log: () => undefined });
    ports.push(channel.port1);
    const waiting = client.accepts("casa", "it");
    client.fail(new Error("dictionary worker failed"));
    await expect(waiting).rejects.toThrow("dictionary worker failed");
    await expect(client.suggestions("casa", "it")).rejects.toThrow("dictionary worker failed");
  });
});
