// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { ProofMatch } from "./proofMatch";
import { FALLBACK_NOTICE, batches, cachedMatches, newProofCache, proofKey, runProof, type ProofRunDeps } from "./proofRun";

const match = (offset: number, length: number, ruleId = "R"): ProofMatch => ({ offset, length, message: "m", short: "", replacements: [], kind: "spelling", ruleId });

/** Flags every "x" in the text it is given. */
const flagX = (text: string) => [...text.matchAll(/x/g)].map((m) => match(m.index, 1));

function deps(overrides: Partial<ProofRunDeps> = {}) {
  const sent: string[] = [];
  let redraws = 0;
  const d: ProofRunDeps = {
    mode: "languagetool",
    lang: "it",
    hasHunspell: false,
    languageTool: async (text) => (sent.push(text), flagX(text)),
    dictionaries: async (text) => flagX(text).map((m) => ({ ...m, ruleId: "DICT" })),
    redraw: () => void redraws++,
    cancelled: () => false,
    ...overrides,
  };
  return { d, sent, redraws: () => redraws };
}

describe("batches", () => {
  it("fills each batch below the limit and sends a longer text alone", () => {
    expect(batches(["aaaa", "bbbb", "cc", "d".repeat(20), "e"], 12).map((b) => b.join("+"))).toEqual(["aaaa+bbbb", "cc", "d".repeat(20), "e"]);
  });
});

describe("runProof", () => {
  it("gives each block its matches with offsets of its own, and never resends a known block", async () => {
    const cache = newProofCache();
    const { d, sent, redraws } = deps();
    expect(await runProof(["ax", "b", "  ", "xx c", "ax"], cache, d)).toBeNull();
    expect(sent).toEqual(["ax\n\nxx c"]);
    expect(cachedMatches(cache, "languagetool", "it", "xx c")!.map((m) => m.offset)).toEqual([0, 1]);
    expect(cachedMatches(cache, "languagetool", "it", "ax")!.map((m) => m.offset)).toEqual([1]);
    await runProof(["ax", "xx c"], cache, d);
    expect(sent).toHaveLength(1);
    // The batch that found something, the end of the first run, the second run that had nothing to send.
    expect(redraws()).toBe(3);
  });

  it("redraws the chapter only after batches that found something, and once at the end", async () => {
    const { d, sent, redraws } = deps();
    const clean = (c: string) => c.repeat(4000);
    await runProof([clean("a"), clean("b"), `${clean("c")} x`, clean("d")], newProofCache(), d);
    expect(sent).toHaveLength(4);
    expect(redraws()).toBe(2);
  });

  it("drops a match that crosses the join between two blocks", async () => {
    const cache = newProofCache();
    const { d } = deps({ languageTool: async () => [match(1, 4)] });
    await runProof(["ab", "cd"], cache, d);
    expect(cachedMatches(cache, "languagetool", "it", "ab")).toEqual([]);
  });

  it("falls back to the dictionaries, caching under their mode so grammar is checked again later", async () => {
    const cache = newProofCache();
    const down = deps({ hasHunspell: true, languageTool: async () => Promise.reject(new Error("LanguageTool 503")) });
    expect(await runProof(["xa"], cache, down.d)).toBe(FALLBACK_NOTICE);
    expect(cache.matches.has(proofKey("languagetool", "it", "xa"))).toBe(false);
    expect(cachedMatches(cache, "languagetool", "it", "xa")![0]!.ruleId).toBe("DICT");
    const up = deps();
    await runProof(["xa"], cache, up.d);
    expect(up.sent).toEqual(["xa"]);
  });

  it("ends with the error when no dictionary can take over, leaving nothing pending", async () => {
    const cache = newProofCache();
    const { d } = deps({ languageTool: async () => Promise.reject(new Error("LanguageTool 429")) });
    expect(await runProof(["xa"], cache, d)).toBe("LanguageTool 429");
    expect(cache.pending.size).toBe(0);
    expect(cache.matches.size).toBe(0);
  });

  it("skips blocks under examination and drops results once cancelled", async () => {
    const cache = newProofCache();
    cache.pending.add(proofKey("languagetool", "it", "busy"));
    let cancelled = false;
    const { d, sent } = deps({ cancelled: () => cancelled, languageTool: async (text) => ((cancelled = true), sent.push(text), []) });
    await runProof(["busy", "free"], cache, d);
    expect(sent).toEqual(["free"]);
    expect(cache.matches.size).toBe(0);
  });
});
