// A small thesis printed to PDF from the real desktop window and read back with
// the programs people use: page size and count, embedded fonts, structure,
// headers and footers page by page, notes on the page of their call, contents
// and cross-reference page numbers, QR codes, and the PDF/A made from it.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { serializeThesis } from "../../core/thesisFile";
import type { EditorNode } from "../../core/thesisTypes";
import { chapter, h, p, text, xref } from "../../editor/testNodes";
import { importDocument } from "../../output/import/importDocument";
import { blocks, countingIds } from "../../output/import/importTestKit";
import { convertToPdfA } from "../../output/pdfa/convertToPdfA";
import { footnote, link, testThesis } from "../../output/print/printTestKit";
import { launchApp, waitFor, type RunningApp } from "./app";

const FILLER = "la mobilità dolce nelle città italiane richiede spazi sicuri per chi cammina e pedala ogni giorno ".repeat(9);
const URL = "https://example.org/percorsi";

function body(c: number): EditorNode[] {
  const out: EditorNode[] = [];
  for (let s = 1; s <= 3; s++) {
    out.push(h(2, `s${c}${s}`, `Sezione${c}${s} del capitolo`));
    for (let k = 1; k <= 4; k++) {
      const n = `${c}${s}${k}`;
      out.push(p(text(`${FILLER} richiamo${n}`), footnote(`n${n}`, `Notatesto${n} con qualche parola in più.`), text(` ${FILLER}`)));
    }
  }
  return out;
}

const thesis = testThesis(
  [
    chapter("c1", "Primo", true, p(text("Vedi "), xref("s32"), text(" e il "), link("sito dei percorsi", URL), text(".")), ...body(1)),
    chapter("c2", "Secondo", true, ...body(2)),
    chapter("c3", "Terzo", true, ...body(3)),
  ],
  { title: "Tesiprova", university: "Università di Prova", qrCodes: "footer" },
  { mirrored: true, headerLeft: "{titolo}", headerRight: "{capitolo}", footerCenter: "{pagina}" },
);

const dir = mkdtempSync(join(tmpdir(), "folium-print-"));
const thesisFile = join(dir, "Tesiprova.folium");
const pdfFile = join(dir, "out.pdf");
let app: RunningApp | undefined;
let pages = 0;
const pageTexts: string[] = [];

const run = (cmd: string, args: string[]) => execFileSync(cmd, args, { encoding: "utf8" });

beforeAll(async () => {
  writeFileSync(thesisFile, serializeThesis(thesis));
  app = await launchApp([thesisFile]);
  const opened = await waitFor(() => app!.session.execute<boolean>(`return !!document.querySelector(".print-button");`), (ok) => ok, 60_000);
  expect(opened).toBe(true);
  await app.session.click(await app.session.findElement(".print-button"));
  await app.session.click(await app.session.findElement(".print-start"));
  const status = await waitFor(
    () => app!.session.execute<string>(`return document.querySelector(".fx-preview-status")?.textContent ?? "";`),
    (s) => /pagine|non riuscita/.test(s),
    60_000,
  );
  pages = Number(/^(\d+) pagine/.exec(status)?.[1] ?? 0);
  const base64 = await app.invoke<string>("print_to_pdf", { widthPt: 595.28, heightPt: 841.89 });
  writeFileSync(pdfFile, Buffer.from(base64, "base64"));
  for (let i = 1; i <= pages; i++) pageTexts.push(run("pdftotext", ["-layout", "-f", String(i), "-l", String(i), pdfFile, "-"]));
}, 180_000);

afterAll(async () => {
  await app?.stop();
  if (!process.env.FOLIUM_KEEP_PRINT) rmSync(dir, { recursive: true, force: true });
  else console.log("kept", dir);
});

/** The 1-based page whose text holds `needle`, or 0. */
const pageOf = (needle: string) => pageTexts.findIndex((t) => t.includes(needle)) + 1;
const lines = (page: number) => pageTexts[page - 1]!.split("\n").filter((l) => l.trim() !== "");

