// Plain word lists: one word a line, CSV/TSV first columns, JSON lists or
// objects, or the words of a .dic without its affix file.

const extensionOf = (name: string) => (/\.([^./\\]+)$/.exec(name)?.[1] ?? "").toLowerCase();

function jsonWords(text: string): string[] {
  const value: unknown = JSON.parse(text);
  if (Array.isArray(value)) {
    return value.map((item) => (typeof item === "string" ? item : typeof item === "object" && item && "word" in item ? String((item as { word: unknown }).word) : ""));
  }
  if (typeof value === "object" && value !== null) return Object.keys(value);
  return [];
}

function lineWord(line: string, extension: string): string {
  if (extension === "tsv") return line.split("\t")[0] ?? "";
  if (extension === "csv") return (line.split(/[;,]/)[0] ?? "").trim().replace(/^"(.*)"$/, "$1");
  if (extension === "dic") return line.split("\t")[0]!.split("/")[0] ?? "";
  return line;
}

/** The distinct words of a list file, named so its extension tells the form. */
export function parseWordList(name: string, text: string): string[] {
  const extension = extensionOf(name);
  let raw: string[];
  if (extension === "json") raw = jsonWords(text);
  else {
    const lines = text.split(/\r?\n/);
    // A .dic's first line is its entry count.
    if (extension === "dic" && /^\s*\d+\s*$/.test(lines[0] ?? "")) lines.shift();
    raw = lines
      .map((l) => l.trim())
      .filter((l) => l !== "" && !l.startsWith("#") && !l.startsWith("//"))
      .map((l) => lineWord(l, extension).trim());
  }
  const words = new Set<string>();
  for (const word of raw) if (word !== "" && !/^\d+$/.test(word)) words.add(word);
  return [...words];
}

export class WordListChecker {
  private readonly words: Set<string>;
  constructor(words: readonly string[]) {
    this.words = new Set(words);
  }
  get count(): number {
    return this.words.size;
  }
  accepts(word: string): boolean {
    return this.words.has(word) || this.words.has(word.toLowerCase());
  }
  /** A word list has no roots but its own words. */
  roots(word: string): string[] {
    return this.words.has(word) ? [word] : [];
  }
}
