// Thesis text inside Markdown: everything the student typed is escaped so that
// no character can turn into markup — emphasis, links, raw HTML, lists or
// headings at the start of a line.
import type { StyledRun } from "../../core/derived";

// The characters Markdown itself gives a meaning inside a line, plus
// the ones the common dialects add (pipes for tables, tildes, carets, dollars).
// "#" too, so a title ending in " #" keeps it (a closing heading marker would go).
const INLINE_SPECIAL = /[\\`*_[\]<>&|~^$#]/g;

/**
 * Escapes one piece of text for the inside of a Markdown line; line breaks
 * become spaces. A closing "!" is escaped too: a link written right after it
 * would otherwise turn into an image.
 */
export function escapeMarkdown(text: string): string {
  return text
    .replace(/\s*[\r\n]+\s*/g, " ")
    .replace(INLINE_SPECIAL, (ch) => `\\${ch}`)
    .replace(/!$/, "\\!");
}

/**
 * One written line made safe at its start: leading blanks go (four of them make
 * a code block) and a heading, quote, list or rule marker is escaped.
 */
export function guardLineStart(line: string): string {
  const text = line.replace(/^[ \t]+/, "");
  if (/^\d+[.)]/.test(text)) return text.replace(/^(\d+)([.)])/, "$1\\$2");
  return /^[#>+=-]/.test(text) ? `\\${text}` : text;
}

/** Emphasis markers around the text, with its outer blanks left outside (`** x**` is no emphasis). */
export function wrapMarkdown(text: string, open: string, close: string = open): string {
  const m = /^(\s*)([\s\S]*?)(\s*)$/.exec(text)!;
  return m[2] === "" ? text : `${m[1]}${open}${m[2]}${close}${m[3]}`;
}

/** Formatted runs (citations, note texts, bibliography entries) with italic runs in single asterisks. */
export function runsMarkdown(runs: readonly StyledRun[]): string {
  let out = "";
  for (const run of runs) {
    const text = escapeMarkdown(run.t);
    out += run.i ? wrapMarkdown(text, "*") : text;
  }
  return out;
}

/** An address usable as a link or image target: the characters that would end it are percent-encoded. */
export function markdownTarget(url: string): string {
  return url.replace(/[()<>\s]/g, (ch) => `%${ch.charCodeAt(0).toString(16).toUpperCase().padStart(2, "0")}`);
}
