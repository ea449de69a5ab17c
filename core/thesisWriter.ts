// Writes the thesis file through the host without sending it whole: the host
// keeps the pieces of the last file it wrote, so an autosave after typing sends
// the few blocks that changed and a list of references to the rest. Images and
// attachments cross again only when they changed (or when the host lost them:
// it answers which pieces it is missing, and they are sent once more).
import type { Invoke } from "./host";
import { pieceJson, thesisFileLayout, thesisFileSegments, type ChapterSegments, type FilePiece, type FileSegment } from "./thesisFile";
import type { Thesis } from "./thesisTypes";

export interface WriteTarget {
  /** Into the host's automatic copy. */
  autosave: boolean;
  /** Into this file too (after the automatic copy). */
  path: string | null;
}

/** Literal text, one piece, or a run: its pieces (keys apart by one space) with `between` written between each two. */
export type WritePart = string | { piece: string } | { pieces: string; between: string };
export type IndexPart = string | { piece: string; length: number };

/** What one write cost the page's main thread, in milliseconds. */
export interface WriteCost {
  mainThreadMs: number;
}

// One message should never hold the page for long: big pieces go in slices.
export const STAGE_CHARS = 256 * 1024;
// Work beside typing gives the page back this often.
const SLICE_MS = 4;

/**
 * Where a slice of at most `size` characters from `at` ends: never between the two
 * halves of a character outside the basic plane, which would encode as two broken characters.
 */
function sliceEnd(text: string, at: number, size: number): number {
  const end = Math.min(text.length, at + size);
  const last = text.charCodeAt(end - 1);
  return end < text.length && last >= 0xd800 && last <= 0xdbff ? end - 1 : end;
}

// Keys of whole texts must not repeat across page loads while the host may still hold an earlier one.
const textSession = Array.from(globalThis.crypto.getRandomValues(new Uint8Array(6)), (b) => b.toString(36)).join("");
let lastText = 0;

const nextTask = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

// Compared a stretch at a time: an image's text is megabytes, and its UTF-8 whole
// would be one more large buffer while the file opens.
export const COMPARED_CHARS = 16 * 1024;

/** The UTF-8 length of `chars` when `bytes` hold exactly its UTF-8 from `at`, else null. */
function matchedLength(chars: string, bytes: Uint8Array, at: number, encoder: TextEncoder, scratch: Uint8Array): number | null {
  let length = 0;
  for (let from = 0; from < chars.length; ) {
    const to = sliceEnd(chars, from, COMPARED_CHARS);
    const written = encoder.encodeInto(chars.slice(from, to), scratch).written;
    if (at + length + written > bytes.length) return null;
    for (let k = 0; k < written; k++) if (scratch[k] !== bytes[at + length + k]) return null;
    length += written;
    from = to;
  }
  return length;
}

/** What a save sends for some segments: its parts, and the pieces they name. */
interface WriteParts {
  parts: WritePart[];
  pieces: FilePiece[];
}

// A chapter's blocks are hundreds of pieces with a comma between each two: sent
// as one run per chapter, an autosave's message is a few dozen parts, not
// thousands. Kept per chapter, since most chapters are the same object between saves.
const chapterParts = new WeakMap<ChapterSegments, WriteParts>();

function writeParts(segments: readonly FileSegment[], into: WriteParts = { parts: [], pieces: [] }): WriteParts {
  const { parts, pieces } = into;
  for (let i = 0; i < segments.length; i++) {
    const segment = segments[i]!;
    if (typeof segment === "string") {
      const last = parts.length - 1;
      if (typeof parts[last] === "string") parts[last] += segment;
      else parts.push(segment);
      continue;
    }
    pieces.push(segment);
    const keys = [segment.key];
    const between = segments[i + 1];
    if (typeof between === "string") {
      for (let next = segments[i + 2]; typeof next === "object" && segments[i + 1] === between; next = segments[i + 2]) {
        pieces.push(next);
        keys.push(next.key);
        i += 2;
      }
    }
    parts.push(keys.length === 1 ? { piece: segment.key } : { pieces: keys.join(" "), between: between as string });
  }
  return into;
}

/** The parts of a whole file; each chapter's are built once per chapter object. */
function fileParts(thesis: Thesis): WriteParts {
  const out: WriteParts = { parts: [], pieces: [] };
  for (const item of thesisFileLayout(thesis)) {
    if (!Array.isArray(item)) {
      writeParts([item as FileSegment], out);
      continue;
    }
    const chapter = item as ChapterSegments;
    let made = chapterParts.get(chapter);
    if (!made) chapterParts.set(chapter, (made = writeParts(chapter)));
    for (const part of made.parts) {
      if (typeof part === "string") writeParts([part], out);
      else out.parts.push(part);
    }
    for (const piece of made.pieces) out.pieces.push(piece);
  }
  return out;
}

