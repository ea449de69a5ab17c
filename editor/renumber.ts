// Titles that carry their own number ("Capitolo 2 – Risultati", "Primo capitolo",
// "第二章", "2. Risultati") would lie after chapters move, so they are rewritten
// with the chapter's new number. Only the number is touched, in the form and
// letter case the writer chose; a title without a number never changes.
import { chapterNumbers } from "../core/derived";
import type { Chapter, ChapterTranslation } from "../core/thesisTypes";
import { languageBase } from "./chapterLabel";
import { CHAPTER_WORDS, readOrdinal, type ChapterWords } from "./chapterWords";
import { fromCjkNumeral, fromRoman, toCjkNumeral, toRoman } from "./numerals";

/** Writes the lower-case `word` in the letter case of `model`: all capitals, a capital first letter, or as listed. */
function inCaseOf(model: string, word: string): string {
  if (model === model.toUpperCase() && model !== model.toLowerCase()) return word.toUpperCase();
  const first = model.charAt(0);
  if (first !== first.toLowerCase()) return word.charAt(0).toUpperCase() + word.slice(1);
  return word;
}

function digitsFor(original: string, n: number): string {
  // "02" stays two digits wide.
  return String(n).padStart(original.length > 1 && original.startsWith("0") ? original.length : 0, "0");
}

interface Patterns {
  ordinalFirst: RegExp | null;
  wordFirst: RegExp;
}

const patternCache = new Map<string, Patterns>();

function patternsFor(words: ChapterWords): Patterns {
  let patterns = patternCache.get(words.chapter);
  if (!patterns) {
    const chapter = words.chapter;
    patterns = {
      ordinalFirst:
        words.ordinals.length > 0 ? new RegExp(`^(\\s*)([\\p{L}-]+(?: [\\p{L}-]+)?)(\\s+${chapter})(?!\\p{L})`, "iu") : null,
      wordFirst: new RegExp(`^(\\s*${chapter}\\s+)(\\d+(?!\\p{L})|[\\p{L}-]+)(?: ([\\p{L}-]+))?`, "iu"),
    };
    patternCache.set(chapter, patterns);
  }
  return patterns;
}

function ordinalBeforeWord(title: string, words: ChapterWords, o: number, n: number): string | null {
  const m = patternsFor(words).ordinalFirst?.exec(title);
  if (!m) return null;
  const [whole, lead, ordinal, rest] = m as unknown as [string, string, string, string];
  const next = words.ordinals[n - 1];
  if (readOrdinal(words, ordinal) !== o || !next) return null;
  return lead + inCaseOf(ordinal, next) + rest + title.slice(whole.length);
}

function wordBeforeNumber(title: string, words: ChapterWords, o: number, n: number): string | null {
  const m = patternsFor(words).wordFirst.exec(title);
  if (!m) return null;
  const lead = m[1]!;
  let token = m[2]!;
  let replacement: string | null = null;
  if (/^\d+$/.test(token)) {
    if (Number(token) === o) replacement = digitsFor(token, n);
  } else if (fromRoman(token) !== null) {
    if (fromRoman(token) === o) replacement = inCaseOf(token, toRoman(n).toLowerCase());
  } else {
    // Two-word ordinals ("décimo primeiro") are one number, never the first word alone.
    const pair = m[3] === undefined ? null : `${token} ${m[3]}`;
    if (pair !== null && readOrdinal(words, pair) !== null) token = pair;
    if (readOrdinal(words, token) === o) {
      const next = words.afterWord?.[n] ?? words.ordinals[n - 1];
      if (next) replacement = inCaseOf(token, next);
    }
  }
  if (replacement === null) return null;
  return lead + replacement + title.slice(lead.length + token.length);
}

const CJK_CHAPTER = /^(\s*第)(\d+|[一二三四五六七八九十]+)(?=章)/u;

function cjkChapter(title: string, o: number, n: number): string | null {
  const m = CJK_CHAPTER.exec(title);
  if (!m) return null;
  const [whole, lead, number] = m as unknown as [string, string, string];
  const digits = /^\d/.test(number);
  if ((digits ? Number(number) : fromCjkNumeral(number)) !== o) return null;
  const written = digits ? digitsFor(number, n) : (toCjkNumeral(n) ?? String(n));
  return lead + written + title.slice(whole.length);
}

const LEADING_NUMBER = /^(\s*)(\d+|[IVXLC]+)(?=\s*[.)\-–—:]\s|\.)/u;

function leadingNumber(title: string, o: number, n: number): string | null {
  const m = LEADING_NUMBER.exec(title);
  if (!m) return null;
  const [whole, lead, number] = m as unknown as [string, string, string];
  let written: string | null = null;
  if (/^\d/.test(number)) {
    if (Number(number) === o) written = digitsFor(number, n);
  } else if (fromRoman(number) === o) {
    written = toRoman(n);
  }
  return written === null ? null : lead + written + title.slice(whole.length);
}

/** The title rewritten for chapter number `n` instead of `o`; null when it stays as it is. */
export function renumberTitle(title: string, o: number, n: number, lang: string): string | null {
  if (o === 0 || n === 0 || o === n) return null;
  const words = CHAPTER_WORDS[languageBase(lang)];
  const next =
    (words && ordinalBeforeWord(title, words, o, n)) ??
    (words && wordBeforeNumber(title, words, o, n)) ??
    cjkChapter(title, o, n) ??
    leadingNumber(title, o, n);
  return next === null || next === title ? null : next;
}

function renumberTranslations(
  translations: Record<string, ChapterTranslation>,
  o: number,
  n: number,
): Record<string, ChapterTranslation> {
  let out: Record<string, ChapterTranslation> | null = null;
  for (const [lang, translation] of Object.entries(translations)) {
    const title = renumberTitle(translation.title, o, n, lang);
    if (title === null) continue;
    out ??= { ...translations };
    out[lang] = { ...translation, title };
  }
  return out ?? translations;
}

/**
 * Rewrites the numbered titles of the chapters whose number changed, each
 * translation by the rules of its own language. Chapters where nothing changes
 * stay the same objects, so views and the outline keep what they had.
 */
export function renumberTitles(chapters: Chapter[], oldNumbers: Readonly<Record<string, number>>, lang: string): Chapter[] {
  const numbers = chapterNumbers(chapters);
  let changed = false;
  const out = chapters.map((chapter) => {
    if (!Object.hasOwn(oldNumbers, chapter.id)) return chapter;
    const o = oldNumbers[chapter.id]!;
    const n = numbers[chapter.id]!;
    if (o === n) return chapter;
    const title = renumberTitle(chapter.title, o, n, lang);
    const translations = chapter.translations && renumberTranslations(chapter.translations, o, n);
    if (title === null && translations === chapter.translations) return chapter;
    changed = true;
    return { ...chapter, title: title ?? chapter.title, ...(translations ? { translations } : {}) };
  });
  return changed ? out : chapters;
}
