// BibTeX values arrive as TeX: accents and letters as commands, grouping braces,
// ties, "--" for a range, ``quotes'', font commands. The thesis stores plain
// text, so one forward scan turns each value into the characters it stands for.
// Commands that stand for no known text are dropped, never printed, and named
// to the caller so the import can report them. The scan is linear whatever the
// value holds: braces are matched once per value, and only the short argument
// of an accent is ever read twice.
import { DROP_ARGUMENT, JOINING, KEEP_ARGUMENT, NAMED_TEXT, QUOTING, SWITCHES, VERBATIM, texAccent, texSymbol } from "./texCommands";

const NBSP = "\u00a0";

// Characters that need a decision; every other one is copied in runs.
const SPECIAL = new Uint8Array(128);
for (const ch of "\\{}$~-`'^_") SPECIAL[ch.charCodeAt(0)] = 1;

const isLetter = (c: number) => (c >= 65 && c <= 90) || (c >= 97 && c <= 122);
const isBlank = (ch: string | undefined) => ch === " " || ch === "\t" || ch === "\n" || ch === "\r" || ch === "\f" || ch === "\v";

/** The index of the closing brace of every opening one (-1 when it never closes); escaped braces are text. */
function matchBraces(raw: string): Int32Array {
  const match = new Int32Array(raw.length).fill(-1);
  const open: number[] = [];
  for (let i = 0; i < raw.length; i++) {
    const c = raw.charCodeAt(i);
    if (c === 92) i++;
    else if (c === 123) open.push(i);
    else if (c === 125 && open.length > 0) match[open.pop()!] = i;
  }
  return match;
}

/** `base` with `mark` after its first character (and any marks it already has). */
function withMark(base: string, mark: string): string {
  const first = String.fromCodePoint(base.codePointAt(0)!);
  let end = first.length;
  while (end < base.length && /\p{M}/u.test(base[end]!)) end++;
  return base.slice(0, end) + mark + base.slice(end);
}

// A dotless i or j under an accent is the ordinary letter: "\'{\i}" is í, not ı́.
function accentBase(text: string): string {
  return text.replace(/^ı/, "i").replace(/^ȷ/, "j");
}

// Accents written on nothing that are still characters people type: "\~{}" in an address.
const SPACING_ACCENT: ReadonlyMap<string, string> = new Map([["~", "~"], ["^", "^"]]);

/** A short argument (a letter, "\i", "\o") as text; longer ones are no letter to accent. */
const ACCENT_ARGUMENT_LIMIT = 8;

export interface TexOptions {
  /**
   * Person lists keep their braces (they are cut at "and" outside braces
   * afterwards) and read a tie as a plain space between names.
   */
  names?: boolean;
  /** Collects the commands that stood for no known text. */
  unknown?: Set<string>;
}

class Scan {
  private out = "";
  private i = 0;
  private math = false;
  private openSingles = 0;
  /** What each open brace writes when it closes: "" or a closing quote. */
  private readonly closers: string[] = [];
  private braces: Int32Array | null = null;

  constructor(
    private readonly raw: string,
    private readonly names: boolean,
    private readonly unknown: Set<string> | undefined,
  ) {}

  run(): string {
    const { raw } = this;
    const n = raw.length;
    while (this.i < n) {
      let j = this.i;
      while (j < n) {
        const c = raw.charCodeAt(j);
        if (c < 128 && SPECIAL[c]) break;
        j++;
      }
      if (j > this.i) {
        this.out += raw.slice(this.i, j);
        this.i = j;
        if (j >= n) break;
      }
      this.special(raw[this.i]!);
    }
    return this.out;
  }

