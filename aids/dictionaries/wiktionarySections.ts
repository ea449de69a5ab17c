// Reading synonyms, antonyms and idioms out of a Wiktionary page's wikitext.
// Each edition marks its language section and its lists its own way.

export interface EditionMarkers {
  section: RegExp;
  /** The start of the next language's section, where this one's lists end. */
  nextSection: RegExp;
  synonyms: RegExp[];
  antonyms: RegExp[];
  idioms: RegExp[];
}

const template = (name: string) => new RegExp(`\\{\\{\\s*${name}\\s*\\}\\}`);
const heading = (title: string) => new RegExp(`^=+\\s*${title}\\s*=+[^\\n]*$`, "m");

export const EDITIONS: Readonly<Record<string, EditionMarkers>> = {
  it: {
    section: /==\s*\{\{\s*-it-\s*\}\}\s*==/,
    nextSection: /^==\s*\{\{\s*-[a-z-]+-\s*\}\}\s*==/m,
    synonyms: [template("-sin-")],
    antonyms: [template("-ant-")],
    idioms: [template("-prov-"), template("-espr-"), template("-locuz-")],
  },
  en: { section: /^==\s*English\s*==\s*$/m, nextSection: /^==[^=]/m, synonyms: [heading("Synonyms")], antonyms: [heading("Antonyms")], idioms: [heading("Idioms"), heading("Derived terms")] },
  de: {
    section: /\(\{\{\s*Sprache\s*\|\s*Deutsch\s*\}\}\)/,
    nextSection: /\(\{\{\s*Sprache\s*\|/,
    synonyms: [template("Synonyme")],
    antonyms: [template("Gegenwörter")],
    idioms: [template("Redewendungen"), template("Sprichwörter")],
  },
  es: {
    section: /==\s*\{\{\s*lengua\s*\|\s*es\s*\}\}\s*==/,
    nextSection: /==\s*\{\{\s*lengua\s*\|/, synonyms: [heading("Sinónimos")], antonyms: [heading("Antónimos")], idioms: [heading("Locuciones")] },
  fr: {
    section: /==\s*\{\{\s*langue\s*\|\s*fr\s*\}\}\s*==/,
    nextSection: /==\s*\{\{\s*langue\s*\|/,
    synonyms: [template("S\\s*\\|\\s*synonymes")],
    antonyms: [template("S\\s*\\|\\s*antonymes")],
    idioms: [template("S\\s*\\|\\s*locutions")],
  },
  ru: {
    section: /=\s*\{\{\s*-ru-\s*\}\}\s*=/,
    nextSection: /^=\s*\{\{\s*-[a-z-]+-\s*\}\}\s*=/m, synonyms: [heading("Синонимы")], antonyms: [heading("Антонимы")], idioms: [heading("Фразеологизмы[^=\\n]*")] },
};

const SECTION_KEEP = 60_000;
const LIST_FALLBACK = 1500;
const MAX_TERMS = 24;
const MAX_IDIOMS = 12;

/** The language's section, ending where the next language's begins so its lists are never taken. */
export function languageSection(text: string, markers: EditionMarkers): string {
  const found = markers.section.exec(text);
  if (!found) return text;
  const start = found.index + found[0].length;
  const rest = text.slice(start, start + SECTION_KEEP);
  const next = markers.nextSection.exec(rest);
  return text.slice(found.index, start) + (next ? rest.slice(0, next.index) : rest);
}

/** The text under each heading the pattern finds, up to the next heading or section marker. */
export function listsUnder(text: string, pattern: RegExp): string[] {
  const global = new RegExp(pattern.source, pattern.flags.includes("g") ? pattern.flags : `${pattern.flags}g`);
  const lists: string[] = [];
  for (const found of text.matchAll(global)) {
    let rest = text.slice(found.index + found[0].length);
    // The heading's own line ends first.
    const lineEnd = rest.indexOf("\n");
    rest = lineEnd < 0 ? "" : rest.slice(lineEnd + 1);
    const end = /^(=|\{\{-[^}\n]*-\}\}|\{\{[A-ZÀ-ÖØ-ÞА-Я][^{}\n]*\}\}\s*$)/m.exec(rest);
    lists.push(end ? rest.slice(0, end.index) : rest.slice(0, LIST_FALLBACK));
  }
  return lists;
}

const TERM_TEMPLATES = new Set(["l", "link", "syn", "ant", "sinónimo", "antónimo", "sinónimos", "antónimos"]);

export function termsOf(list: string): string[] {
  const raw: string[] = [];
  for (const link of list.matchAll(/\[\[([^\]|]+)(?:\|([^\]]*))?\]\]/g)) raw.push(link[2] ?? link[1]!);
  for (const call of list.matchAll(/\{\{([^{}]*)\}\}/g)) {
    const [name = "", ...params] = call[1]!.split("|");
    if (!TERM_TEMPLATES.has(name.trim())) continue;
    for (const p of params) if (!p.includes("=") && !/^[a-z]{2,3}$/.test(p.trim())) raw.push(p);
  }
  const terms: string[] = [];
  for (const r of raw) {
    const term = r.replace(/#.*$/, "").trim();
    if (term !== "" && !term.includes(":") && term.length < 60 && !terms.includes(term)) terms.push(term);
    if (terms.length >= MAX_TERMS) break;
  }
  return terms;
}

export function idiomsOf(list: string): string[] {
  const idioms: string[] = [];
  for (const raw of list.split("\n")) {
    const line = raw.trim();
    if (!/^[*#:]/.test(line)) continue;
    // Links first: their brackets are not the leading ones to strip.
    const text = line
      .replace(/\[\[(?:[^\]|]*\|)?([^\]]*)\]\]/g, "$1")
      .replace(/^[*#:\s\d[\]()]+/, "")
      .replace(/\{\{[^{}]*\}\}/g, "")
      .replace(/'{2,}/g, "")
      .trim()
      .replace(/[:;,.]$/, "")
      .trim();
    if (text.includes(" ") && text.length < 90 && !idioms.includes(text)) idioms.push(text);
    if (idioms.length >= MAX_IDIOMS) break;
  }
  return idioms;
}