export function createThesisWriter(invoke: Invoke, clock: () => number = () => performance.now()) {
  /** Pieces the host held after the last write that succeeded. */
  let held = new Set<string>();
  let tail: Promise<unknown> = Promise.resolve();

  /** Each piece the host does not hold, once: the same object may stand in two places. */
  function notHeld(pieces: readonly FilePiece[]): FilePiece[] {
    const fresh: FilePiece[] = [];
    const freshKeys = new Set<string>();
    for (const piece of pieces) {
      if (held.has(piece.key) || freshKeys.has(piece.key)) continue;
      freshKeys.add(piece.key);
      fresh.push(piece);
    }
    return fresh;
  }

  async function stage(pieces: readonly FilePiece[], cost: WriteCost, textOf: (piece: FilePiece) => string = pieceJson): Promise<void> {
    let batch: [string, string][] = [];
    let size = 0;
    const send = async () => {
      if (batch.length === 0) return;
      const start = clock();
      const sent = invoke("thesis_pieces", { pieces: batch });
      cost.mainThreadMs += clock() - start;
      batch = [];
      size = 0;
      await sent;
    };
    for (const piece of pieces) {
      const start = clock();
      const text = textOf(piece);
      cost.mainThreadMs += clock() - start;
      for (let at = 0, end = 0; at < text.length; at = end) {
        end = sliceEnd(text, at, STAGE_CHARS);
        const slice = text.slice(at, end);
        if (size > 0 && size + slice.length > STAGE_CHARS) await send();
        batch.push([piece.key, slice]);
        size += slice.length;
      }
    }
    await send();
  }

  async function writeNow(thesis: Thesis, target: WriteTarget): Promise<WriteCost> {
    const cost: WriteCost = { mainThreadMs: 0 };
    let start = clock();
    const { parts, pieces } = fileParts(thesis);
    const fresh = notHeld(pieces);
    cost.mainThreadMs += clock() - start;

    await stage(fresh, cost);
    const request = { parts, autosave: target.autosave, path: target.path };
    for (let attempt = 0; ; attempt++) {
      start = clock();
      const answered = invoke("thesis_write", request);
      cost.mainThreadMs += clock() - start;
      const { missing } = await answered;
      if (missing.length === 0) break;
      // The host lost pieces it had (its file was replaced behind it, a restart):
      // once more with those; a second refusal is a fault, not bad luck.
      held = new Set();
      if (attempt > 0) throw new Error(`thesis_write: pieces still missing after sending them (${missing.length})`);
      const byKey = new Map(pieces.map((piece) => [piece.key, piece]));
      const again = missing.map((key) => byKey.get(key));
      if (again.some((piece) => piece === undefined)) throw new Error("thesis_write: the host asked for a piece this file does not have");
      await stage(again as FilePiece[], cost);
    }
    held = new Set(pieces.map((piece) => piece.key));
    return cost;
  }

  /**
   * A file that is one opaque text (a sealed thesis, where one changed word changes
   * every byte): sent as a single piece in slices, then written the way any thesis
   * is, so it replaces the file whole or not at all.
   */
  async function writeTextNow(text: string, target: WriteTarget): Promise<WriteCost> {
    const cost: WriteCost = { mainThreadMs: 0 };
    const key = `${textSession}.t${(lastText += 1).toString(36)}`;
    await stage([{ key, value: text }], cost, (piece) => piece.value as string);
    const start = clock();
    const answered = invoke("thesis_write", { parts: [{ piece: key }], autosave: target.autosave, path: target.path });
    cost.mainThreadMs += clock() - start;
    const { missing } = await answered;
    if (missing.length > 0) throw new Error("thesis_write: the host lost a piece it had just been sent");
    held = new Set([key]);
    return cost;
  }

  /**
   * Tells the host how the file just opened splits into pieces, so the first save
   * after opening sends only what changed. Only when the thesis, written again,
   * is that very file, byte for byte: otherwise the first save sends everything,
   * as after a restart. Done in short slices beside typing.
   */
  async function adoptNow(thesis: Thesis, file: string | Uint8Array, target: WriteTarget): Promise<boolean> {
    const encoder = new TextEncoder();
    const bytes = typeof file === "string" ? encoder.encode(file) : file;
    const scratch = new Uint8Array(COMPARED_CHARS * 3);
    const parts: IndexPart[] = [];
    let at = 0;
    let sliceStart = clock();
    for (const segment of thesisFileSegments(thesis)) {
      // Read once: kept, the texts of every block would be a second copy of the chapters.
      const chars = typeof segment === "string" ? segment : pieceJson(segment, false);
      const length = matchedLength(chars, bytes, at, encoder, scratch);
      if (length === null) return false;
      at += length;
      parts.push(typeof segment === "string" ? chars : { piece: segment.key, length });
      if (clock() - sliceStart > SLICE_MS) {
        await nextTask();
        sliceStart = clock();
      }
    }
    if (at !== bytes.length) return false;
    const { indexed } = await invoke("thesis_index", { parts, autosave: target.autosave, path: target.path });
    if (indexed) {
      held = new Set(parts.flatMap((part) => (typeof part === "string" ? [] : [part.piece])));
      // The first save then builds the parts of the chapter typed in and no others,
      // and runs code the page has run before.
      notHeld(fileParts(thesis).pieces);
    }
    return indexed;
  }

  function queued<T>(job: () => Promise<T>): Promise<T> {
    const run = tail.then(job);
    tail = run.catch(() => undefined);
    return run;
  }

  return {
    /** Writes one thesis; writes run one at a time, in the order asked. */
    write: (thesis: Thesis, target: WriteTarget) => queued(() => writeNow(thesis, target)),
    /**
     * Writes a text that `make` gives once the writes asked before it are done, so
     * a slow seal never lets an older thesis land after a newer one.
     */
    writeText: (make: () => Promise<string>, target: WriteTarget) => queued(async () => writeTextNow(await make(), target)),
    /** `text` is the file `target` names, as just read; true when the host took it as its copy. */
    adopt: (thesis: Thesis, file: string | Uint8Array, target: WriteTarget) => queued(() => adoptNow(thesis, file, target)),
  };
}

export type ThesisWriter = ReturnType<typeof createThesisWriter>;
