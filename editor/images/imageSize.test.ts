import { describe, expect, it } from "vitest";
import { dataUrlType, keptSize, nameWithoutExtension, typeFromName } from "./imageSize";

describe("image type from the file name", () => {
  it.each([
    ["foto.JPG", "image/jpeg"],
    ["foto.jpeg", "image/jpeg"],
    ["grafico.png", "image/png"],
    ["anim.gif", "image/gif"],
    ["x.webp", "image/webp"],
    ["schema.svg", "image/svg+xml"],
    ["scan.bmp", "image/bmp"],
    ["archivio.tar.gz", "image/png"],
    ["senza-estensione", "image/png"],
  ])("%s is %s", (name, type) => {
    expect(typeFromName(name)).toBe(type);
  });

  it.each([
    ["Porto di Livorno.jpg", "Porto di Livorno"],
    ["mappa.vecchia.png", "mappa.vecchia"],
    [".png", ".png"],
    ["", "Immagine"],
    ["/home/ada/foto.jpg", "foto"],
  ])("the name of %j is %j", (file, name) => {
    expect(nameWithoutExtension(file, "Immagine")).toBe(name);
  });
});

describe("the size an image is kept at", () => {
  it.each([
    ["a large photo becomes a 2400 px JPEG", 4000, 3000, "image/jpeg", { width: 2400, height: 1800, type: "image/jpeg", reencode: true }],
    ["a wide PNG stays PNG", 3000, 1000, "image/png", { width: 2400, height: 800, type: "image/png", reencode: true }],
    ["a tall WebP becomes JPEG", 1000, 4801, "image/webp", { width: 500, height: 2400, type: "image/jpeg", reencode: true }],
    ["a GIF at the limit is kept as it is", 2400, 2400, "image/gif", { width: 2400, height: 2400, type: "image/gif", reencode: false }],
    ["an SVG is never re-encoded", 9000, 9000, "image/svg+xml", { width: 9000, height: 9000, type: "image/svg+xml", reencode: false }],
    ["a thin line keeps one pixel", 24000, 3, "image/png", { width: 2400, height: 1, type: "image/png", reencode: true }],
  ])("%s", (_, width, height, type, kept) => {
    expect(keptSize(width, height, type)).toEqual(kept);
  });

  it("reads the type of a data address", () => {
    expect(dataUrlType("data:image/PNG;base64,AA")).toBe("image/png");
    expect(dataUrlType("data:image/svg+xml,<svg/>")).toBe("image/svg+xml");
    expect(dataUrlType("https://x/y.png")).toBe("");
  });
});
