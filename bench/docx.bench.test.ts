// Figures for the Word export of the 300-page thesis: the whole export with its
// page-number estimate (the target is under 5 s), and the estimate alone on the
// written parts. Printed, never asserted.
import { it } from "vitest";
import { buildNotesIndex } from "../citations/styles";
import { buildOutline } from "../editor/outline";
import { openParts } from "../output/docx/docxPackage";
import { estimatePageNumbers } from "../output/docx/estimate/estimatePageNumbers";
import { exportDocx } from "../output/docx/exportDocx";
import { renditionLang } from "../output/print/renderContext";
import { generateBigThesis } from "../testdata/generate-thesis";
import { note, report, summarize } from "./report";

const thesis = generateBigThesis(1);
const lang = renditionLang(thesis);
const input = { thesis, outline: buildOutline(thesis.chapters, lang), notes: buildNotesIndex(thesis), lang };
const noRaster = async () => null;

it("docx: whole export with the page estimate", async () => {
  const first = await exportDocx(input, { rasterise: noRaster });
  const parts = openParts(first);
  const estimate = estimatePageNumbers({ guess: true })(parts);
  note(`docx: ${(first.length / 1e6).toFixed(1)} MB, ${estimate.pageCount ?? "?"} pages estimated, ${estimate.bookmarks.size} bookmarks, ${estimate.guesses?.length ?? 0} guesses`);
  const samples: number[] = [];
  for (let i = 0; i < 5; i++) {
    const start = performance.now();
    await exportDocx(input, { rasterise: noRaster });
    samples.push(performance.now() - start);
  }
  report("docx: export, 300 pages", summarize(samples), "ms");
});

it("docx: the page estimate alone", async () => {
  const parts = openParts(await exportDocx(input, { rasterise: noRaster, estimate: () => ({ bookmarks: new Map(), sectionPageCounts: [], relativePositions: new Map() }) }));
  const estimate = estimatePageNumbers({ guess: true });
  const samples: number[] = [];
  for (let i = 0; i < 5; i++) {
    const start = performance.now();
    estimate(parts);
    samples.push(performance.now() - start);
  }
  report("docx: page estimate, 300 pages", summarize(samples), "ms");
});
