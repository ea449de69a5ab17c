import { describe, expect, it, vi } from "vitest";
import { testEnv } from "../modelTestEnv";
import { doc } from "../storeTestKit";
import { newThesis } from "../thesisDefaults";
import { serializeThesis } from "../thesisFile";
import type { ImageRecord, Thesis } from "../thesisTypes";
import { createEnvelope, openEnvelope } from "./envelope";
import { createSealer, thesisFileBytes } from "./sealer";

function sample(words: string): Thesis {
  const made = newThesis({ title: "Città 😀" }, testEnv());
  // A picture of some 600 kB: several Base64 slices of the sealed file.
  const image = { id: "img", name: "foto", src: `data:image/png;base64,${"QUJD".repeat(150_000)}` } as ImageRecord;
  return { ...made, chapters: made.chapters.map((c) => ({ ...c, content: doc(words, "Perché — così 😀") })), images: [image] };
}

describe("sealing the open thesis", () => {
  it("encodes exactly the plain file, and the sealed file opens to it", async () => {
    const thesis = sample("Prima riga.");
    // A clock that always says time is up, so every slice gives the page back.
    let time = 0;
    const bytes = await thesisFileBytes(thesis, () => (time += 10));
    expect(new TextDecoder().decode(bytes)).toBe(serializeThesis(thesis));

    const { state } = await createEnvelope("", "password lunga", "AAAAA", undefined, { iterations: 1000 });
    const sealed = await createSealer()(thesis, state);
    expect((await openEnvelope(sealed, "password lunga", "password")).plaintext).toBe(serializeThesis(thesis));
  });

  it("seals a version once for as long as neither it nor the protection changes, and writes a plain thesis plain", async () => {
    const seal = vi.fn(async (thesis: Thesis) => `sealed ${thesis.chapters.length}`);
    const fileText = createSealer(seal);
    const thesis = sample("Uno.");
    const { state } = await createEnvelope("", "password lunga", "AAAAA", undefined, { iterations: 1000 });
    await fileText(thesis, state);
    await fileText(thesis, state);
    expect(seal).toHaveBeenCalledTimes(1);
    await fileText({ ...thesis }, state);
    await fileText(thesis, { ...state });
    expect(seal).toHaveBeenCalledTimes(3);
    expect(await fileText(thesis, null)).toBe(serializeThesis(thesis));
  });
});
