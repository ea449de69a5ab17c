import { createHash } from "node:crypto";
import { describe, expect, it } from "vitest";
import { freezeThesis, unfreezeThesis, type FreezeDeps } from "./freeze";
import { reviewKit, type ReviewKit } from "./reviewTestKit";
import { codesReady, unlockCodeHash } from "./unlockCode";

function freezer(kit: ReviewKit, saves: boolean[] = []) {
  let flushed = 0;
  const deps: FreezeDeps = {
    store: kit.store,
    now: kit.now,
    randomBytes: (n) => new Uint8Array(n).fill(0xab),
    flushEditor: () => void flushed++,
    saveThesis: async () => saves.shift() ?? true,
  };
  return { deps, flushed: () => flushed };
}

const stats = (kit: ReviewKit) => {
  const { finalAt, exports, freezeLog } = kit.thesis().stats;
  return { finalAt, exports, freezeLog };
};

describe("unlock codes", () => {
  it("fingerprints the product name, the salt and the trimmed code", async () => {
    const expected = createHash("sha256").update("folium:00ff:pa ss", "utf8").digest("hex");
    expect(await unlockCodeHash("  pa ss \n", "00ff")).toBe(expected);
  });

  it.each([
    ["abcd", "abcd", true],
    ["  abcd  ", "  abcd  ", true],
    ["abc", "abc", false],
    ["  abc ", "  abc ", false],
    [" abcd", "abcd", false],
    ["abcd", "abce", false],
  ])("%j repeated as %j may freeze: %s", (code, repeated, ready) => {
    expect(codesReady(code, repeated)).toBe(ready);
  });
});

describe("freezing", () => {
  it("flushes, freezes with a fresh salt and the code's fingerprint, records the end of the thesis and saves", async () => {
    const kit = reviewKit();
    const f = freezer(kit);
    expect(await freezeThesis(f.deps, " rosa ")).toBe("frozen");
    const frozen = kit.thesis().frozen!;
    expect(frozen).toEqual({ at: kit.now(), salt: "ab".repeat(16), pinHash: await unlockCodeHash("rosa", "ab".repeat(16)) });
    expect(stats(kit)).toEqual({ finalAt: kit.now(), exports: [{ at: kit.now(), format: "tipografia", final: true }], freezeLog: [{ action: "freeze", at: kit.now() }] });
    expect(f.flushed()).toBe(1);
  });

  it("undoes the whole freeze when the save fails or is cancelled", async () => {
    const kit = reviewKit();
    const before = stats(kit);
    expect(await freezeThesis(freezer(kit, [false]).deps, "rosa")).toBe("cancelled");
    expect(kit.thesis().frozen).toBeNull();
    expect(stats(kit)).toEqual(before);
    expect(kit.store.getState().dirty).toBe(true);
    expect(kit.store.getState().toast).toMatchObject({ text: "Congelamento annullato: la tesi deve essere salvata su file.", kind: "warn" });
  });

  it("stops before any change when review is required and a chapter is only sent", async () => {
    const kit = reviewKit();
    await kit.review.sendChapters(["cA"]);
    await kit.review.setReviewRequired(true);
    const before = kit.thesis();
    expect(await freezeThesis(freezer(kit).deps, "rosa")).toBe("blocked");
    expect(kit.thesis()).toBe(before);
    expect(kit.store.getState().toast).toMatchObject({
      text: "Revisione: 3 capitoli non sono approvati o sono stati modificati. Risolvi prima di congelare.",
      kind: "error",
    });
  });
});

describe("unfreezing", () => {
  it.each([
    ["the same letters without the spaces typed when freezing", "  rosa  ", "rosa", true],
    ["a space inside the code, typed with it", "ro sa", "ro sa", true],
    ["a space inside the code, typed without it", "ro sa", "rosa", false],
    ["another code", "rosa", "rose", false],
  ])("with %s: %s", async (_case, code, typed, opens) => {
    const kit = reviewKit();
    await freezeThesis(freezer(kit).deps, code);
    kit.setNow(kit.now() + 5000);
    expect(await unfreezeThesis(kit.store, typed)).toBe(opens);
    expect(kit.thesis().frozen === null).toBe(opens);
  });

  it("keeps the end of the thesis; freezing again moves it and adds another entry", async () => {
    const kit = reviewKit();
    const first = kit.now();
    await freezeThesis(freezer(kit).deps, "rosa");
    kit.setNow(first + 1000);
    await unfreezeThesis(kit.store, "rosa");
    expect(stats(kit).finalAt).toBe(first);
    expect(kit.store.getState().toast?.text).toBe("Tesi scongelata: puoi di nuovo modificarla.");
    kit.setNow(first + 2000);
    await freezeThesis(freezer(kit).deps, "viola");
    expect(stats(kit)).toEqual({
      finalAt: first + 2000,
      exports: [first, first + 2000].map((at) => ({ at, format: "tipografia", final: true })),
      freezeLog: [
        { action: "freeze", at: first },
        { action: "unfreeze", at: first + 1000 },
        { action: "freeze", at: first + 2000 },
      ],
    });
  });
});
