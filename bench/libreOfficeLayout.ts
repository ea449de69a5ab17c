// LibreOffice's layout of the Word export: how long it takes to turn it into a
// PDF, and on which page it puts each heading, beside the page the export's own
// estimate wrote into the contents.
import { execFileSync, spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { buildNotesIndex } from "../citations/styles";
import type { Thesis } from "../core/thesisTypes";
import { chapterLabel } from "../editor/chapterLabel";
import { buildOutline } from "../editor/outline";
import { bookmarkName } from "../output/docx/bookmarkName";
import { openParts } from "../output/docx/docxPackage";
import { estimatePageNumbers } from "../output/docx/estimate/estimatePageNumbers";
import { exportDocx } from "../output/docx/exportDocx";
import { renditionLang } from "../output/print/renderContext";
import { summarize, type Summary } from "./report";

const SOFFICE = ["/usr/bin/soffice", "/usr/bin/libreoffice"].find((path) => existsSync(path));

export interface LayoutComparison {
  convert: Summary;
  compared: number;
  same: number;
  withinOne: number;
  maxOff: number;
  estimatedPages: number;
  libreOfficePages: number;
}

const squeeze = (text: string) => text.replace(/\s+/g, " ").trim().toLowerCase();

export async function libreOfficeAgainstEstimate(thesis: Thesis, samples = 2): Promise<LayoutComparison | null> {
  if (!SOFFICE) return null;
  const lang = renditionLang(thesis);
  const outline = buildOutline(thesis.chapters, lang);
  const bytes = await exportDocx({ thesis, outline, notes: buildNotesIndex(thesis), lang }, { rasterise: async () => null });
  const estimate = estimatePageNumbers({ guess: true })(openParts(bytes));
  const dir = mkdtempSync(join(tmpdir(), "folium-bench-lo-"));
  try {
    const file = join(dir, "tesi.docx");
    writeFileSync(file, bytes);
    const times: number[] = [];
    for (let i = 0; i < samples; i++) {
      const start = performance.now();
      const run = spawnSync(SOFFICE, [`-env:UserInstallation=file://${join(dir, `profile${i}`)}`, "--headless", "--convert-to", "pdf", "--outdir", dir, file], {
        timeout: 600_000,
        encoding: "utf8",
      });
      if (run.status !== 0) throw new Error(`soffice failed: ${run.stderr}`);
      times.push(performance.now() - start);
    }
    const pages = execFileSync("pdftotext", ["-layout", join(dir, "tesi.pdf"), "-"], { encoding: "utf8", maxBuffer: 256 * 1024 * 1024 })
      .split("\f")
      .slice(0, -1)
      .map((page) => page.split("\n").map(squeeze).filter(Boolean));
    // A chapter starts on the page with its kicker; a section on the page whose line starts with its number and title,
    // looked for from its chapter's page on: a contents line whose title nearly fills it has hardly any dot leader.
    let chapterPage = 0;
    const startOf = (entry: (typeof outline.list)[number]): number => {
      const kicker = squeeze(chapterLabel(lang, entry.number));
      const heading = squeeze(`${entry.number} ${entry.title}`).slice(0, 40);
      const from = entry.kind === "chapter" ? 0 : chapterPage;
      const index = pages.findIndex(
        (lines, i) =>
          i >= from &&
          lines.some((line) => (entry.kind === "chapter" ? line === kicker : line.startsWith(heading) && !line.includes(". . .") && !line.includes("...."))),
      );
      if (entry.kind === "chapter" && index >= 0) chapterPage = index;
      return index + 1;
    };
    let compared = 0;
    let same = 0;
    let withinOne = 0;
    let maxOff = 0;
    for (const entry of outline.list) {
      if (!entry.number || (entry.kind !== "chapter" && entry.kind !== "section") || entry.level > 3) continue;
      const estimated = estimate.bookmarks.get(bookmarkName(entry.id));
      const actual = startOf(entry);
      if (estimated === undefined || actual === 0) continue;
      compared++;
      const off = Math.abs(estimated - actual);
      if (off === 0) same++;
      if (off <= 1) withinOne++;
      maxOff = Math.max(maxOff, off);
    }
    return { convert: summarize(times), compared, same, withinOne, maxOff, estimatedPages: estimate.pageCount ?? 0, libreOfficePages: pages.length };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
