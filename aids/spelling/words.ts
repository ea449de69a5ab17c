// The words of a text for the dictionary check, with their offsets.

const SEGMENTED = new Set(["zh", "ja", "ko", "th", "lo", "km", "my"]);
const WORD = /[\p{L}\p{M}][\p{L}\p{M}'’-]*[\p{L}\p{M}]|[\p{L}\p{M}]/gu;

export interface Word {
  text: string;
  offset: number;
}

const primary = (lang: string) => (lang.split(/[-_]/)[0] ?? "").toLowerCase();

/** Languages written without spaces go through the platform's word segmenter. */
export function* wordsOf(text: string, lang: string): Generator<Word> {
  if (SEGMENTED.has(primary(lang)) && typeof Intl.Segmenter === "function") {
    for (const s of new Intl.Segmenter(lang, { granularity: "word" }).segment(text)) {
      if (s.isWordLike) yield { text: s.segment, offset: s.index };
    }
    return;
  }
  for (const m of text.matchAll(WORD)) yield { text: m[0], offset: m.index };
}

const ADDRESS_NEAR = /https?:|www\.|@|\.\p{L}{2,4}\//iu;

/** Words the check never judges: too short, with digits, acronyms, parts of addresses. */
export function skipped(word: Word, text: string): boolean {
  const w = word.text;
  if (w.length < 2) return true;
  const before = text.slice(Math.max(0, word.offset - 8), word.offset);
  const after = text.slice(word.offset + w.length, word.offset + w.length + 8);
  if (/\d/.test(w) || /\d$/.test(before) || /^\d/.test(after)) return true;
  if (w === w.toUpperCase() && w !== w.toLowerCase()) return true;
  return ADDRESS_NEAR.test(before + w + after);
}
