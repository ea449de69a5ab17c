// Figures for the citations on a 300-page thesis with 1,000 footnotes and 600
// citations: the notes index as the store rebuilds it after each flush (first
// build, then with one chapter's text changed), a change of style that
// reformats every note, and the bibliography. Printed, never asserted.
import { it } from "vitest";
import { buildBibliography, buildNotesIndex } from "../citations/styles";
import type { EditorDoc, Thesis } from "../core/thesisTypes";
import { generateBigThesis } from "../testdata/generate-thesis";
import { report, summarize } from "./report";

const thesis = generateBigThesis(1);

function time(runs: number, work: (i: number) => void): number[] {
  const samples: number[] = [];
  for (let i = 0; i < runs; i++) {
    const start = performance.now();
    work(i);
    samples.push(performance.now() - start);
  }
  return samples;
}

/** The thesis after typing in its longest chapter: a new content document, the rest shared. */
function typed(base: Thesis, i: number): Thesis {
  const longest = base.chapters.reduce((a, b) => (a.content.content.length >= b.content.content.length ? a : b));
  const content: EditorDoc = { ...longest.content, content: [...longest.content.content, { type: "paragraph", content: [{ type: "text", text: `x${i}` }] }] };
  return { ...base, chapters: base.chapters.map((c) => (c === longest ? { ...c, content } : c)) };
}

it("notes index: first build, then after each flush", () => {
  const cold = time(1, () => buildNotesIndex(thesis));
  report("citations: notes index, first build", summarize(cold), "ms");
  const edits = Array.from({ length: 200 }, (_, i) => typed(thesis, i));
  report("citations: notes index after a flush", summarize(time(200, (i) => buildNotesIndex(edits[i]!))), "ms");
});

it("notes index: every note reformatted after a change of style", () => {
  const styles = ["chicago", "apa", "mla", "iso690", "umanistico"];
  // Fresh source values each run, so no earlier formatting is reused.
  const variants = Array.from({ length: 20 }, (_, i) => ({
    ...thesis,
    meta: { ...thesis.meta, citationStyle: styles[i % styles.length]! },
    sources: thesis.sources.map((s) => ({ ...s })),
  }));
  report("citations: notes index, new style", summarize(time(20, (i) => buildNotesIndex(variants[i]!))), "ms");
});

it("bibliography of the cited sources and of all sources", () => {
  const notes = buildNotesIndex(thesis);
  const all = { ...thesis, meta: { ...thesis.meta, bibliographyMode: "all" as const } };
  time(3, () => buildBibliography(thesis, notes));
  report("citations: bibliography, cited", summarize(time(30, () => buildBibliography(thesis, notes))), "ms");
  report("citations: bibliography, all", summarize(time(30, () => buildBibliography(all, notes))), "ms");
});
