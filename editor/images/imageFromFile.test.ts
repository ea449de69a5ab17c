import { describe, expect, it } from "vitest";
import { storeKit } from "../../core/storeTestKit";
import { pngHeader } from "../../testdata/imageBytes";
import { fakeCodec } from "./fakeCodec";
import { imageFromFile } from "./imageFromFile";

describe("an image from a file", () => {
  const opening = (answer: { name: string; bytes: Uint8Array } | null) => {
    const asked: unknown[] = [];
    return {
      asked,
      openBinaryFile: async (filters: unknown) => {
        asked.push(filters);
        return answer && { ...answer, path: `/home/ada/${answer.name}` };
      },
    };
  };

  it("offers the image types, adds the chosen file and hands back its record", async () => {
    const kit = storeKit();
    kit.store.getState().load(kit.sample(), null);
    const files = opening({ name: "grafico.png", bytes: pngHeader(3000, 1000) });
    const record = await imageFromFile(kit.store, files, fakeCodec());
    expect(files.asked).toEqual([[{ name: "Immagini", extensions: ["jpg", "jpeg", "png", "gif", "webp", "svg", "bmp"] }]]);
    expect(record).toMatchObject({ name: "grafico", width: 2400, height: 800, license: "unknown" });
    expect(kit.store.getState().project!.images).toEqual([record]);
  });

  it("adds nothing when cancelled or when the file is not an image", async () => {
    const kit = storeKit();
    kit.store.getState().load(kit.sample(), null);
    await expect(imageFromFile(kit.store, opening(null), fakeCodec())).resolves.toBeNull();
    expect(kit.store.getState().toast).toBeNull();
    await expect(imageFromFile(kit.store, opening({ name: "nota.png", bytes: new TextEncoder().encode("testo") }), fakeCodec())).resolves.toBeNull();
    expect(kit.store.getState().project!.images).toEqual([]);
    expect(kit.store.getState().toast).toMatchObject({ kind: "error", text: "Immagine non leggibile" });
  });
});
