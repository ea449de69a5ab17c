// @vitest-environment node
// Link imports against a local dictionary repository, through the same size-capped
// reading the browser build uses.
import { strToU8, zipSync } from "fflate";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { readLimited } from "../../core/fileBridge";
import { startFakeDictionaryServices, type FakeDictionaryServices } from "../../tools/fakeDictionaryServices";
import type { DictRecord } from "./dictRecord";
import { importFromAddress } from "./importLink";
import { ITALIAN_AFF, ITALIAN_DIC } from "./testDictionaries";

let fake: FakeDictionaryServices;
beforeAll(async () => {
  fake = await startFakeDictionaryServices({
    "it/index.dic": ITALIAN_DIC,
    "it/index.aff": ITALIAN_AFF,
    "bomba.zip": zipSync({ "it_IT.dic": new Uint8Array(90_000_000), "it_IT.aff": strToU8("") }),
  });
});
afterAll(() => fake?.close());

function deps() {
  const installed: DictRecord[] = [];
  return {
    installed,
    store: async () => undefined,
    install: async (record: DictRecord) => void installed.push(record),
    now: () => 1,
    random: () => 0,
    fetchUrl: async (url: string, options: { maxBytes: number }) => {
      const response = await fetch(url);
      if (!response.ok) throw new Error(`HTTP ${response.status}`);
      return { contentType: response.headers.get("content-type") ?? "", bytes: await readLimited(response, options.maxBytes) };
    },
  };
}

describe("importFromAddress against a repository", () => {
  it("imports a Hunspell pair from its .dic link, named after its folder", async () => {
    const d = deps();
    const [record] = await importFromAddress(`${fake.origin}/files/it/index.dic`, { lang: "it", kind: "auto" }, d);
    expect([record!.name, record!.format, record!.count]).toEqual(["it", "hunspell", 13]);
  });

  it.each([
    ["an HTML page answered with 200", "/pagina.dic", "Il link {name} porta a una pagina web, non a un dizionario."],
    ["a body over the limit", "/enorme.txt", "Risposta troppo grande"],
    ["an archive entry that inflates past the limit", "/files/bomba.zip", "Il file {name} è troppo grande (massimo 80 MB)."],
  ])("refuses %s", async (_case, path, message) => {
    const d = deps();
    await expect(importFromAddress(fake.origin + path, { lang: "it", kind: "auto" }, d)).rejects.toThrow(message);
    expect(d.installed).toEqual([]);
  });
});
