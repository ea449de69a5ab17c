// @vitest-environment node
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { startFakeDictionaryServices, type FakeDictionaryServices } from "../../tools/fakeDictionaryServices";
import { createWiktionary } from "./wiktionary";

let fake: FakeDictionaryServices;
beforeAll(async () => {
  fake = await startFakeDictionaryServices();
});
afterAll(() => fake?.close());

const wiktionary = () =>
  createWiktionary({
    baseUrl: () => `${fake.origin}/{lang}`,
    get: async (url) => {
      const response = await fetch(url);
      return { status: response.status, body: await response.text() };
    },
  });

describe("Wiktionary look-up", () => {
  it("reads the language's own lists, never another language's", async () => {
    expect(await wiktionary().lookUp("veloce", "it-IT")).toEqual({
      synonyms: ["rapido", "svelto", "lesto", "celere"],
      antonyms: ["lento", "tardo"],
      idioms: ["veloce come il vento: rapidissimo"],
      source: "Wiktionary (it)",
    });
  });

  it("tries the lower-case and capitalised forms in turn", async () => {
    const before = fake.requests.length;
    const result = await wiktionary().lookUp("quick", "en");
    expect(result).toEqual({ synonyms: ["speedy", "fast", "rapid"], antonyms: ["slow"], idioms: ["quick as a flash"], source: "Wiktionary (en)" });
    expect(fake.requests.slice(before).map((r) => new URL(r, "http://x").searchParams.get("page"))).toEqual(["quick", "Quick"]);
  });

  it("caches answers and misses, and answers nothing for an unsupported language", async () => {
    const lookUps = wiktionary();
    const before = fake.requests.length;
    const first = await lookUps.lookUp("casa", "it");
    expect(first).toEqual({ synonyms: [], antonyms: [], idioms: [], source: "Wiktionary (it)" });
    await lookUps.lookUp("casa", "it");
    expect(await lookUps.lookUp("errore", "it")).toEqual({ synonyms: [], antonyms: [], idioms: [], source: "Wiktionary (it)" });
    await lookUps.lookUp("errore", "it");
    // "casa" once; "errore" and "Errore" once each.
    expect(fake.requests.length - before).toBe(3);
    expect(lookUps.lookUp("casa", "ko")).toBeNull();
  });

  it("asks the parse API with the documented query", async () => {
    const before = fake.requests.length;
    await wiktionary().lookUp("città vecchia", "it");
    const query = new URL(fake.requests[before]!, "http://x").searchParams;
    expect(Object.fromEntries(query)).toEqual({ action: "parse", page: "città vecchia", prop: "wikitext", format: "json", formatversion: "2", origin: "*" });
    expect(fake.requests[before]).toMatch(/^\/it\/w\/api\.php\?/);
  });
});
