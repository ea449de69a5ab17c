import { describe, expect, it, vi } from "vitest";
import { testEnv } from "../../core/modelTestEnv";
import { newThesis } from "../../core/thesisDefaults";
import type { ExportInput } from "./fileFormats";
import { runExport } from "./runExport";

function rendition(lang: string): ExportInput {
  const thesis = newThesis({ title: "Tesi" }, testEnv());
  thesis.meta.languages = { primary: "it", secondary: ["en"] };
  return { thesis, outline: { headings: [] } as never, notes: { byChapter: {} } as never, lang };
}

describe("runExport", () => {
  it("writes one file per language into one chosen folder, named by language", async () => {
    const files = { saveFile: vi.fn(), writeFilesToFolder: vi.fn(async () => "/tmp/out") };
    const outcome = await runExport("md", async ({ lang }) => `# ${lang}`, [rendition("it"), rendition("en")], files);
    expect(outcome).toBe("saved");
    expect(files.saveFile).not.toHaveBeenCalled();
    expect(files.writeFilesToFolder).toHaveBeenCalledWith([
      { name: "Tesi - Italiano.md", data: "# it", mime: "text/markdown" },
      { name: "Tesi - English.md", data: "# en", mime: "text/markdown" },
    ]);
  });

  it("writes nothing when a writer fails part way", async () => {
    const files = { saveFile: vi.fn(), writeFilesToFolder: vi.fn() };
    const write = vi.fn(async ({ lang }: ExportInput) => {
      if (lang === "en") throw new Error("immagine illeggibile");
      return "x";
    });
    await expect(runExport("txt", write, [rendition("it"), rendition("en")], files)).rejects.toThrow("immagine illeggibile");
    expect(files.writeFilesToFolder).not.toHaveBeenCalled();
  });
});
