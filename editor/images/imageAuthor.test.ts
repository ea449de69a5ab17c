import { describe, expect, it } from "vitest";
import { jpegHeader } from "../../testdata/imageBytes";
import { readAuthor } from "./imageAuthor";

describe("the author a file names", () => {
  it.each([
    ["EXIF Artist", { artist: "Mario Rossi" }, "Mario Rossi"],
    ["XMP creators, joined", { creators: ["Anna Bianchi", "Carlo Verdi"] }, "Anna Bianchi, Carlo Verdi"],
    ["IPTC By-line", { byline: "Studio Foto" }, "Studio Foto"],
    ["Artist before the others", { artist: "Primo", creators: ["Secondo"], byline: "Terzo" }, "Primo"],
    ["creator before By-line", { creators: ["Secondo"], byline: "Terzo" }, "Secondo"],
    ["an empty Artist gives way", { artist: "  ", byline: "Terzo" }, "Terzo"],
    ["no metadata", {}, ""],
  ])("%s", async (_, meta, author) => {
    await expect(readAuthor(jpegHeader(10, 10, meta))).resolves.toBe(author);
  });

  it("reads nothing from a file it cannot parse", async () => {
    await expect(readAuthor(Uint8Array.from([0xff, 0xd8, 0xff, 0xe1, 0xff, 0xff, 1, 2, 3]))).resolves.toBe("");
    await expect(readAuthor(new TextEncoder().encode("non è un’immagine"))).resolves.toBe("");
  });
});
