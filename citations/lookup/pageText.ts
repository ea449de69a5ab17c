// Turning a fetched web page into text. Pages still come in legacy encodings, so
// the declared charset is honoured; an unknown or missing one means UTF-8.

/** Only the beginning of a page is read: the metadata sits in its head, and a huge page must not stall the app. */
export const MAX_PAGE_BYTES = 2 * 1024 * 1024;

// Where a page declares its encoding in its own markup, the declaration has to sit in the first bytes.
const PRESCAN_BYTES = 1024;

function charsetOf(contentType: string): string | null {
  const found = /;\s*charset\s*=\s*["']?([^"';\s]+)/i.exec(contentType);
  return found ? found[1]! : null;
}

function metaCharset(bytes: Uint8Array): string | null {
  // Latin-1 maps each byte to one character, so ASCII markup reads the same whatever the real encoding.
  const head = new TextDecoder("windows-1252").decode(bytes.subarray(0, PRESCAN_BYTES));
  const direct = /<meta\s[^>]*?charset\s*=\s*["']?([^"'\s/>;]+)/i.exec(head);
  if (!direct) return null;
  // A page cannot be read far enough to find this tag if it really were UTF-16, so the tag is wrong.
  return /^utf-16/i.test(direct[1]!) ? "utf-8" : direct[1]!;
}

function bomEncoding(bytes: Uint8Array): string | null {
  if (bytes[0] === 0xef && bytes[1] === 0xbb && bytes[2] === 0xbf) return "utf-8";
  if (bytes[0] === 0xfe && bytes[1] === 0xff) return "utf-16be";
  if (bytes[0] === 0xff && bytes[1] === 0xfe) return "utf-16le";
  return null;
}

function decoderFor(label: string | null): TextDecoder {
  if (label !== null) {
    try {
      return new TextDecoder(label.trim());
    } catch {
      // An unknown label falls through to UTF-8, the encoding of nearly every page today.
    }
  }
  return new TextDecoder("utf-8");
}

// Bytes 0x80-0x9f of windows-1252 (the decoding of every "latin1" page). Some
// engines decode that row as C1 controls, as ISO-8859-1 would; the five bytes the
// encoding leaves undefined stay controls in every engine.
const CP1252_ROW =
  "\u20ac\u0081\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160\u2039\u0152\u008d\u017d\u008f" +
  "\u0090\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u02dc\u2122\u0161\u203a\u0153\u009d\u017e\u0178";

function decode(decoder: TextDecoder, bytes: Uint8Array): string {
  const text = decoder.decode(bytes);
  if (decoder.encoding !== "windows-1252") return text;
  return text.replace(/[\u0080-\u009f]/g, (ch) => CP1252_ROW[ch.charCodeAt(0) - 0x80]!);
}

/**
 * The page's text, decoded by its byte-order mark, else the charset of its
 * Content-Type, else the charset its markup declares, else as UTF-8.
 */
export function decodePage(bytes: Uint8Array, contentType: string): string {
  const head = bytes.subarray(0, MAX_PAGE_BYTES);
  const label = bomEncoding(head) ?? charsetOf(contentType) ?? metaCharset(head);
  return decode(decoderFor(label), head);
}
