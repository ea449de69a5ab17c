// Figures for the thesis model on a 300-page thesis: opening (parse and
// normalise), saving (serialise) and the store's work for one editor flush
// while typing in the longest chapter. Printed, never asserted.
import { it } from "vitest";
import { thesisWordTotal } from "../core/stats";
import { createThesisStore } from "../core/thesisStore";
import { parseThesis, serializeThesis } from "../core/thesisFile";
import { normalizeThesis } from "../core/thesisNormalize";
import type { EditorDoc, EditorNode } from "../core/thesisTypes";
import { generateBigThesis } from "../testdata/generate-thesis";
import { report, summarize } from "./report";

const thesis = generateBigThesis(1);
const text = serializeThesis(thesis);
const env = { now: () => Date.now(), newId: () => "xxxxxxxxxx", academicYear: "2025/26" };

function time(runs: number, work: (i: number) => void): number[] {
  const samples: number[] = [];
  for (let i = 0; i < runs; i++) {
    const start = performance.now();
    work(i);
    samples.push(performance.now() - start);
  }
  return samples;
}

it("fixture", () => {
  process.stdout.write(
    `bench: fixture: ${thesis.chapters.length} chapters, ${thesisWordTotal(thesis.chapters)} words, ` +
      `${thesis.sources.length} sources, ${thesis.images.length} images, file ${(text.length / 1e6).toFixed(1)} MB\n`,
  );
});

it("open: parse and normalise the thesis file", () => {
  time(3, () => normalizeThesis(parseThesis(text), env));
  report("model: parse + normalise", summarize(time(20, () => normalizeThesis(parseThesis(text), env))), "ms");
});

it("save: serialise the thesis", () => {
  time(3, () => serializeThesis(thesis));
  report("model: serialise", summarize(time(20, () => serializeThesis(thesis))), "ms");
});

it("typing: one updateChapter on the 25,000-word chapter", () => {
  const store = createThesisStore({ activity: null });
  store.getState().load(thesis, null);
  const chapter = store.getState().project!.chapters.reduce((a, b) => (JSON.stringify(a.content).length > JSON.stringify(b.content).length ? a : b));
  let content = chapter.content;
  const middle = Math.floor(content.content.length / 2);
  // What the editor hands over after a keystroke: a new document that shares every block but the edited one.
  const typed = (doc: EditorDoc, i: number): EditorDoc => {
    const blocks = doc.content.slice();
    const paragraph = blocks[middle]!;
    const inline = (paragraph.content ?? []).slice();
    const first = inline[0] as EditorNode;
    inline[0] = { ...first, text: `${first.text ?? ""}${i % 7 === 0 ? " " : "a"}` };
    blocks[middle] = { ...paragraph, content: inline };
    return { ...doc, content: blocks };
  };
  const docs: EditorDoc[] = [];
  for (let i = 0; i < 301; i++) docs.push((content = typed(content, i)));
  const cold = time(1, () => store.getState().updateChapter(chapter.id, { content: docs[0]! }));
  report("store: first flush (counts the whole thesis once)", summarize(cold), "ms");
  const flushes = time(300, (i) => store.getState().updateChapter(chapter.id, { content: docs[i + 1]! }));
  report("store: updateChapter flush, 25,000-word chapter", summarize(flushes), "ms");
});
