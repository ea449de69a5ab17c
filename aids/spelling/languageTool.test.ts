// @vitest-environment node
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { startFakeLanguageTool, type FakeLanguageTool } from "../../tools/fakeLanguageTool";
import { checkUrl, createLanguageTool, mayCarryKey } from "./languageTool";
import { languageToolCode } from "./languageToolCodes";
import { createPacer } from "./pacer";

let fake: FakeLanguageTool;
beforeAll(async () => {
  fake = await startFakeLanguageTool();
});
afterAll(() => fake?.close());

function client(settings: Partial<{ ltServer: string; ltUser: string; ltKey: string }> = {}) {
  const logs: string[] = [];
  const check = createLanguageTool({
    post: async (url, headers, body) => {
      const response = await fetch(url, { method: "POST", headers, body });
      return { status: response.status, body: await response.text() };
    },
    pacer: { wait: async () => undefined },
    settings: () => ({ ltServer: fake.origin, ltUser: "", ltKey: "", ...settings }),
    log: (tag, detail) => logs.push(`${tag}: ${detail}`),
  });
  return { check, logs };
}

describe("languageToolCode", () => {
  it.each([
    ["en-GB", "en-GB"],
    ["pt_BR", "pt-BR"],
    ["en-AU", "en-US"],
    ["it-IT", "it"],
    ["ast", "ast-ES"],
    ["ko", null],
  ])("%s → %s", (lang, code) => {
    expect(languageToolCode(lang)).toBe(code);
  });
});

describe("LanguageTool client", () => {
  it("sorts matches by kind and sends the documented form", async () => {
    const matches = await client().check("Una casaa, le casa, molto molto bella.", "it");
    expect(matches.map((m) => [m.kind, m.ruleId, m.offset, m.length, m.replacements])).toEqual([
      ["spelling", "MORFOLOGIK_RULE_IT_IT", 4, 5, ["casa"]],
      ["grammar", "ACCORDO", 11, 7, ["la casa", "le case"]],
      ["style", "RIPETIZIONE", 20, 11, ["molto"]],
    ]);
    expect(Object.fromEntries(fake.requests.at(-1)!)).toEqual({ text: "Una casaa, le casa, molto molto bella.", language: "it", level: "picky" });
  });

  it.each([
    ["TROPPE richieste", "LanguageTool 429"],
    ["risposta VUOTA", "LanguageTool: no matches"],
  ])("fails on %s", async (text, error) => {
    await expect(client().check(text, "it")).rejects.toThrow(error);
  });

  it("sends nothing for an empty text or a language without a code", async () => {
    const before = fake.requests.length;
    expect(await client().check("  ", "it")).toEqual([]);
    expect(await client().check("casaa", "ko")).toEqual([]);
    expect(fake.requests.length).toBe(before);
  });

  it("keeps a premium key off plain http except to this machine", async () => {
    await client({ ltUser: "anna", ltKey: "k" }).check("testo", "it");
    expect(fake.requests.at(-1)!.get("apiKey")).toBe("k");
    expect(mayCarryKey("http://lt.example.org/v2/check")).toBe(false);
    expect(mayCarryKey("https://lt.example.org/v2/check")).toBe(true);
    expect(mayCarryKey("http://localhost:8081/v2/check")).toBe(true);
  });

  it.each([
    ["https://api.languagetool.org", "https://api.languagetool.org/v2/check"],
    ["https://api.languagetool.org/v2", "https://api.languagetool.org/v2/check"],
    ["http://localhost:8081/", "http://localhost:8081/v2/check"],
    ["", "https://api.languagetool.org/v2/check"],
  ])("server %j → %s", (server, url) => {
    expect(checkUrl(server)).toBe(url);
  });
});

describe("pacer", () => {
  function clock() {
    let t = 0;
    return { now: () => t, sleep: async (ms: number) => void (t += ms) };
  }

  it("spaces request starts by 3.2 s", async () => {
    const c = clock();
    const pacer = createPacer(c.now, c.sleep);
    const starts: number[] = [];
    for (let i = 0; i < 3; i++) {
      await pacer.wait(100);
      starts.push(c.now());
    }
    expect(starts).toEqual([0, 3200, 6400]);
  });

  it("holds the bytes of any minute within the budget", async () => {
    const c = clock();
    const pacer = createPacer(c.now, c.sleep, 10_000);
    const starts: number[] = [];
    for (let i = 0; i < 4; i++) {
      await pacer.wait(6000);
      starts.push(c.now());
    }
    expect(starts).toEqual([0, 60_000, 120_000, 180_000]);
    const small = createPacer(c.now, c.sleep, 10_000);
    const t0 = c.now();
    await small.wait(4000);
    await small.wait(4000);
    expect(c.now() - t0).toBe(3200);
  });
});