  private special(ch: string): void {
    const { raw } = this;
    switch (ch) {
      case "\\":
        this.command();
        return;
      case "{":
        this.closers.push("");
        if (this.names) this.out += "{";
        this.i++;
        return;
      case "}":
        if (this.closers.length > 0) this.out += this.closers.pop();
        if (this.names) this.out += "}";
        this.i++;
        return;
      case "$":
        this.math = !this.math;
        this.i++;
        return;
      case "~":
        this.out += this.names ? " " : NBSP;
        this.i++;
        return;
      case "^":
      case "_":
        // Super- and subscripts of formulas keep their text; elsewhere the sign is the character.
        if (!this.math) this.out += ch;
        this.i++;
        return;
      case "-": {
        let k = 0;
        while (raw[this.i + k] === "-") k++;
        this.i += k;
        if (this.math) this.out += "-".repeat(k);
        else this.out += "—".repeat(Math.floor(k / 3)) + ["", "-", "–"][k % 3];
        return;
      }
      case "`":
        if (raw[this.i + 1] === "`") {
          this.out += "“";
          this.i += 2;
        } else {
          this.out += "‘";
          this.openSingles++;
          this.i++;
        }
        return;
      case "'":
        if (this.math) {
          this.out += "'";
          this.i++;
        } else if (raw[this.i + 1] === "'") {
          this.out += "”";
          this.i += 2;
        } else {
          // Only the close of a `…' quote: an apostrophe the writer typed stays as typed.
          this.out += this.openSingles > 0 ? "’" : "'";
          if (this.openSingles > 0) this.openSingles--;
          this.i++;
        }
        return;
    }
  }

  private report(command: string): void {
    this.unknown?.add(command);
  }

  private skipBlanks(from: number): number {
    let p = from;
    while (isBlank(this.raw[p])) p++;
    return p;
  }

  private closingOf(open: number): number {
    this.braces ??= matchBraces(this.raw);
    return this.braces[open]!;
  }

  private command(): void {
    const { raw } = this;
    const start = this.i + 1;
    if (start >= raw.length) {
      this.i = start;
      return;
    }
    if (!isLetter(raw.charCodeAt(start))) {
      this.symbol(raw[start]!);
      return;
    }
    let end = start;
    while (end < raw.length && isLetter(raw.charCodeAt(end))) end++;
    this.word(raw.slice(start, end), end);
  }

  /** "\&", "\'", "\-", "\ " and the other one-character commands. */
  private symbol(sym: string): void {
    const after = this.i + 2;
    this.i = after;
    if (isBlank(sym) || sym === "\\") {
      this.out += " ";
      return;
    }
    if (sym === "-" || sym === "/" || sym === "@") return;
    if (sym === "{" || sym === "}") {
      // A literal brace in a name would read as grouping: there it is dropped.
      if (!this.names) this.out += sym;
      return;
    }
    const mark = texAccent(`\\${sym}`);
    if (mark !== undefined) {
      this.accent(sym, mark, after);
      return;
    }
    const text = texSymbol(`\\${sym}`, this.math);
    if (text !== undefined) this.out += text;
    else this.report(`\\${sym}`);
  }

  private word(name: string, after: number): void {
    const { raw } = this;
    const next = this.skipBlanks(after);
    const group = raw[next] === "{" ? next : -1;
    this.i = after;
    if (KEEP_ARGUMENT.has(name)) {
      // The argument's braces are read as any group, so its text stays.
      if (group >= 0) this.i = group;
      return;
    }
    if (SWITCHES.has(name)) {
      this.i = next;
      return;
    }
    if (QUOTING.has(name)) {
      if (group < 0) return;
      this.out += "“";
      this.closers.push("”");
      if (this.names) this.out += "{";
      this.i = group + 1;
      return;
    }
    if (VERBATIM.has(name) || DROP_ARGUMENT.has(name)) {
      if (group < 0) return;
      const close = this.closingOf(group);
      if (close < 0) return;
      if (VERBATIM.has(name)) this.out += cleanTexVerbatim(raw.slice(group + 1, close));
      this.i = close + 1;
      return;
    }
    const joining = JOINING.get(name);
    if (joining !== undefined) {
      this.out += joining;
      this.i = next;
      return;
    }
    const named = NAMED_TEXT.get(name);
    if (named !== undefined) {
      this.out += named;
      return;
    }
    if (name === "cyrchar" && raw[next] === "\\") {
      let end = next + 1;
      while (end < raw.length && isLetter(raw.charCodeAt(end))) end++;
      const letter = texSymbol(`\\cyrchar${raw.slice(next, end)}`, this.math);
      if (letter !== undefined) {
        this.out += letter;
        this.i = end;
        return;
      }
    }
    const mark = texAccent(`\\${name}`);
    if (mark !== undefined) {
      this.accent(name, mark, after);
      return;
    }
    const text = texSymbol(`\\${name}`, this.math);
    if (text !== undefined) {
      this.out += text;
      // A control word ends at the space after it: "Stra\ss e" is one word, "\TeX and" two.
      if (next > after && /^\p{L}$/u.test(text) && isLetter(raw.charCodeAt(next))) this.i = next;
      return;
    }
    this.report(`\\${name}`);
    if (group >= 0) this.i = group;
  }

