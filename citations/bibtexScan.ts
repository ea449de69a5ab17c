// The syntax of a .bib file, apart from what the fields mean. Files come from
// anywhere (a reference manager, a web page, a damaged disk), so every step is a
// forward scan: the whole file is read in time proportional to its length
// whatever it holds, and a broken entry costs only that entry.

export interface RawEntry {
  /** Lower case, as after the at sign. */
  type: string;
  key: string;
  /** Lower-case field name → the value as written, macros expanded, not yet cleaned. */
  fields: Map<string, string>;
  line: number;
}

export interface BrokenEntry {
  type: string;
  key: string;
  line: number;
  reason: "unterminated" | "syntax" | "oversized";
}

export interface ScanResult {
  entries: RawEntry[];
  broken: BrokenEntry[];
}

const OPEN = 123; // {
const CLOSE = 125; // }

function isLetter(c: number): boolean {
  return (c >= 65 && c <= 90) || (c >= 97 && c <= 122);
}

// BibTeX's own rule for field and macro names: any visible character but these,
// so "pub-ab:adr", "j.phys+x" and "a/b" name macros as real files write them.
const NOT_IN_NAMES = new Set([...`"#%'(),={}`].map((ch) => ch.charCodeAt(0)));

function isNameChar(c: number): boolean {
  return c > 32 && c !== 127 && !NOT_IN_NAMES.has(c) && !(c >= 0x80 && c <= 0xa0);
}

function isSpace(c: number): boolean {
  return c === 32 || c === 9 || c === 10 || c === 13 || c === 12 || c === 11;
}

interface Opening {
  at: number;
  type: string;
  brace: number;
}

/** Every "@word {" in the file, including ones that later turn out to sit inside another entry. */
function findOpenings(text: string): Opening[] {
  const found: Opening[] = [];
  for (let at = text.indexOf("@"); at >= 0; at = text.indexOf("@", at + 1)) {
    let p = at + 1;
    while (p < text.length && isLetter(text.charCodeAt(p))) p++;
    if (p === at + 1) continue;
    const wordEnd = p;
    while (p < text.length && isSpace(text.charCodeAt(p))) p++;
    if (text.charCodeAt(p) === OPEN) found.push({ at, type: text.slice(at + 1, wordEnd).toLowerCase(), brace: p });
  }
  return found;
}

/**
 * The matching closing brace of each opening, or -1, in one pass over the file.
 * Searching afresh from each opening would be quadratic on a file of unclosed
 * "@a{" entries. Only the depth at each opening is kept: the entry closes when
 * the running depth comes back to it.
 */
function matchClosings(text: string, openings: readonly Opening[]): Int32Array {
  const closing = new Int32Array(openings.length).fill(-1);
  const waiting: number[] = [];
  const waitingDepth: number[] = [];
  let next = 0;
  let depth = 0;
  for (let p = 0; p < text.length; p++) {
    const c = text.charCodeAt(p);
    if (c === OPEN) {
      if (next < openings.length && openings[next]!.brace === p) {
        waiting.push(next++);
        waitingDepth.push(depth);
      }
      depth++;
    } else if (c === CLOSE && depth > 0) {
      depth--;
      if (waitingDepth.length > 0 && waitingDepth[waitingDepth.length - 1] === depth) {
        waitingDepth.pop();
        closing[waiting.pop()!] = p;
      }
    }
  }
  return closing;
}

class SyntaxFault extends Error {
  constructor(readonly reason: "syntax" | "oversized" = "syntax") {
    super(reason);
  }
}

/**
 * Characters that macro expansion may still produce. Each macro can be defined as
 * the previous one twice over, so forty lines of @string would otherwise ask for
 * a terabyte; literal text needs no budget, as it is bounded by the file itself.
 */
interface Budget {
  left: number;
}

/** Reads "name = value, …" between `pos` and `end` (the entry's closing brace). */
class FieldReader {
  constructor(
    private readonly text: string,
    public pos: number,
    private readonly end: number,
    private readonly macros: ReadonlyMap<string, string>,
    private readonly budget: Budget,
  ) {}

  private skip(alsoCommas: boolean): void {
    while (this.pos < this.end) {
      const c = this.text.charCodeAt(this.pos);
      if (!isSpace(c) && !(alsoCommas && c === 44)) return;
      this.pos++;
    }
  }

  /** The next field, or null at the end of the entry. */
  next(): [string, string] | null {
    this.skip(true);
    if (this.pos >= this.end) return null;
    const start = this.pos;
    while (this.pos < this.end && isNameChar(this.text.charCodeAt(this.pos))) this.pos++;
    if (this.pos === start) throw new SyntaxFault();
    const name = this.text.slice(start, this.pos).toLowerCase();
    this.skip(false);
    if (this.text[this.pos] !== "=") throw new SyntaxFault();
    this.pos++;
    const value = this.value();
    this.skip(false);
    if (this.pos < this.end && this.text[this.pos] !== ",") throw new SyntaxFault();
    return [name, value];
  }

