// @vitest-environment node
import { MessageChannel } from "node:worker_threads";
import { afterEach, describe, expect, it } from "vitest";
import type { DictRecord } from "./dictRecord";
import { createDictionaryService, type EngineWorker } from "./dictionaryService";
import { serveDictionaryEngine } from "./engineWorker";

const record: DictRecord = { id: "list", name: "mio", lang: "it", kind: "spelling", format: "wordlist", source: "mio.txt", count: 1, enabled: true, added: 0 };
const closers: Array<() => void> = [];
afterEach(() => closers.splice(0).forEach((close) => close()));

function fakeWorker(served: boolean) {
  const channel = new MessageChannel();
  closers.push(() => (channel.port1.close(), channel.port2.close()));
  if (served) {
    serveDictionaryEngine(
      { postMessage: (m) => channel.port1.postMessage(m), addEventListener: (_t, l) => channel.port1.on("message", (data: unknown) => l({ data })) },
      () => 0,
    );
  }
  const errorListeners: Array<(event: unknown) => void> = [];
  const worker: EngineWorker = {
    postMessage: (m) => channel.port2.postMessage(m),
    addEventListener: (type: string, listener: (event: { data: unknown }) => void) => {
      if (type === "error") errorListeners.push(listener as (event: unknown) => void);
      else channel.port2.on("message", (data: unknown) => listener({ data }));
    },
  };
  return { worker, crash: () => errorListeners.forEach((l) => l(new Error("crash"))) };
}

function service(worker: EngineWorker | null, records: DictRecord[] = [record]) {
  const logs: string[] = [];
  let starts = 0;
  const created = createDictionaryService({
    storage: { read: async () => JSON.stringify({ words: ["Folium"] }), write: async () => undefined, delete: async () => undefined },
    settings: { records: () => records, setRecords: async () => undefined },
    files: { fetchUrl: async () => ({ contentType: "", bytes: new Uint8Array() }), openBinaryFiles: async () => [], readBinaryFile: async () => new Uint8Array() },
    log: (tag, detail) => logs.push(`${tag}: ${detail}`),
    now: () => 0,
    random: () => 0.5,
    startWorker: worker ? () => (starts++, worker) : undefined,
  });
  return { service: created, logs, starts: () => starts };
}

describe("the dictionary service's worker", () => {
  it("starts with the first question and answers from the worker", async () => {
    const { worker } = fakeWorker(true);
    const { service: s, starts } = service(worker);
    expect(starts()).toBe(0);
    expect(await s.engine.accepts("Folium", "it")).toBe(true);
    expect(starts()).toBe(1);
  });

  it("starts no worker while no dictionary is installed", async () => {
    const { worker } = fakeWorker(true);
    const { service: s, starts } = service(worker, []);
    expect(await s.engine.accepts("Folium", "it")).toBe(false);
    expect((await s.engine.spelling("it")).hunspellNames).toEqual([]);
    expect(starts()).toBe(0);
  });

  it("answers on the page once the worker has failed", async () => {
    const { worker, crash } = fakeWorker(false);
    const { service: s, logs } = service(worker);
    const waiting = s.engine.accepts("Folium", "it");
    crash();
    await expect(waiting).rejects.toThrow("dictionary worker failed");
    expect(await s.engine.accepts("Folium", "it")).toBe(true);
    expect(logs).toEqual(["dictionaries: worker failed; dictionaries load on the page"]);
  });
});
