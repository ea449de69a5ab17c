// Page numbers for a Word document before Word has laid it out: the document's
// own parts are laid out page by page, in passes, since the numbers printed in
// the contents can themselves move text to other pages. The estimate settles
// when two passes agree; in guess mode a third pass is accepted as it is.
import type { DocxParts } from "../docxPackage";
import { readBody, readParagraphs, type Block, type Section } from "./docModel";
import { tableMeasurer, type TextMeasurer } from "./measure";
import { layoutPass, type Guess, type PassResult, type Place } from "./paginate";
import { readStyleSheet } from "./properties";
import { child, childrenNamed, parseXml } from "./xmlTree";

export interface EstimateOptions {
  /** Measures text; the built-in width tables by default. */
  measure?: TextMeasurer;
  /** Accept approximations and report them, instead of stopping at the first. */
  guess?: boolean;
}

export interface EstimateContext {
  /** At most this many passes (3). */
  maxPasses?: number;
}

export interface Estimate {
  /** Bookmark name → the number of the page it starts on; empty when the estimate did not settle. */
  bookmarks: Map<string, number>;
  sectionPageCounts: number[];
  /** Answers for page references that ask "above" or "below"; the export writes none. */
  relativePositions: Map<string, string[]>;
  /** Only when the layout ran to the end. */
  pageCount?: number;
  guesses?: Guess[];
}

export const MOVING_NUMBERS = "page numbers that move when the pages are laid out with them";

const text = (parts: DocxParts, path: string): string | undefined => {
  const data = parts.get(path);
  return typeof data === "string" ? data : undefined;
};

interface Document {
  sections: Section[];
  footnotes: Map<string, Block[]>;
  /** Whether any text depends on the page numbers of a previous pass. */
  numbered: boolean;
}

function readDocument(parts: DocxParts): Document {
  const documentXml = text(parts, "word/document.xml");
  if (documentXml === undefined) throw new Error("estimate: no word/document.xml");
  const styles = readStyleSheet(text(parts, "word/styles.xml") ?? "<w:styles/>", text(parts, "word/numbering.xml"));
  const noteLabels = new Map<string, string>();
  const sections = readBody(parseXml(documentXml), styles, noteLabels);
  const width = sections[0] ? sections[0].layout.width - sections[0].layout.left - sections[0].layout.right : 9360;
  const footnotes = new Map<string, Block[]>();
  const notesXml = text(parts, "word/footnotes.xml");
  if (notesXml !== undefined) {
    for (const note of childrenNamed(child(parseXml(notesXml), "w:footnotes"), "w:footnote")) {
      const blocks = readParagraphs(note, styles, width, noteLabels.get(note.attrs["w:id"] ?? ""));
      if (!note.attrs["w:type"]) footnotes.set(note.attrs["w:id"] ?? "", blocks);
    }
  }
  // Headers and footers, by relationship id, for the room they take from the text.
  const rels = text(parts, "word/_rels/document.xml.rels") ?? "";
  const targets = new Map<string, string>();
  for (const rel of childrenNamed(child(parseXml(rels), "Relationships"), "Relationship")) targets.set(rel.attrs["Id"] ?? "", rel.attrs["Target"] ?? "");
  const furniture = new Map<string, Block[]>();
  const blocksOf = (id: string | undefined): Block[] | undefined => {
    const target = id === undefined ? undefined : targets.get(id);
    if (target === undefined) return undefined;
    let blocks = furniture.get(target);
    if (!blocks) {
      const xml = text(parts, `word/${target}`);
      const root = xml === undefined ? undefined : parseXml(xml).children.find((c) => typeof c !== "string");
      blocks = readParagraphs(typeof root === "string" ? undefined : root, styles, width);
      furniture.set(target, blocks);
    }
    return blocks;
  };
  for (const { layout } of sections) {
    layout.headerBlocks = blocksOf(layout.headerRef);
    layout.footerBlocks = blocksOf(layout.footerRef);
  }
  const numbered = documentXml.includes('w:anchor="_Toc');
  return { sections, footnotes, numbered };
}

const samePlace = (a: Place | undefined, b: Place | undefined) => a !== undefined && b !== undefined && a.page === b.page && a.y === b.y;

/** The first page on which a bookmark differs between two passes, or null when they agree. */
function firstMove(a: PassResult, b: PassResult): number | null {
  let moved: number | null = null;
  for (const [name, place] of b.bookmarks) {
    if (!samePlace(a.bookmarks.get(name), place)) moved = Math.min(moved ?? Infinity, place.page);
  }
  if (a.bookmarks.size !== b.bookmarks.size) moved ??= 1;
  if (a.pageCount !== b.pageCount || a.sectionPageCounts.join() !== b.sectionPageCounts.join()) moved ??= Math.min(a.pageCount, b.pageCount) || 1;
  return moved;
}

function toEstimate(pass: PassResult, settled: boolean, guess: boolean, extra: Guess[] = []): Estimate {
  const ran = pass.stoppedAt === undefined;
  return {
    bookmarks: settled ? new Map([...pass.bookmarks].map(([name, place]) => [name, place.number])) : new Map(),
    sectionPageCounts: pass.sectionPageCounts,
    relativePositions: new Map(),
    ...(ran && settled ? { pageCount: pass.pageCount } : {}),
    ...(guess ? { guesses: [...pass.guesses, ...extra] } : {}),
  };
}

export function estimatePageNumbers(options: EstimateOptions = {}) {
  const measure = options.measure ?? tableMeasurer();
  const guess = options.guess === true;
  return (parts: DocxParts, context: EstimateContext = {}): Estimate => {
    const doc = readDocument(parts);
    const maxPasses = Math.max(1, context.maxPasses ?? 3);
    const lineCache = new WeakMap();
    const run = (known: ReadonlyMap<string, Place>) =>
      layoutPass({ sections: doc.sections, footnotes: doc.footnotes, measure, guess, known, lineCache });
    let previous = run(new Map());
    // A layout stopped without guesses knows the bookmarks before the stop, and no more.
    if (previous.stoppedAt !== undefined) return toEstimate(previous, true, guess);
    if (!doc.numbered) return toEstimate(previous, true, guess);
    for (let pass = 2; pass <= maxPasses; pass++) {
      const next = run(previous.bookmarks);
      if (next.stoppedAt !== undefined) return toEstimate(next, true, guess);
      const moved = firstMove(previous, next);
      if (moved === null) return toEstimate(next, true, guess);
      if (pass === maxPasses) return guess ? toEstimate(next, true, guess, [{ reason: MOVING_NUMBERS, page: moved }]) : toEstimate(next, false, guess);
      previous = next;
    }
    return toEstimate(previous, false, guess);
  };
}