describe("a thesis printed from the desktop window", () => {
  it("has the pages of the preview, A4, with every font embedded and a sound structure", () => {
    expect(pages).toBeGreaterThan(6);
    const info = run("pdfinfo", [pdfFile]);
    expect(info).toMatch(new RegExp(`Pages:\\s+${pages}\\n`));
    expect(info).toMatch(/Page size:\s+595(\.\d+)? x 84[12](\.\d+)? pts/);
    const fonts = run("pdffonts", [pdfFile]).split("\n").slice(2).filter((l) => l.trim() !== "");
    expect(fonts.length).toBeGreaterThan(0);
    for (const row of fonts) expect(row.split(/\s+/).slice(-5)[0], row).toBe("yes");
    expect(run("qpdf", ["--check", pdfFile])).toContain("No syntax or stream encoding errors found");
  });

  it("prints headers and footers by the templates: none on the front matter, no header on a chapter's first page, mirrored on left pages", () => {
    expect(pageTexts[0]).toContain("Tesiprova");
    expect(lines(1).at(-1)).not.toMatch(/^\s*1\s*$/);
    const toc = pageOf("Indice");
    const opening = pageTexts.findIndex((t, i) => i + 1 > toc && t.includes("Secondo")) + 1;
    expect(opening).toBeGreaterThan(toc);
    expect(lines(opening)[0]).not.toContain("Tesiprova");
    expect(lines(opening).at(-1)!.trim()).toBe(String(opening));
    const next = opening + 1;
    const head = lines(next)[0]!;
    expect(head).toContain("Tesiprova");
    expect(head).toContain("2. Secondo");
    // Right pages carry the title at the left; left pages, mirrored, carry it at the right.
    const titleFirst = head.indexOf("Tesiprova") < head.indexOf("2. Secondo");
    expect(titleFirst).toBe(next % 2 === 1);
    expect(lines(next).at(-1)!.trim()).toBe(String(next));
  });

  it("puts each note on the page of its call", () => {
    for (const c of [1, 2, 3]) {
      for (const s of [1, 2, 3]) {
        for (const k of [1, 2, 3, 4]) {
          const n = `${c}${s}${k}`;
          expect(pageOf(`richiamo${n}`), n).toBeGreaterThan(0);
          expect(pageOf(`Notatesto${n}`), n).toBe(pageOf(`richiamo${n}`));
        }
      }
    }
  });

  it("numbers the contents and cross-references with the pages their targets begin on", () => {
    const toc = pageOf("Indice");
    const entries = pageTexts[toc - 1]!;
    for (const title of ["Sezione21 del capitolo", "Sezione33 del capitolo"]) {
      const line = entries.split("\n").find((l) => l.includes(title))!;
      const begins = pageTexts.findIndex((t, i) => i + 1 > toc && t.includes(title)) + 1;
      expect(Number(/(\d+)\s*$/.exec(line)?.[1]), title).toBe(begins);
    }
    const target = pageTexts.findIndex((t, i) => i + 1 > toc && t.includes("Sezione32 del capitolo")) + 1;
    expect(pageTexts.join("\n")).toContain(`§ 3.2, p. ${target}`);
  });

  it("prints a QR code that reads back as the link's address", () => {
    const page = pageOf("sito dei percorsi");
    const png = join(dir, "qr");
    run("pdftoppm", ["-r", "200", "-png", "-f", String(page), "-l", String(page), pdfFile, png]);
    const decoded = run("sh", ["-c", `zbarimg -q --raw ${png}*.png`]);
    expect(decoded.trim().split("\n")).toEqual([URL]);
  });

  it("becomes a PDF/A that qpdf accepts, with its XMP packet", async () => {
    const { readFileSync } = await import("node:fs");
    const out = await convertToPdfA(new Uint8Array(readFileSync(pdfFile)), { title: "Tesiprova", author: "Anna Neri", subjectParts: [], lang: "it" });
    const file = join(dir, "out-pdfa.pdf");
    writeFileSync(file, out);
    expect(run("qpdf", ["--check", file])).toContain("No syntax or stream encoding errors found");
    expect(run("pdfinfo", ["-meta", file])).toContain("<pdfaid:part>2</pdfaid:part>");
    expect(run("pdfinfo", [file])).toMatch(new RegExp(`Pages:\\s+${pages}\\n`));
  });

  it("imports back with the chapters and sections as headings, in order", async () => {
    const { readFileSync } = await import("node:fs");
    // A PDF comes back as one chapter named after the file, its headings found by size.
    const result = await importDocument("Tesiprova.pdf", new Uint8Array(readFileSync(pdfFile)), { newId: countingIds(), images: null });
    expect(result.chapters.map((c) => c.title)).toEqual(["Tesiprova"]);
    const headings = blocks(result.chapters[0]!).filter((b) => /^h\d: /.test(b));
    expect(headings.filter((b) => ["h2: Primo", "h2: Secondo", "h2: Terzo"].includes(b))).toEqual(["h2: Primo", "h2: Secondo", "h2: Terzo"]);
    const sections = [1, 2, 3].flatMap((c) => [1, 2, 3].map((s) => `h3: ${c}.${s} Sezione${c}${s} del capitolo`));
    expect(headings.filter((b) => b.startsWith("h3: "))).toEqual(sections);
    // Running heads, page numbers and note numbers do not become text of their own.
    const text = blocks(result.chapters[0]!).join("\n");
    expect(text).toContain("1 Notatesto111 con qualche parola in più.");
    expect(text).not.toMatch(/^paragraph: \d+$/m);
    expect(text).not.toMatch(/richiamo111\d/);
  });
});
