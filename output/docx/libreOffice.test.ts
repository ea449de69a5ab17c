// The exported files laid out by a real word processor (LibreOffice, headless)
// and read as PDF text: notes at the foot of their pages, running headers with
// the chapter titles, the contents. All files go through one conversion, since
// starting the program costs seconds.
import { execFileSync, spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Thesis } from "../../core/thesisTypes";
import { chapter, h, p, text } from "../../editor/testNodes";
import { footnote } from "../print/printTestKit";
import { exportInput, sampleThesis } from "./docxTestKit";
import { tableMeasurer } from "./estimate/measure";
import { exportDocx } from "./exportDocx";

const SOFFICE = ["/usr/bin/soffice", "/usr/bin/libreoffice"].find((path) => existsSync(path));
if (!SOFFICE) console.warn("libreOffice.test: LibreOffice (soffice) is not installed; scripts/setup installs libreoffice-writer-nogui");

function withLongChapter(thesis: Thesis): Thesis {
  const words = "Una frase abbastanza lunga da riempire la riga del testo con parole comuni".split(" ");
  const paragraphs = Array.from({ length: 40 }, (_, i) => p(text(Array.from({ length: 60 }, (_, k) => words[(i + k) % words.length]).join(" "))));
  return { ...thesis, chapters: [...thesis.chapters, chapter("c4", "Appendice lunga", true, ...paragraphs)] };
}

/** Sections and subsections over a dozen pages, notes of one to four lines under many paragraphs. */
function withSectionsAndNotes(thesis: Thesis): Thesis {
  const words = "territorio analisi della mobilità urbana con dati raccolti nelle interviste ai residenti del quartiere e confronto tra periodi".split(" ");
  let seed = 7;
  const next = () => (seed = (seed * 1103515245 + 12345) % 2147483648);
  const phrase = (n: number) => Array.from({ length: n }, () => words[next() % words.length]).join(" ");
  const content = [];
  for (let s = 1; s <= 5; s++) {
    content.push(h(2, `a${s}`, `Sezione ${s} ${phrase(3)}`));
    for (let sub = 1; sub <= 2; sub++) {
      content.push(h(3, `a${s}-${sub}`, `Parte ${sub} ${phrase(2)}`));
      for (let k = 0; k < 4; k++) {
        const note = next() % 3 === 0 ? [] : [footnote(`n${s}-${sub}-${k}`, phrase(12 + (next() % 50)))];
        content.push(p(text(`${phrase(60 + (next() % 60))}.`), ...note, text(` ${phrase(20 + (next() % 30))}.`)));
      }
    }
  }
  return { ...thesis, chapters: [...thesis.chapters, chapter("c4", "Analisi dei dati", true, ...content)] };
}

const THESES: Record<string, Thesis> = {
  chapters: sampleThesis({ notesRestart: "chapter" }),
  continuous: withLongChapter(sampleThesis({ notesRestart: "continuous" }, { footerCenter: "Pag. {pagina} di {pagine}" })),
  mirrored: withLongChapter(sampleThesis({}, { mirrored: true, footerLeft: "{autore}" })),
  estimated: withSectionsAndNotes(sampleThesis({ notesRestart: "continuous" })),
};

let dir = "";
const pages: Record<string, string[]> = {};

beforeAll(async () => {
  if (!SOFFICE) return;
  dir = mkdtempSync(join(tmpdir(), "folium-docx-"));
  const files: string[] = [];
  for (const [name, thesis] of Object.entries(THESES)) {
    const file = join(dir, `${name}.docx`);
    writeFileSync(file, await exportDocx(exportInput(thesis), { rasterise: async () => null }));
    files.push(file);
  }
  const run = spawnSync(SOFFICE, [`-env:UserInstallation=file://${join(dir, "profile")}`, "--headless", "--convert-to", "pdf", "--outdir", dir, ...files], {
    timeout: 90_000,
    encoding: "utf8",
  });
  if (run.status !== 0) throw new Error(`soffice failed: ${run.stderr}`);
  for (const name of Object.keys(THESES)) {
    const text = execFileSync("pdftotext", ["-layout", join(dir, `${name}.pdf`), "-"], { encoding: "utf8" });
    pages[name] = text.split("\f").slice(0, -1);
  }
}, 120_000);

afterAll(() => {
  if (dir) rmSync(dir, { recursive: true, force: true });
});

/** The page whose text holds `marker`. */
const pageWith = (name: string, marker: string) => pages[name]!.findIndex((page) => page.includes(marker));
const lines = (page: string) => page.split("\n").map((l) => l.trim()).filter((l) => l !== "");