  /** An accent on the letter after it: "\v r", "\v{r}", "\'\i", "{\'{\i}}". */
  private accent(name: string, mark: string, after: number): void {
    const { raw } = this;
    const at = this.skipBlanks(after);
    const ch = raw[at];
    if (ch === "{") {
      const close = this.closingOf(at);
      if (close < 0) {
        this.report(`\\${name}`);
        this.i = at;
        return;
      }
      if (close - at - 1 > ACCENT_ARGUMENT_LIMIT) {
        // No letter takes an accent that long: "\overline{a whole title}" keeps its text.
        this.i = at;
        return;
      }
      const base = accentBase(texToText(raw.slice(at + 1, close), { unknown: this.unknown }).trim());
      this.i = close + 1;
      if (base !== "") this.out += withMark(base, mark);
      else if (SPACING_ACCENT.has(name)) this.out += SPACING_ACCENT.get(name);
      else this.report(`\\${name}{}`);
      return;
    }
    if (ch === "\\" && isLetter(raw.charCodeAt(at + 1))) {
      let end = at + 1;
      while (end < raw.length && isLetter(raw.charCodeAt(end))) end++;
      const letter = texSymbol(raw.slice(at, end), this.math);
      if (letter !== undefined && texAccent(raw.slice(at, end)) === undefined) {
        this.out += withMark(accentBase(letter), mark);
        this.i = end;
        return;
      }
    }
    if (ch !== undefined && ch !== "}" && ch !== "\\") {
      const letter = String.fromCodePoint(raw.codePointAt(at)!);
      this.out += withMark(letter, mark);
      this.i = at + letter.length;
      return;
    }
    this.report(`\\${name}`);
    this.i = at;
  }
}

/** A TeX value as the characters it stands for, NFC-composed; braces stay only for person lists. */
export function texToText(raw: string, options: TexOptions = {}): string {
  return new Scan(raw, options.names === true, options.unknown).run().normalize("NFC");
}

// Every kind of white space but the no-break space a tie stands for.
const SPACE_RUN = /[^\S\u00a0]+/g;

/** A whole BibTeX value as plain text on one line. */
export function cleanTexValue(raw: string, unknown?: Set<string>): string {
  return texToText(raw, { unknown }).replace(/\u00ad/g, "").replace(SPACE_RUN, " ").trim();
}

/** Persons before they are cut at "and": braces kept, ties as spaces. */
export function texNames(raw: string, unknown?: Set<string>): string {
  return texToText(raw, { names: true, unknown }).replace(/\s+/g, " ").trim();
}

const ESCAPED = /\\([&%_$#~])/g;

/**
 * Addresses and identifiers keep their characters: "--" in a web address is two
 * hyphens, not a dash, and an accent command cannot occur in them.
 */
export function cleanTexVerbatim(raw: string): string {
  return raw.replace(ESCAPED, "$1").replace(/[{}]/g, "").replace(/\s+/g, " ").trim();
}