  /** Pieces joined by "#": groups, quoted strings, numbers and macro names. */
  private value(): string {
    let value = "";
    for (;;) {
      this.skip(false);
      value += this.part();
      this.skip(false);
      if (this.text[this.pos] !== "#") return value;
      this.pos++;
    }
  }

  private part(): string {
    const c = this.text[this.pos];
    if (c === "{") {
      const close = this.groupEnd(this.pos);
      const inner = this.text.slice(this.pos + 1, close);
      this.pos = close + 1;
      return inner;
    }
    if (c === '"') {
      const close = this.quoteEnd(this.pos + 1);
      const inner = this.text.slice(this.pos + 1, close);
      this.pos = close + 1;
      return inner;
    }
    const start = this.pos;
    while (this.pos < this.end) {
      const ch = this.text[this.pos];
      if (ch === "," || ch === "\n" || ch === "\r" || ch === "}" || ch === "#") break;
      this.pos++;
    }
    const word = this.text.slice(start, this.pos).trim();
    const expansion = this.macros.get(word.toLowerCase());
    if (expansion === undefined) return word;
    // A refused expansion costs nothing, so later ordinary entries still expand.
    if (expansion.length > this.budget.left) throw new SyntaxFault("oversized");
    this.budget.left -= expansion.length;
    return expansion;
  }

  private groupEnd(open: number): number {
    let depth = 0;
    for (let p = open; p < this.end; p++) {
      const c = this.text.charCodeAt(p);
      if (c === OPEN) depth++;
      else if (c === CLOSE && --depth === 0) return p;
    }
    throw new SyntaxFault();
  }

  /**
   * A double quote inside braces or after a backslash belongs to the value:
   * "M{\"u}ller" and "M\"uller" are one name, not a name cut after the M.
   */
  private quoteEnd(from: number): number {
    let depth = 0;
    for (let p = from; p < this.end; p++) {
      const c = this.text[p];
      if (c === "\\") p++;
      else if (c === "{") depth++;
      else if (c === "}") depth = Math.max(0, depth - 1);
      else if (c === '"' && depth === 0) return p;
    }
    throw new SyntaxFault();
  }
}

const SKIPPED_TYPES = new Set(["comment", "preamble"]);

export function scanBibtex(text: string): ScanResult {
  const openings = findOpenings(text);
  const closing = matchClosings(text, openings);
  const macros = new Map<string, string>();
  // Generous for real files, where journal abbreviations are expanded in every entry.
  const budget: Budget = { left: 2 * text.length + 1_000_000 };
  const entries: RawEntry[] = [];
  const broken: BrokenEntry[] = [];
  let resume = 0;
  let line = 1;
  let counted = 0;
  for (let i = 0; i < openings.length; i++) {
    const { at, type, brace } = openings[i]!;
    if (at < resume) continue;
    // Counted by hand: indexOf would search past `at` and, on a file without line breaks, rescan it for each entry.
    for (; counted < at; counted++) if (text.charCodeAt(counted) === 10) line++;
    const end = closing[i]!;
    if (end < 0) {
      const key = text.slice(brace + 1, Math.min(text.length, brace + 200)).split(/[,\n]/, 1)[0]!.trim();
      broken.push({ type, key: type === "string" ? "" : key, line, reason: "unterminated" });
      // Entries written after the broken one are still read.
      resume = brace + 1;
      continue;
    }
    resume = end + 1;
    if (SKIPPED_TYPES.has(type)) continue;
    if (type === "string") {
      const reader = new FieldReader(text, brace + 1, end, macros, budget);
      try {
        for (let field = reader.next(); field; field = reader.next()) macros.set(field[0], field[1]);
      } catch (fault) {
        if (!(fault instanceof SyntaxFault)) throw fault;
        broken.push({ type, key: "", line, reason: fault.reason });
      }
      continue;
    }
    let keyEnd = brace + 1;
    while (keyEnd < end && text.charCodeAt(keyEnd) !== 44) keyEnd++;
    const key = text.slice(brace + 1, keyEnd).trim();
    const fields = new Map<string, string>();
    const reader = new FieldReader(text, keyEnd + 1, end, macros, budget);
    try {
      for (let field = reader.next(); field; field = reader.next()) {
        // The first of two same-named fields wins, as in BibTeX itself.
        if (!fields.has(field[0])) fields.set(field[0], field[1]);
      }
    } catch (fault) {
      if (!(fault instanceof SyntaxFault)) throw fault;
      broken.push({ type, key, line, reason: fault.reason });
      continue;
    }
    entries.push({ type, key, fields, line });
  }
  return { entries, broken };
}
