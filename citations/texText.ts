// BibTeX values arrive as TeX: accents as commands, grouping braces, "--" for a
// range. The thesis stores plain text, so these become the characters they stand
// for. Each pattern is one pass without nested repetition, so a 10 MB field costs
// a few linear scans and never backtracks.
import { collapseSpace } from "./whitespace";

// The accent commands as combining marks: composing afterwards gives the accented
// form of any letter (\^o, \~a, \"e), not only the ones Italian sources use most.
const COMBINING: Record<string, string> = {
  "'": "\u0301",
  "`": "\u0300",
  '"': "\u0308",
  "~": "\u0303",
  "^": "\u0302",
};

const WHOLE_IN_BRACES = /\{\\([`'"~^])\s*(\\i(?![A-Za-z])|[A-Za-z])\}/g;
const LETTER_IN_BRACES = /\\([`'"~^])\{(\\i(?![A-Za-z])|[A-Za-z])\}/g;
const PLAIN_ACCENT = /\\([`'"~^])(\\i(?![A-Za-z])|[A-Za-z])/g;
const CEDILLA = /\\c(?:\s+|\{)([A-Za-z])/g;
// A control word swallows the space after it, as in TeX: "Stra\ss e" is one word.
const SHARP_S = /\\ss(?![A-Za-z]) ?/g;
const ESCAPED = /\\([&%_$#])/g;
// Font switches carry no meaning in plain text; left alone they would glue their name to the words.
const FONT_COMMAND = /\\(?:emph|textit|textbf|textsc|textsl|textrm|texttt|textsf|textup|textnormal|em|it|bf|sc|sl|rm|tt|sf|itshape|bfseries|scshape|upshape|normalfont)(?![A-Za-z])\s*/g;

// Braced forms go straight to the letter: rewritten to "\'\i" first, a dotless i
// followed by more letters ("{\'\i}ndice") would no longer read as a command.
function toLetter(_: string, accent: string, letter: string): string {
  const base = letter === "\\i" ? "i" : letter;
  return base + (COMBINING[accent] ?? "");
}

/**
 * Accents and dashes only: braces stay, because person lists are still cut at
 * "and" outside braces after this step.
 */
export function texCharacters(raw: string): string {
  return raw
    .replace(WHOLE_IN_BRACES, toLetter)
    .replace(LETTER_IN_BRACES, toLetter)
    .replace(PLAIN_ACCENT, toLetter)
    .replace(CEDILLA, (_, letter: string) => `${letter}\u0327`)
    .replace(SHARP_S, "ß")
    .replace(ESCAPED, "$1")
    .replace(FONT_COMMAND, "")
    .replace(/--/g, "–")
    .normalize("NFC");
}

/** A whole BibTeX value as plain text. */
export function cleanTexValue(raw: string): string {
  return collapseSpace(texCharacters(raw).replace(/[{}]/g, ""));
}

/**
 * Addresses and identifiers keep their characters: "--" in a web address is two
 * hyphens, not a dash, and an accent command cannot occur in them.
 */
export function cleanTexVerbatim(raw: string): string {
  return collapseSpace(raw.replace(ESCAPED, "$1").replace(/[{}]/g, ""));
}
