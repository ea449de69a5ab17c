// The numbers a source document writes into its headings. The thesis numbers its
// chapters and sections itself, so the written ones go.

// Roman numbers only as far as a thesis counts chapters: the full alphabet would
// also read words such as "di" or "mi" as numbers.
const ROMAN = "(?:(?=[ivx])x{0,3}(?:ix|iv|v?i{0,3}))";
const NUMBER = `(?:\\d+|${ROMAN})`;
const CHAPTER_WORD = "(?:capitolo|cap\\.|chapter)";

// "1.2.3", "1.", or "IV." — followed by white space, so "3D stampa" keeps its "3".
const SECTION_NUMBER = /^\s*(?:\d+(?:\.\d+)*\.?|(?:[IVXLCDM]+|[ivxlcdm]+)\.)\s+/;
const CHAPTER_LINE = new RegExp(`^\\s*${CHAPTER_WORD}\\s*${NUMBER}\\s*$`, "i");
const CHAPTER_PREFIX = new RegExp(`^(?:${CHAPTER_WORD}\\s*${NUMBER}(?![\\p{L}\\p{N}])\\s*[-–—:.]?|\\d+\\s*[.)])\\s*`, "iu");

/** A section heading's text without the number written before it. */
export function withoutSectionNumber(text: string): string {
  const match = SECTION_NUMBER.exec(text);
  return match && match[0].trim() !== "" ? text.slice(match[0].length) : text;
}

/** A paragraph that only announces the chapter after it ("Capitolo 2"). */
export function isChapterLine(text: string): boolean {
  return CHAPTER_LINE.test(text);
}

export function chapterTitle(headingText: string, fallback: string): string {
  const text = headingText.replace(/\s+/g, " ").trim();
  const match = CHAPTER_PREFIX.exec(text);
  const stripped = match ? text.slice(match[0].length).trim() : text;
  return stripped || fallback;
}
