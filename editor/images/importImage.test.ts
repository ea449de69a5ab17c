import { describe, expect, it } from "vitest";
import { utf8Bytes, utf8Text } from "../../core/bytes";
import { jpegHeader, pngHeader } from "../../testdata/imageBytes";
import { dataUrlBytes, fakeCodec } from "./fakeCodec";
import { importImage, MAX_INPUT_BYTES } from "./importImage";

describe("importing image bytes", () => {
  it.each([
    ["a large photo is scaled to a 2400 px JPEG", "foto.jpg", jpegHeader(4000, 3000), 2400, 1800, "image/jpeg 2400x1800 q0.9"],
    ["a wide PNG is scaled and stays PNG", "grafico.png", pngHeader(3000, 1000), 2400, 800, "image/png 2400x800 q0.9"],
    // The name says PNG, the bytes are JPEG: the kept type follows the name, as the file was given.
    ["a large image of another type becomes JPEG", "scan.webp", pngHeader(5000, 2500), 2400, 1200, "image/jpeg 2400x1200 q0.9"],
  ])("%s", async (_, name, bytes, width, height, encoded) => {
    const codec = fakeCodec();
    const image = await importImage({ name, bytes }, codec, "Immagine");
    expect(image).toMatchObject({ width, height, license: "unknown", licenseVerified: false, sourceUrl: "", licenseUrl: "" });
    expect(codec.encoded).toEqual([encoded]);
    expect(image.src.startsWith(`data:${encoded.split(" ")[0]};base64,`)).toBe(true);
    expect(utf8Text(dataUrlBytes(image.src))).toBe(encoded);
  });

  it("keeps a small image's bytes and reads its author and name", async () => {
    const bytes = jpegHeader(800, 600, { artist: "Mario Rossi" });
    const codec = fakeCodec();
    const image = await importImage({ name: "Porto di Livorno.JPG", bytes }, codec, "Immagine");
    expect(image).toMatchObject({ name: "Porto di Livorno", width: 800, height: 600, author: "Mario Rossi" });
    expect(image.src.startsWith("data:image/jpeg;base64,")).toBe(true);
    expect(dataUrlBytes(image.src)).toEqual(bytes);
    expect(codec.encoded).toEqual([]);
  });

  it.each([
    ["with its own size", '<svg xmlns="http://www.w3.org/2000/svg" width="9000" height="3000"><script>alert(1)</script></svg>', 9000, 3000],
    ["without a size, at 800 × 600", '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"/>', 800, 600],
  ])("keeps an SVG exactly as it came, %s", async (_, text, width, height) => {
    const codec = fakeCodec();
    const image = await importImage({ name: "schema.svg", bytes: utf8Bytes(text) }, codec, "Immagine");
    expect(image).toMatchObject({ name: "schema", width, height });
    expect(image.src.startsWith("data:image/svg+xml;base64,")).toBe(true);
    expect(utf8Text(dataUrlBytes(image.src))).toBe(text);
    expect(codec.encoded).toEqual([]);
  });

  it("takes the given type over the name, and the fallback name for a nameless file", async () => {
    const image = await importImage({ name: "", bytes: pngHeader(3000, 3000), type: "image/png" }, fakeCodec(), "Immagine incollata");
    expect(image).toMatchObject({ name: "Immagine incollata", width: 2400, height: 2400 });
    expect(image.src.startsWith("data:image/png;")).toBe(true);
  });

  it.each([
    ["undecodable bytes", pngHeader(10, 10), "x.png", { undecodable: true }, "Immagine non leggibile", 1],
    ["a raster file whose header declares no size", utf8Bytes("RIFF0000WEBPVP9 di un altro formato"), "x.webp", {}, "Immagine non leggibile", 0],
    ["an SVG that is not one", utf8Bytes("<html>"), "x.svg", {}, "Immagine non leggibile", 1],
    ["a decompression bomb, before decoding", pngHeader(50_000, 50_000), "bomba.png", {}, "L’immagine è troppo grande per essere aperta.", 0],
    ["a file too heavy to keep", new Uint8Array(MAX_INPUT_BYTES + 1), "enorme.svg", {}, "L’immagine è troppo grande per essere aperta.", 0],
  ])("refuses %s", async (_, bytes, name, options, message, decoded) => {
    const codec = fakeCodec(options);
    await expect(importImage({ name, bytes }, codec, "Immagine")).rejects.toThrow(message);
    expect(codec.decoded).toBe(decoded);
  });
});
