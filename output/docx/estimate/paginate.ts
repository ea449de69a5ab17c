// One layout pass: the sections' blocks placed on pages by Word's rules for
// page and section breaks, keeping a paragraph with the next, keeping lines
// together, widows and orphans, and footnote areas that grow from the foot.
// Where LibreOffice lays a Word document out differently and the difference
// moves text to another page, its way is followed: the programs that show the
// estimated numbers without working them out again are mostly LibreOffice.
import type { Block, Para, Section } from "./docModel";
import { breakLines, type Line, type LineContext } from "./lines";
import type { TextMeasurer } from "./measure";

export interface Guess {
  reason: string;
  page: number;
}

export interface Place {
  /** The page's position in the document, from 1. */
  page: number;
  /** The number the page shows. */
  number: number;
  /** Twips from the top of the body. */
  y: number;
}

export interface PassResult {
  bookmarks: Map<string, Place>;
  sectionPageCounts: number[];
  pageCount: number;
  guesses: Guess[];
  /** What stopped the layout, when guesses are not accepted. */
  stoppedAt?: string;
}

/** The notes that continue on the next page after a line kept with only part of its notes. */
interface Carry {
  /** Twips of the notes left on the page. */
  placed: number;
  carried: number;
  /** Space after the last carried note. */
  trail: number;
}

export interface PassInput {
  sections: Section[];
  /** Footnote id → its blocks. */
  footnotes: ReadonlyMap<string, Block[]>;
  measure: TextMeasurer;
  guess: boolean;
  /** Bookmark pages of the previous pass. */
  known: ReadonlyMap<string, Place>;
  /** Broken lines kept from pass to pass. */
  lineCache: WeakMap<Para, { width: number; lines: Line[] }>;
}

class Stop extends Error {}

const CELL_MARGINS = 2 * 108;

/**
 * The room between the text and the first note, in twips. LibreOffice draws its own separator
 * line with space above and below it, whatever the document's separator paragraph holds.
 */
export const NOTE_SEPARATOR = 126;

/**
 * Space above a paragraph, given the space after the one above it on the page: LibreOffice
 * keeps the larger of the two, not both.
 */
const spaceAbove = (para: Para, afterAbove: number) => Math.max(0, para.props.before - afterAbove);

