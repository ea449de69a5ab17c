// The export dialog's cards reach the real writers: each format loads, writes
// the thesis in its own form and is saved under the export name.
import { describe, expect, it, vi } from "vitest";
import { exportInput, sampleThesis } from "./exportTestKit";
import { EXPORTERS, type FileFormat } from "./fileFormats";
import { runExport } from "./runExport";

describe("EXPORTERS", () => {
  it.each<[FileFormat, string, (data: string | Uint8Array) => boolean]>([
    ["odt", "Città & mobilità.odt", (d) => d instanceof Uint8Array && new TextDecoder().decode(d.subarray(30, 38)) === "mimetype"],
    ["epub", "Città & mobilità.epub", (d) => d instanceof Uint8Array && new TextDecoder().decode(d.subarray(38, 58)) === "application/epub+zip"],
    ["html", "Città & mobilità.html", (d) => typeof d === "string" && d.startsWith("<!DOCTYPE html>")],
    ["md", "Città & mobilità.md", (d) => typeof d === "string" && d.startsWith("# Città \\& \\<mobilità\\>")],
    ["txt", "Città & mobilità.txt", (d) => typeof d === "string" && d.startsWith("CITTÀ & <MOBILITÀ>")],
  ])("writes %s and saves it as %s", async (format, name, looksRight) => {
    const files = { saveFile: vi.fn(async (_request: { defaultName: string; data: string | Uint8Array }) => "/tmp/x"), writeFilesToFolder: vi.fn() };
    const write = await EXPORTERS[format]!();
    expect(await runExport(format, write, [exportInput(sampleThesis())], files)).toBe("saved");
    const saved = files.saveFile.mock.calls[0]![0];
    expect(saved.defaultName).toBe(name);
    expect(looksRight(saved.data)).toBe(true);
  });
});
