// Pandoc reads the published page as any HTML reader would: the thesis's
// structure, notes and pictures must all be found in it.
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, expect, it } from "vitest";
import { exportInput, sampleThesis } from "../export/exportTestKit";
import { readBack } from "../export/pandocTestKit";
import { exportWebPage } from "./exportWebPage";

const dir = mkdtempSync(join(tmpdir(), "folium-web-"));
afterAll(() => rmSync(dir, { recursive: true, force: true }));

it("reads back with the headings in order, every note and every picture", async () => {
  const file = join(dir, "tesi.html");
  writeFileSync(file, await exportWebPage(exportInput(sampleThesis())));
  const back = readBack(file, "html");
  expect(back.headings).toEqual([
    "Città & <mobilità>",
    "Città & <mobilità>",
    "Introduzione",
    "1.1 Contesto & <storia>",
    "1.1.1 Dettaglio",
    "Metodo",
    "2.1 Dati",
    "Conclusioni",
    "Bibliografia",
    "Ringraziamenti",
  ]);
  expect(back.noteLinks).toBe(4);
  expect(back.images).toHaveLength(4);
  expect(back.images.every((src) => src.startsWith("data:image/png;base64,"))).toBe(true);
});
