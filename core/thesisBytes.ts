// Reading a thesis file's bytes into the text the JSON reader gets. The engine keeps
// a text whose characters all fit in one byte at one byte each, and every value the
// JSON reader cuts out of a two-byte text at two bytes each: one typographic
// apostrophe in a chapter would double the memory of every image held as text.
// Characters past U+00FF can only stand inside JSON strings, where their `\u`
// escapes mean the same, so the reader is given those escapes instead.

import { joinBytes } from "./bytes";

const HEX = "0123456789abcdef";
const BACKSLASH = 0x5c;
const LETTER_U = 0x75;

/** The code point and length of a well-formed UTF-8 sequence past U+00FF at `i`; null for anything else. */
function wideAt(bytes: Uint8Array, i: number): { cp: number; length: number } | null {
  const b0 = bytes[i]!;
  const cont = (k: number) => {
    const b = bytes[i + k];
    return b !== undefined && (b & 0xc0) === 0x80 ? b & 0x3f : -1;
  };
  if (b0 >= 0xc4 && b0 <= 0xdf) {
    const b1 = cont(1);
    return b1 < 0 ? null : { cp: ((b0 & 0x1f) << 6) | b1, length: 2 };
  }
  if (b0 >= 0xe0 && b0 <= 0xef) {
    const b1 = cont(1);
    const b2 = cont(2);
    if (b1 < 0 || b2 < 0) return null;
    const cp = ((b0 & 0x0f) << 12) | (b1 << 6) | b2;
    // Overlong forms and lone surrogates are left for the strict decoder to refuse.
    return cp < 0x800 || (cp >= 0xd800 && cp <= 0xdfff) ? null : { cp, length: 3 };
  }
  if (b0 >= 0xf0 && b0 <= 0xf4) {
    const b1 = cont(1);
    const b2 = cont(2);
    const b3 = cont(3);
    if (b1 < 0 || b2 < 0 || b3 < 0) return null;
    const cp = ((b0 & 0x07) << 18) | (b1 << 12) | (b2 << 6) | b3;
    return cp < 0x10000 || cp > 0x10ffff ? null : { cp, length: 4 };
  }
  return null;
}

function writeEscape(out: Uint8Array, at: number, unit: number): number {
  out[at] = BACKSLASH;
  out[at + 1] = LETTER_U;
  for (let k = 0; k < 4; k++) out[at + 2 + k] = HEX.charCodeAt((unit >> (12 - 4 * k)) & 0xf);
  return at + 6;
}

/**
 * The file's bytes with every character past U+00FF written as its JSON escape
 * (two for a character outside the basic plane) and a leading byte-order mark
 * dropped. Bytes that are no well-formed UTF-8 stay as they are, for the decoder.
 */
export function escapeWideCharacters(bytes: Uint8Array): Uint8Array {
  return escapeFrom(bytes, bytes[0] === 0xef && bytes[1] === 0xbb && bytes[2] === 0xbf ? 3 : 0);
}

function escapeFrom(bytes: Uint8Array, start: number): Uint8Array {
  // Where each wide character starts, its code point and its length, three numbers apiece.
  const wide: number[] = [];
  let extra = 0;
  // Most of a thesis file is ASCII (its images are Base64): whole words of it are
  // passed over at once, up to the first byte with its high bit set.
  const words = bytes.byteOffset % 4 === 0 ? new Uint32Array(bytes.buffer, bytes.byteOffset, bytes.length >> 2) : null;
  for (let i = start; i < bytes.length; ) {
    if (words !== null && (i & 3) === 0) {
      let w = i >> 2;
      while (w < words.length && (words[w]! & 0x80808080) === 0) w++;
      if (w << 2 !== i) {
        i = w << 2;
        continue;
      }
    }
    const found = bytes[i]! < 0xc4 ? null : wideAt(bytes, i);
    if (!found) {
      i++;
      continue;
    }
    wide.push(i, found.cp, found.length);
    extra += (found.cp > 0xffff ? 12 : 6) - found.length;
    i += found.length;
  }
  if (extra === 0) return start === 0 ? bytes : bytes.subarray(start);
  const out = new Uint8Array(bytes.length - start + extra);
  let at = 0;
  let from = start;
  for (let k = 0; k < wide.length; k += 3) {
    const i = wide[k]!;
    const cp = wide[k + 1]!;
    out.set(bytes.subarray(from, i), at);
    at += i - from;
    if (cp > 0xffff) {
      const v = cp - 0x10000;
      at = writeEscape(out, at, 0xd800 + (v >> 10));
      at = writeEscape(out, at, 0xdc00 + (v & 0x3ff));
    } else {
      at = writeEscape(out, at, cp);
    }
    from = i + wide[k + 2]!;
  }
  out.set(bytes.subarray(from), at);
  return out;
}

/** Where a UTF-8 sequence cut off by the end of `bytes` starts; `bytes.length` when none is. */
function cutSequenceAt(bytes: Uint8Array): number {
  for (let i = bytes.length - 1; i >= 0 && i >= bytes.length - 3; i--) {
    const b = bytes[i]!;
    if ((b & 0xc0) === 0x80) continue;
    const length = b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : b >= 0xc0 ? 2 : 1;
    return bytes.length - i < length ? i : bytes.length;
  }
  return bytes.length;
}

export interface ThesisTextReader {
  /** The file's next bytes, in order. */
  push(chunk: Uint8Array): void;
  /** How many bytes were pushed. */
  readonly length: number;
  /** The text: what `decode(escapeWideCharacters(bytes))` gives for the whole file. */
  end(): string;
}

/**
 * Turns a thesis file into the JSON reader's text while its bytes still arrive:
 * a long thesis takes a good part of its opening to arrive, and the page mostly
 * waits meanwhile. `decoder` must be a strict UTF-8 decoder that keeps a
 * byte-order mark; `failure` is what a file that is no UTF-8 fails with.
 */
export function createThesisTextReader(decoder: TextDecoder, failure: () => Error): ThesisTextReader {
  const texts: string[] = [];
  let carry: Uint8Array | null = null;
  let length = 0;
  let started = false;
  const decode = (bytes: Uint8Array, stream: boolean) => {
    try {
      texts.push(decoder.decode(bytes, { stream }));
    } catch {
      throw failure();
    }
  };
  return {
    push(chunk) {
      length += chunk.length;
      const bytes = carry ? joinBytes([carry, chunk]) : chunk;
      carry = null;
      // The byte-order mark is dropped only at the very start, so wait for three bytes.
      if (!started && bytes.length < 3) {
        carry = bytes.slice();
        return;
      }
      const mark = !started && bytes[0] === 0xef && bytes[1] === 0xbb && bytes[2] === 0xbf;
      const cut = cutSequenceAt(bytes);
      if (cut < bytes.length) carry = bytes.slice(cut);
      decode(escapeFrom(bytes.subarray(0, cut), mark ? 3 : 0), true);
      started = true;
    },
    get length() {
      return length;
    },
    end() {
      const rest = carry ?? new Uint8Array(0);
      carry = null;
      decode(started ? escapeFrom(rest, 0) : escapeWideCharacters(rest), false);
      return texts.join("");
    },
  };
}
