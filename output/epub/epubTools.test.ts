// What e-book tools make of the export: the reference validator accepts it
// without a single message, and pandoc finds the thesis's structure in it.
import { execFile } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, describe, expect, it } from "vitest";
import type { ThesisMeta } from "../../core/thesisTypes";
import { exportInput, sampleThesis } from "../export/exportTestKit";
import { readBack } from "../export/pandocTestKit";
import { exportEpub } from "./exportEpub";

const dir = mkdtempSync(join(tmpdir(), "folium-epub-"));
afterAll(() => rmSync(dir, { recursive: true, force: true }));

/** epubcheck's messages for the file; it exits with an error status when it finds errors. */
function epubcheck(file: string): Promise<string> {
  return new Promise((resolve) => {
    execFile("java", ["-jar", "/usr/bin/epubcheck", "-q", file], { encoding: "utf8" }, (error, stdout, stderr) => {
      resolve(`${error ? `exit ${error.code}\n` : ""}${stdout}${stderr}`);
    });
  });
}

describe("EPUB export read by e-book tools", async () => {
  const files: Record<string, string> = {};
  const books: Array<[string, Partial<ThesisMeta>]> = [
    ["tesi", { title: `Città & <mobilità> "prima" l'ultima` }],
    ["arabo", { languages: { primary: "ar", secondary: [] }, acknowledgementsPosition: "start", citationStyle: "apa" }],
  ];
  for (const [name, meta] of books) {
    files[name] = join(dir, `${name}.epub`);
    writeFileSync(files[name], await exportEpub(exportInput(sampleThesis(meta))));
  }

  // The validator starts a Java machine: both books are checked side by side.
  const checked = await Promise.all(["tesi", "arabo"].map(async (name) => [name, await epubcheck(files[name]!)] as const));

  it.each(checked)("passes epubcheck with no error and no warning: %s", (_, messages) => {
    expect(messages).toBe("");
  });

  it("reads back in pandoc with the headings in order, every note and every picture", () => {
    const back = readBack(files["tesi"]!, "epub");
    expect(back.headings).toEqual([
      `Città & <mobilità> "prima" l'ultima`,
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
    expect(new Set(back.images.map((src) => src.replace(/^.*\//, "")))).toEqual(new Set(["img-1.png"]));
  });
});
