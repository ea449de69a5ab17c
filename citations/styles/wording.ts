// The language-dependent pieces of a citation: fixed words from the document
// labels, quotation marks, the edition and the date of consultation. They follow
// the language of the rendition being produced, never the interface.
import { documentLabel, type DocumentLabelKey } from "../../core/labels";
import type { Thesis } from "../../core/thesisTypes";

export interface Wording {
  /** The full language code of the rendition, e.g. "it" or "pt-BR". */
  lang: string;
  /** Its part before "-". */
  base: string;
  label(key: DocumentLabelKey): string;
  /** The label with its first letter in upper case. */
  Label(key: DocumentLabelKey): string;
  quote(text: string): string;
  edition(edition: string): string;
  /** An ISO date as day, full month and year; anything else as typed. */
  date(value: string): string;
}

/** The language a thesis value is rendered in: the rendition's own, else the primary one. */
export function renditionLanguage(thesis: Thesis): string {
  return thesis.meta.docLang || thesis.meta.languages.primary || "it";
}

function capitalize(text: string): string {
  const first = text.codePointAt(0);
  if (first === undefined) return text;
  const head = String.fromCodePoint(first);
  return head.toLocaleUpperCase() + text.slice(head.length);
}

function quotesFor(base: string): [string, string] {
  if (base === "de") return ["„", "“"];
  if (base === "en" || base === "zh" || base === "ja" || base === "pt") return ["“", "”"];
  return ["«", "»"];
}

const ISO_DATE = /^(\d{4})-(\d{2})-(\d{2})$/;

// Building a date formatter costs far more than using one, and every consulted
// web page of every bibliography asks for one.
const dateFormats = new Map<string, Intl.DateTimeFormat>();

function dateFormat(lang: string): Intl.DateTimeFormat {
  let format = dateFormats.get(lang);
  if (!format) {
    try {
      format = new Intl.DateTimeFormat(lang, { day: "numeric", month: "long", year: "numeric", timeZone: "UTC" });
    } catch {
      format = new Intl.DateTimeFormat("it", { day: "numeric", month: "long", year: "numeric", timeZone: "UTC" });
    }
    dateFormats.set(lang, format);
  }
  return format;
}

export function consultationDate(value: string, lang: string): string {
  const match = ISO_DATE.exec(value.trim());
  if (!match) return value;
  const [year, month, day] = [Number(match[1]), Number(match[2]), Number(match[3])];
  const time = Date.UTC(year, month - 1, day);
  const date = new Date(time);
  // 2024-02-30 is no date: Date would quietly roll it over to March.
  if (date.getUTCFullYear() !== year || date.getUTCMonth() !== month - 1 || date.getUTCDate() !== day) return value;
  const parts = dateFormat(lang).formatToParts(date);
  const at = parts.findIndex((p) => p.type === "month");
  let monthName = parts[at]?.value ?? String(month);
  // Where the month is a number (3月), the sign after it is part of its name.
  const after = parts[at + 1];
  if (/^\d+$/.test(monthName) && after?.type === "literal" && after.value.trim() !== "") monthName += after.value.trim();
  return `${day} ${monthName} ${year}`;
}

// An edition already written with its word ("2nd edition", "3a ed.", "Neuausgabe"...) is printed as typed.
const NAMES_EDITION = /(?:^|[\s\d.])(?:ed|edn|edition|edizione|éd|édition|edición|edição|aufl|auflage|ausgabe|изд|издание)\.?$/i;

/** "2ª ed." for a plain number; a word or an ordinal ("Second", "13th") as given, with the label after it. */
function editionText(edition: string, ordinalMark: boolean, label: string): string {
  if (/^\d+$/.test(edition)) return `${edition}${ordinalMark ? "ª" : ""} ${label}`;
  return NAMES_EDITION.test(edition) ? edition : `${edition} ${label}`;
}

const wordings = new Map<string, Wording>();

export function wordingFor(lang: string): Wording {
  const code = lang || "it";
  const known = wordings.get(code);
  if (known) return known;
  const base = code.split("-")[0] ?? "";
  const [open, close] = quotesFor(base);
  const label = (key: DocumentLabelKey) => documentLabel(code, key);
  const wording: Wording = {
    lang: code,
    base,
    label,
    Label: (key) => capitalize(label(key)),
    quote: (text) => `${open}${text}${close}`,
    edition: (edition) => editionText(edition.trim(), code.startsWith("it"), label("edition")),
    date: (value) => consultationDate(value, code),
  };
  wordings.set(code, wording);
  return wording;
}
