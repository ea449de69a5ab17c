// Dictionary files arrive in whatever encoding their makers used, often named
// with labels the platform decoder does not know ("ISO8859-15", "microsoft-cp1251").

/** The platform decoder's label for an encoding named in a dictionary file. */
export function encodingLabel(raw: string): string {
  const label = raw.trim().toLowerCase();
  if (label === "" || label === "utf-8" || label === "utf8") return "utf-8";
  if (label.startsWith("iso8859-") || label.startsWith("iso-8859-")) return `iso-8859-${label.split("-").pop()}`;
  if (label.startsWith("microsoft-cp")) return `windows-${label.slice("microsoft-cp".length)}`;
  if (label.startsWith("cp")) return `windows-${label.slice(2)}`;
  if (label.startsWith("tis620")) return "tis-620";
  return label;
}

// The 0x80–0x9F row of windows-1252; some decoders read it as Latin-1 control
// characters, so the fallback decodes by its own table.
const CP1252_HIGH =
  "\u20AC\u0081\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u008D\u017D\u008F" +
  "\u0090\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u009D\u017E\u0178";

function decodeWindows1252(bytes: Uint8Array): string {
  let text = "";
  for (let i = 0; i < bytes.length; i += 4096) {
    const chunk = Array.from(bytes.subarray(i, i + 4096), (b) => (b >= 0x80 && b < 0xa0 ? CP1252_HIGH.charCodeAt(b - 0x80) : b));
    text += String.fromCharCode(...chunk);
  }
  return text;
}

function stripBom(text: string): string {
  return text.charCodeAt(0) === 0xfeff ? text.slice(1) : text;
}

/**
 * UTF-8 is read strictly, so a file that only claims it but was saved by an old
 * editor falls back to windows-1252, which decodes every byte; an unknown or
 * failing other encoding is read as lenient UTF-8 rather than refused.
 */
export function decodeText(bytes: Uint8Array, label = "utf-8"): string {
  const encoding = encodingLabel(label);
  if (encoding === "utf-8") {
    try {
      return stripBom(new TextDecoder("utf-8", { fatal: true, ignoreBOM: true }).decode(bytes));
    } catch {
      return stripBom(decodeWindows1252(bytes));
    }
  }
  if (encoding === "windows-1252") return stripBom(decodeWindows1252(bytes));
  try {
    return stripBom(new TextDecoder(encoding, { fatal: true, ignoreBOM: true }).decode(bytes));
  } catch {
    return stripBom(new TextDecoder("utf-8", { ignoreBOM: true }).decode(bytes));
  }
}

/** Bytes seen as one char per byte, for scanning ASCII directives before the encoding is known. */
function asLatin1(bytes: Uint8Array): string {
  let text = "";
  for (let i = 0; i < bytes.length; i += 4096) text += String.fromCharCode(...bytes.subarray(i, i + 4096));
  return text;
}

/** The encoding an affix file declares with SET in its first 8000 bytes. */
export function affEncoding(bytes: Uint8Array): string {
  for (const line of asLatin1(bytes.subarray(0, 8000)).split(/\r?\n/)) {
    const trimmed = line.replace(/^\uFEFF|^\xEF\xBB\xBF/, "");
    if (trimmed.startsWith("SET")) return trimmed.slice(3).trim().split(/\s+/)[0] ?? "";
  }
  return "utf-8";
}

/** A thesaurus file of the MyThes form names its encoding on its first line. */
export function decodeMythes(bytes: Uint8Array): string {
  const end = bytes.indexOf(0x0a);
  const first = asLatin1(bytes.subarray(0, end < 0 ? Math.min(bytes.length, 200) : end)).replace(/^\xEF\xBB\xBF/, "");
  return decodeText(bytes, first.trim() || "utf-8");
}
