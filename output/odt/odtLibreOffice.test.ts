// The office suite the format is for opens the export and prints it: its PDF
// holds the headings in order and every footnote's text.
import { execFile, execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, describe, expect, it } from "vitest";
import { exportInput, sampleThesis } from "../export/exportTestKit";
import { exportOdt } from "./exportOdt";

const dir = mkdtempSync(join(tmpdir(), "folium-odt-"));
afterAll(() => rmSync(dir, { recursive: true, force: true }));

/** One headless run converts every file; its own profile keeps it apart from any running office. */
function toPdf(files: string[]): Promise<string> {
  const args = [`-env:UserInstallation=file://${join(dir, "profile")}`, "--headless", "--convert-to", "pdf", "--outdir", dir, ...files];
  return new Promise((resolve) => execFile("soffice", args, { timeout: 180_000 }, (error, stdout, stderr) => resolve(error ? `${error.message}\n${stderr}` : stdout)));
}

const pdfText = (name: string) => execFileSync("pdftotext", ["-enc", "UTF-8", join(dir, `${name}.pdf`), "-"], { encoding: "utf8" }).replace(/\s+/g, " ");

describe("ODT export opened by LibreOffice", async () => {
  writeFileSync(join(dir, "tesi.odt"), await exportOdt(exportInput(sampleThesis({ title: `Città & <mobilità> "prima"` }))));
  writeFileSync(join(dir, "inter.odt"), await exportOdt(exportInput(sampleThesis({ font: "inter", notesRestart: "continuous", acknowledgementsPosition: "start" }))));
  const log = await toPdf([join(dir, "tesi.odt"), join(dir, "inter.odt")]);

  it("converts to PDF with the headings in order and every picture placed", () => {
    expect(log).toContain("tesi.pdf");
    const text = pdfText("tesi");
    const headings = [`Città & <mobilità> "prima"`, "CAPITOLO 1", "Introduzione", "1.1 Contesto & <storia>", "1.1.1 Dettaglio", "CAPITOLO 2", "Metodo", "2.1 Dati", "Conclusioni", "Bibliografia", "Ringraziamenti"];
    const at = headings.map((h) => text.indexOf(h));
    expect(at.every((i) => i >= 0), JSON.stringify(at)).toBe(true);
    expect([...at].sort((a, b) => a - b)).toEqual(at);
    // Three figures and the attached page, all showing the one stored picture.
    const images = execFileSync("pdfimages", ["-list", join(dir, "tesi.pdf")], { encoding: "utf8" }).trim().split("\n").slice(2);
    expect(images.map((line) => line.split(/\s+/).slice(4, 6).join("x"))).toEqual(["40x20", "40x20", "40x20", "40x20"]);
  });

  it("prints every footnote's text, numbered again in each chapter or on through the thesis", () => {
    const tesi = pdfText("tesi");
    for (const note of ["1 Prima nota.", "2 V. Didud, Se questa è una città", `1 Nota con <tag> & "virgolette".`, "2 M. Rossi, L. Bianchi"]) expect(tesi).toContain(note);
    const inter = pdfText("inter");
    expect(inter).toContain(`3 Nota con <tag> & "virgolette".`);
    expect(execFileSync("pdffonts", [join(dir, "inter.pdf")], { encoding: "utf8" })).toContain("LiberationSans");
  });
});
