import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { strToU8, zipSync } from "fflate";
import { wordFile } from "./docxTestKit";
import { describe, expect, it } from "vitest";
import { checkPackage } from "./docxImport";
import { importDocument } from "./importDocument";
import { blocks, countingIds, recordingLibrary } from "./importTestKit";

// Made by testdata/import/make-fixtures.sh from thesis.fodt with LibreOffice.
const THESIS_DOCX = new Uint8Array(readFileSync(join(dirname(fileURLToPath(import.meta.url)), "../../testdata/import/thesis.docx")));

/** The package with every part's unpacked size in its central directory set to `size`. */
function claimingSize(zip: Uint8Array, size: number): Uint8Array {
  const bytes = zip.slice();
  const view = new DataView(bytes.buffer);
  for (let i = 0; i + 46 <= bytes.length; i++) {
    if (view.getUint32(i, true) === 0x02014b50) view.setUint32(i + 24, size, true);
  }
  return bytes;
}

describe("Word documents", () => {
  it("cuts chapters at Heading 1, keeps sections, footnotes and images, and takes the title paragraph as title", async () => {
    const library = recordingLibrary();
    const result = await importDocument("Tesi finale.docx", THESIS_DOCX, { newId: countingIds(), images: library });
    expect(result.title).toBe("Mobilità dolce nelle città");
    expect(result.chapters.map((c) => [c.title, c.numbered])).toEqual([
      ["Introduzione", false],
      ["Lo stato dell'arte", true],
    ]);
    const [intro, state] = result.chapters;
    expect(blocks(intro!)).toEqual(["paragraph: Le città cambiano in fretta."]);
    expect(intro!.content.content![0]!.content).toContainEqual(
      expect.objectContaining({ type: "footnote", attrs: expect.objectContaining({ text: "Vedi il rapporto ISTAT 2021." }) }),
    );
    // The announcing "Capitolo 1" line and the list of notes are gone; the picture is in the library.
    expect(blocks(state!)).toEqual(["h2: Le fonti", "paragraph: Archivi e biblioteche.", "figure: "]);
    expect(state!.content.content![2]!.attrs).toMatchObject({ imageId: "img1", src: null });
    expect(library.records).toMatchObject([{ name: "Immagine importata", width: 8, height: 6, license: "unknown" }]);
  });

  it.each([
    ["the properties' title wins over the title paragraph", "Titolo", "Dalle proprietà", "Dalle proprietà"],
    ["an Italian title style is read as the title", "Titolo", "", "Il paesaggio"],
    ["without properties the English title style is read", "Title", null, "Il paesaggio"],
  ])("%s", async (_, style, coreTitle, expected) => {
    const file = wordFile(
      [
        [style, "Il paesaggio"],
        ["Heading1", "Capitolo 1: Premesse teoriche"],
        ["Normal", "Testo."],
      ],
      coreTitle,
    );
    const result = await importDocument("bozza.docx", file, { newId: countingIds(), images: null });
    expect(result.title).toBe(expected);
    expect(result.chapters.map((c) => c.title)).toEqual(["Premesse teoriche"]);
  });

  it.each([
    ["not a package at all", new TextEncoder().encode("solo testo")],
    ["a package without a document", zipSync({ "a.txt": strToU8("x") })],
  ])("fails plainly on %s", async (_, bytes) => {
    await expect(importDocument("rotto.docx", bytes, { newId: countingIds(), images: null })).rejects.toThrow("Il file non è un documento Word leggibile");
  });

  it("refuses, before inflating anything, a package that claims to unpack into gigabytes", () => {
    const file = wordFile([["Normal", "Testo."]], null);
    expect(() => checkPackage(file)).not.toThrow();
    expect(() => checkPackage(claimingSize(file, 0xfffffff0))).toThrow("Il file non è un documento Word leggibile");
  });
});
