// Pandoc is what most readers of the Markdown export feed it to: it must find
// the thesis's structure there, and none of the text turned into markup.
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, expect, it } from "vitest";
import { figure } from "../../editor/testNodes";
import { exportInput, sampleChapters, sampleThesis } from "../export/exportTestKit";
import { readBack } from "../export/pandocTestKit";
import { exportMarkdown } from "./exportMarkdown";

const dir = mkdtempSync(join(tmpdir(), "folium-md-"));
afterAll(() => rmSync(dir, { recursive: true, force: true }));

it("reads back with the same headings in order, every footnote and the web picture", async () => {
  const chapters = sampleChapters();
  chapters[2]!.content.content.push(figure("f9", "Dal web", { src: "https://example.org/foto.png" }));
  const file = join(dir, "tesi.md");
  writeFileSync(file, await exportMarkdown(exportInput(sampleThesis({}, chapters))));
  const back = readBack(file, "markdown");
  expect(back.headings).toEqual([
    "Città & <mobilità>",
    "1. Introduzione",
    "1.1 Contesto & <storia>",
    "1.1.1 Dettaglio",
    "2. Metodo",
    "2.1 Dati",
    "Conclusioni",
    "Bibliografia",
    "Ringraziamenti",
  ]);
  expect(back.notes).toBe(4);
  expect(back.images).toEqual(["https://example.org/foto.png"]);
});
