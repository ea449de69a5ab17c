// What a TeX command in a bibliography value stands for. Characters come from a
// maintained LaTeX-to-Unicode table; only the commands that carry no character
// (formatting, font switches, logos, links) are named here, because no such
// table knows what plain text they leave behind.
import { latex2unicode } from "unicode2latex";

type TableValue = string | { readonly text?: string; readonly math?: string };

const TABLE = latex2unicode as unknown as Readonly<Record<string, TableValue>>;
const has = (key: string) => Object.prototype.hasOwnProperty.call(TABLE, key);

// The table writes some letters in their mathematical italic and bold forms
// (\mu as 𝜇): as plain text of a title they are the ordinary letters.
const MATH_ALPHANUMERIC = /[\u{1D400}-\u{1D7FF}]/gu;

/** The character(s) a command such as "\ss" or "\&" stands for, in text or math mode; undefined when the table has none. */
export function texSymbol(command: string, math: boolean): string | undefined {
  if (!has(command)) return undefined;
  const value = TABLE[command]!;
  const text = typeof value === "string" ? value : ((math ? value.math : value.text) ?? value.text ?? value.math);
  return text?.replace(MATH_ALPHANUMERIC, (ch) => ch.normalize("NFKC"));
}

const COMBINING_ONLY = /^\p{M}+$/u;

// Text accents of plain TeX the table leaves out: the bar under a letter and the
// tie over two ("\t{oo}" puts it after the first, where the double mark belongs).
const ACCENTS_NOT_IN_TABLE: ReadonlyMap<string, string> = new Map([
  ["\\b", "\u0331"],
  ["\\t", "\u0361"],
]);

/** The combining mark(s) of an accent command ("\v" → U+030C), or undefined for any other command. */
export function texAccent(command: string): string | undefined {
  const missing = ACCENTS_NOT_IN_TABLE.get(command);
  if (missing !== undefined) return missing;
  if (!has(command)) return undefined;
  const value = TABLE[command];
  return typeof value === "string" && COMBINING_ONLY.test(value) ? value : undefined;
}

const set = (...names: string[]) => new Set(names);

/** Commands whose argument is the text itself, shown in another font or box. */
export const KEEP_ARGUMENT = set(
  "emph", "textit", "textbf", "textsc", "textsl", "textrm", "texttt", "textsf", "textup", "textmd", "textnormal",
  "textsuperscript", "textsubscript", "mbox", "hbox", "text", "uppercase", "lowercase", "MakeUppercase", "MakeLowercase",
  "mathrm", "mathit", "mathbf", "mathsf", "mathtt", "mathcal", "mathnormal", "ensuremath", "underline",
  "mkbibemph", "mkbibitalic", "mkbibbold", "NoCaseChange", "foreignlanguage", "textenglish", "textitalian",
);

/** Font and size switches: "{\em …}" keeps its text, the switch leaves nothing. */
export const SWITCHES = set(
  "em", "it", "bf", "sc", "sl", "rm", "tt", "sf", "md", "up", "itshape", "bfseries", "scshape", "slshape", "upshape",
  "mdseries", "normalfont", "rmfamily", "sffamily", "ttfamily", "tiny", "scriptsize", "footnotesize", "small",
  "normalsize", "large", "Large", "LARGE", "huge", "Huge", "relax", "protect", "nobreak", "noindent", "unskip",
  "ignorespaces", "xspace", "nobreakdash", "break", "allowbreak", "newblock",
);

/** Quotation commands: their text between typographic quotes. */
export const QUOTING = set("enquote", "mkbibquote", "textquote");

/** Addresses: their argument is kept exactly as written. */
export const VERBATIM = set("url", "path", "nolinkurl");

/** Commands whose (first) argument is never text: sort keys and link targets. */
export const DROP_ARGUMENT = set("noopsort", "sortnoop", "SortNoop", "href", "hyperlink", "hspace", "vspace", "label");

/** Logos are written as their names; "\space" as what it prints. */
export const NAMED_TEXT: ReadonlyMap<string, string> = new Map([
  ["TeX", "TeX"],
  ["LaTeX", "LaTeX"],
  ["LaTeXe", "LaTeX2e"],
  ["BibTeX", "BibTeX"],
  ["BibLaTeX", "BibLaTeX"],
  ["biblatex", "biblatex"],
  ["XeTeX", "XeTeX"],
  ["XeLaTeX", "XeLaTeX"],
  ["LuaTeX", "LuaTeX"],
  ["LuaLaTeX", "LuaLaTeX"],
  ["pdfTeX", "pdfTeX"],
  ["pdfLaTeX", "pdfLaTeX"],
  ["ConTeXt", "ConTeXt"],
  ["AmS", "AMS"],
  ["AmSTeX", "AMS-TeX"],
  ["METAFONT", "METAFONT"],
  ["space", " "],
]);

/** Commands that join the words around them: "x\hyphen y" is one word, as TeX prints it. */
export const JOINING: ReadonlyMap<string, string> = new Map([["hyphen", "-"], ["slash", "/"]]);