describe.runIf(SOFFICE)("the exported file laid out by LibreOffice", () => {
  it("puts the front matter first with the contents, without header or footer", () => {
    const doc = pages.chapters!;
    expect(doc[0]).toContain("TESI DI LAUREA MAGISTRALE");
    const toc = pageWith("chapters", "Indice");
    expect(toc).toBeGreaterThan(0);
    const entries = lines(doc[toc]!).join("\n");
    expect(entries).toMatch(/1\. Introduzione\.+/);
    expect(entries).toMatch(/2\.1\s+Raccolta dei dati\.+/);
    expect(lines(doc[toc]!)).not.toContain("Titolo");
  });

  // LibreOffice numbers notes through the whole document whatever the sections ask
  // (Word restarts them per section, which the structure tests check), so the
  // numbers are checked only for continuous numbering.
  it.each([
    ["chapters", [null, null, null]],
    ["continuous", [1, 2, 3]],
  ] as const)("prints the notes at the foot of their chapter's page (%s numbering)", (name, numbers) => {
    const texts = ["Nota della introduzione", "Nota del metodo", "Nota finale"];
    const chapterPages = ["CAPITOLO 1", "CAPITOLO 2", "Fine del lavoro"].map((marker) => pageWith(name, marker));
    texts.forEach((note, i) => {
      const page = lines(pages[name]![chapterPages[i]!]!).join("\n");
      // The raised number is read on a line of its own, before or after the text; only the page number follows.
      const n = numbers[i];
      const foot = n === null ? `${note}(?:\\n\\d+)?` : `(?:${n}\\n${note}|${note}\\n${n})`;
      expect(page).toMatch(new RegExp(`${foot}\\n[^\\n]*$`));
    });
  });

  it("shows no header on a chapter's first page but keeps its page number; later pages carry title and chapter", () => {
    const doc = pages.continuous!;
    const first = pageWith("continuous", "CAPITOLO 3");
    const firstLines = lines(doc[first]!);
    expect(firstLines[0]).toBe("CAPITOLO 3");
    expect(firstLines.at(-1)).toBe(`Pag. ${first + 1} di ${doc.length}`);
    const next = lines(doc[first + 1]!);
    expect(next[0]).toMatch(/^Titolo\s+3\. Appendice lunga$/);
    expect(next.at(-1)).toBe(`Pag. ${first + 2} di ${doc.length}`);
  });

  it("swaps the header and footer sides on left-hand pages of facing pages", () => {
    const doc = pages.mirrored!;
    const first = pageWith("mirrored", "CAPITOLO 3");
    for (const index of [first + 1, first + 2]) {
      const page = lines(doc[index]!);
      // Page numbers from 1: even pages are left-hand pages.
      const left = (index + 1) % 2 === 0;
      expect(page[0]).toMatch(left ? /^3\. Appendice lunga\s+Titolo$/ : /^Titolo\s+3\. Appendice lunga$/);
      expect(page.at(-1)).toMatch(left ? new RegExp(`^${index + 1}\\s+Anna Neri$`) : new RegExp(`^Anna Neri\\s+${index + 1}$`));
    }
  });

  it("shows in the contents the pages where it puts the headings: the export's page estimate follows its layout", () => {
    const doc = pages.estimated!;
    const first = pageWith("estimated", "CAPITOLO 1");
    const entries = doc
      .slice(pageWith("estimated", "Indice"), first)
      .flatMap(lines)
      .map((line) => /^(\d+(?:\.\d+)*)\.?\s+(.+?)\s*\.{2,}[\s.]*(\d+)$/.exec(line))
      .filter((m) => m !== null);
    const laidOut = (number: string, title: string) =>
      number.includes(".")
        ? doc.findIndex((page, i) => i >= first && lines(page).some((line) => line.startsWith(`${number} ${title}`.replace(/\s+/g, " ").slice(0, 30))))
        : pageWith("estimated", `CAPITOLO ${number}`);
    const compared = entries.map(([, number, title]) => [number, laidOut(number!, title!) + 1]);
    expect(compared.length).toBeGreaterThan(12);
    expect(doc.length - first).toBeGreaterThan(10);
    expect(entries.map(([, number, , page]) => [number, Number(page)])).toEqual(compared);
  });

  it("spaces the body's lines by the thesis's line spacing times the font's own line height, as Word does", () => {
    const { fontSize, lineHeight } = THESES.continuous!.meta;
    const index = pageWith("continuous", "CAPITOLO 3") + 1;
    const bbox = execFileSync("pdftotext", ["-bbox", "-f", String(index + 1), "-l", String(index + 1), join(dir, "continuous.pdf"), "-"], { encoding: "utf8" });
    const bottoms = [...new Set([...bbox.matchAll(/yMax="([\d.]+)"/g)].map((m) => Math.round(Number(m[1]) * 10) / 10))].sort((a, b) => a - b);
    const steps = bottoms.slice(1).map((y, i) => Math.round((y - bottoms[i]!) * 10) / 10);
    const counts = new Map<number, number>();
    for (const step of steps) counts.set(step, (counts.get(step) ?? 0) + 1);
    const usual = [...counts].sort((a, b) => b[1] - a[1])[0]![0];
    // Without the rule written out LibreOffice read 1.5 lines as 18 pt and fitted a sixth more on every page.
    const single = tableMeasurer().lineMetrics({ name: "Times New Roman", size: fontSize, bold: false, italic: false }).height;
    expect(usual).toBeCloseTo(single * lineHeight, 0);
  });
});
