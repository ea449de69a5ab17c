// Chapters that a thesis leaves without a number: the front and back matter.
const WORDS = [
  "introduzione",
  "premessa",
  "conclusione",
  "conclusioni",
  "bibliografia",
  "sitografia",
  "appendice",
  "ringraziamenti",
  "abstract",
  "sommario",
  "indice",
];

// A whole word: "Introduzione generale" counts, "Introduzioni" does not.
const LEADING_WORD = new RegExp(`^(?:${WORDS.join("|")})(?![\\p{L}\\p{N}_])`, "iu");

export function isUnnumberedTitle(title: string): boolean {
  return LEADING_WORD.test(title.trim());
}