export function layoutPass(input: PassInput): PassResult {
  const result: PassResult = { bookmarks: new Map(), sectionPageCounts: [], pageCount: 0, guesses: [] };
  const guessed = new Set<string>();
  let page = 0;
  let number = 0;
  let y = 0;
  /** The notes on the page, each with its space after; `trail` is the last one's, which the page does not need. */
  let notes = 0;
  let trail = 0;
  /** The space after the paragraph above, already in `y`. */
  let after = 0;
  /** The notes continued from the page before. */
  let continued = 0;
  /** What a note split below this page's last line leaves for the next page; the page then takes no more text. */
  let carry: Carry | null = null;
  let closed = false;
  let bodyHeight = 0;
  let textWidth = 0;
  let byBreak = true;
  const guess = (reason: string) => {
    if (!input.guess) {
      result.stoppedAt = reason;
      throw new Stop(reason);
    }
    const key = `${reason}/${page}`;
    if (guessed.has(key)) return;
    guessed.add(key);
    result.guesses.push({ reason, page });
  };
  const ctx: LineContext = { measure: input.measure, pageOf: (name) => String(input.known.get(name)?.number ?? "") };
  // Lines that show no page number are the same in every pass.
  const passCache = new WeakMap<Para, { width: number; lines: Line[] }>();
  const linesOf = (para: Para, width: number): Line[] => {
    const cache = para.numbered ? passCache : input.lineCache;
    const cached = cache.get(para);
    if (cached && cached.width === width) return cached.lines;
    const lines = breakLines(para, width, ctx);
    cache.set(para, { width, lines });
    return lines;
  };
  const noteHeights = new Map<string, { height: number; trail: number }>();
  const noteHeight = (id: string) => {
    let h = noteHeights.get(id);
    if (h === undefined) {
      const blocks = input.footnotes.get(id) ?? [];
      const last = blocks.at(-1);
      h = { height: blocksHeight(blocks, textWidth), trail: last?.kind === "p" ? last.props.after : 0 };
      noteHeights.set(id, h);
    }
    return h;
  };
  const blockHeight = (block: Block, width: number, afterAbove: number): number => {
    if (block.kind === "p") return spaceAbove(block, afterAbove) + block.props.after + linesOf(block, width).reduce((s, l) => s + l.height, 0);
    return block.rows.reduce((s, row) => s + rowHeight(row.cells), 0);
  };
  const blocksHeight = (blocks: readonly Block[], width: number) => {
    let h = 0;
    let above = 0;
    for (const b of blocks) {
      h += blockHeight(b, width, above);
      above = b.kind === "p" ? b.props.after : 0;
    }
    return h;
  };
  const rowHeight = (cells: { width: number; blocks: Block[] }[]) => Math.max(0, ...cells.map((c) => blocksHeight(c.blocks, c.width - CELL_MARGINS)));

  /** A note's lines, each with the spacing around it, and how many of them must start on the same page. */
  const noteLines = new Map<string, { heights: number[]; head: number }>();
  const linesOfNote = (id: string) => {
    let found = noteLines.get(id);
    if (found) return found;
    const heights: number[] = [];
    let head = 0;
    let above = 0;
    for (const block of input.footnotes.get(id) ?? []) {
      if (block.kind === "tbl") {
        heights.push(blockHeight(block, textWidth, above));
        head ||= 1;
        above = 0;
        continue;
      }
      const lines = linesOf(block, textWidth);
      lines.forEach((l, i) => heights.push(l.height + (i === 0 ? spaceAbove(block, above) : 0) + (i === lines.length - 1 ? block.props.after : 0)));
      head ||= block.props.widowControl ? Math.min(2, lines.length) : 1;
      above = block.props.after;
    }
    found = { heights, head: Math.max(1, head) };
    noteLines.set(id, found);
    return found;
  };

  /**
   * LibreOffice keeps a line whose notes do not all fit below it when the first lines of the note
   * that does not fit still do (two of a paragraph with widow control, one otherwise): the rest of
   * that note and the notes after it continue at the foot of the next page.
   * `bottom`: where the line ends; `pageNotes`: the notes of the page above it.
   */
  const splitNotes = (line: Line, bottom: number, pageNotes: number): Carry | null => {
    let free = bodyHeight - bottom - NOTE_SEPARATOR - pageNotes;
    let placed = 0;
    for (let n = 0; n < line.notes.length; n++) {
      const note = noteHeight(line.notes[n]!);
      if (note.height <= free) {
        free -= note.height;
        placed += note.height;
        continue;
      }
      const { heights, head } = linesOfNote(line.notes[n]!);
      let k = 0;
      let part = 0;
      while (k < heights.length && part + heights[k]! <= free) part += heights[k++]!;
      if (k < head) return null;
      const rest = line.notes.slice(n + 1).map(noteHeight);
      return {
        placed: placed + part,
        carried: note.height - part + rest.reduce((sum, r) => sum + r.height, 0),
        trail: (rest.at(-1) ?? note).trail,
      };
    }
    return null;
  };

  const newPage = (explicit: boolean) => {
    page++;
    number++;
    y = 0;
    notes = carry?.carried ?? 0;
    trail = carry?.trail ?? 0;
    continued = notes;
    carry = null;
    closed = false;
    after = 0;
    byBreak = explicit;
  };
  const empty = () => y === 0 && notes === continued;
  const notesArea = (total: number, last: number) => (total === 0 ? 0 : NOTE_SEPARATOR + total - last);
  const room = () => bodyHeight - notesArea(notes, trail);
  const record = (line: Line, at: number) => {
    for (const name of line.bookmarks) if (!result.bookmarks.has(name)) result.bookmarks.set(name, { page, number, y: at });
    for (const reason of line.guesses) guess(reason);
  };

  const placeParagraph = (para: Para) => {
    const lines = linesOf(para, textWidth);
    const { props } = para;
    if (props.pageBreakBefore && !empty()) newPage(true);
    let i = 0;
    while (i < lines.length) {
      if (closed) newPage(false);
      // Space before is dropped at the top of a page the text flowed onto.
      const before = i === 0 && !(empty() && !byBreak) ? spaceAbove(para, after) : 0;
      let used = before;
      let pageNotes = notes;
      let pageTrail = trail;
      let fit = 0;
      let split: Carry | null = null;
      let splitAt = -1;
      for (let k = i; k < lines.length; k++) {
        const line = lines[k]!;
        let withLine = pageNotes;
        let lineTrail = pageTrail;
        for (const id of line.notes) {
          const note = noteHeight(id);
          withLine += note.height;
          lineTrail = note.trail;
        }
        const bottom = y + used + line.fit;
        if (bottom > bodyHeight - notesArea(withLine, lineTrail)) {
          if (line.notes.length > 0 && bottom <= bodyHeight - notesArea(pageNotes, pageTrail)) split = splitNotes(line, bottom, pageNotes);
          if (split) {
            used += line.height;
            splitAt = k;
            fit++;
          }
          break;
        }
        used += line.height;
        pageNotes = withLine;
        pageTrail = lineTrail;
        fit++;
        if (line.pageBreakAfter) break;
      }
      const rest = lines.length - i;
      if (fit < rest && !lines[i + fit - 1]?.pageBreakAfter) {
        if (props.keepLines && i === 0 && !empty()) fit = 0;
        else if (props.widowControl && rest > 1) {
          if (rest - fit < 2) fit = rest - 2;
          if (fit < 2 && i === 0) fit = 0;
          else if (fit < 1) fit = 0;
        }
      }
      // Widow control may send the line on to the next page after all.
      if (i + fit - 1 !== splitAt) split = null;
      if (fit <= 0) {
        if (empty()) {
          // Nothing fits even on an empty page: place one line anyway and go on.
          fit = 1;
          if (lines[i]!.notes.length > 0) guess("a footnote that continues on the next page");
        } else {
          newPage(false);
          continue;
        }
      }
      let at = y + before;
      for (let k = i; k < i + fit; k++) {
        const line = lines[k]!;
        record(line, at);
        if (split && k === splitAt) {
          notes += split.placed;
          carry = split;
          closed = true;
        } else {
          for (const id of line.notes) {
            const note = noteHeight(id);
            notes += note.height;
            trail = note.trail;
          }
        }
        at += line.height;
      }
      y = at;
      i += fit;
      const last = lines[i - 1]!;
      if (i < lines.length || last.pageBreakAfter) newPage(last.pageBreakAfter);
    }
    y += props.after;
    after = props.after;
  };

  /** What the first lines of a block need below a paragraph ending with `afterAbove`, and the notes they call. */
  const firstLines = (block: Block | undefined, afterAbove: number): { height: number; notes: string[] } => {
    if (!block) return { height: 0, notes: [] };
    if (block.kind === "tbl") return { height: block.rows[0] ? rowHeight(block.rows[0].cells) : 0, notes: [] };
    const first = linesOf(block, textWidth).slice(0, block.props.widowControl ? 2 : 1);
    const last = first.at(-1);
    return {
      height: spaceAbove(block, afterAbove) + first.reduce((s, l) => s + l.height, 0) - (last ? last.height - last.fit : 0),
      notes: first.flatMap((l) => l.notes),
    };
  };

  const placeBlocks = (blocks: readonly Block[]) => {
    let chainEnd = -1;
    for (let i = 0; i < blocks.length; i++) {
      const block = blocks[i]!;
      if (block.kind === "tbl") {
        for (const row of block.rows) {
          const h = rowHeight(row.cells);
          if (h > bodyHeight) guess("a table row taller than a page");
          if (closed || (y + h > room() && !empty())) newPage(false);
          for (const cell of row.cells) for (const b of cell.blocks) if (b.kind === "p") for (const l of linesOf(b, cell.width - CELL_MARGINS)) record(l, y);
          y += h;
        }
        after = 0;
        continue;
      }
      if (block.props.keepNext && i > chainEnd) {
        let j = i;
        let need = 0;
        let above = after;
        for (; j < blocks.length && blocks[j]!.kind === "p" && (blocks[j] as Para).props.keepNext; j++) {
          const chained = blocks[j] as Para;
          need += blockHeight(chained, textWidth, above);
          above = chained.props.after;
        }
        chainEnd = j - 1;
        // The notes of the lines the chain is kept with must fit on the page too.
        const next = firstLines(blocks[j], above);
        need += next.height;
        let withNotes = notes;
        let lastTrail = trail;
        for (const id of next.notes) {
          withNotes += noteHeight(id).height;
          lastTrail = noteHeight(id).trail;
        }
        const chainRoom = bodyHeight - notesArea(withNotes, lastTrail);
        if (!empty() && y + need > chainRoom && need <= bodyHeight && !block.props.pageBreakBefore) newPage(false);
      }
      placeParagraph(block);
    }
  };

  let lastWidth = -1;
  try {
    input.sections.forEach((section, index) => {
      const { layout } = section;
      if (layout.columns > 1) guess("columns");
      if (index === 0) newPage(true);
      else if (layout.type !== "continuous") {
        newPage(true);
        const parity = layout.type === "oddPage" ? 1 : layout.type === "evenPage" ? 0 : -1;
        if (parity >= 0 && page % 2 !== parity) newPage(true);
      }
      if (layout.start !== undefined) number = layout.start;
      const first = page;
      textWidth = layout.width - layout.left - layout.right;
      // A header or footer taller than its margin pushes the text away from it.
      const top = Math.max(layout.top, layout.header + blocksHeight(layout.headerBlocks ?? [], textWidth));
      const bottom = Math.max(layout.bottom, layout.footer + blocksHeight(layout.footerBlocks ?? [], textWidth));
      bodyHeight = layout.height - top - bottom;
      if (textWidth !== lastWidth) {
        noteHeights.clear();
        noteLines.clear();
        lastWidth = textWidth;
      }
      placeBlocks(section.blocks);
      result.sectionPageCounts.push(page - first + 1);
    });
    result.pageCount = page;
  } catch (error) {
    if (!(error instanceof Stop)) throw error;
  }
  return result;
}
