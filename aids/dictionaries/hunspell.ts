// The Hunspell-compatible checker: a word is known when a dictionary root with
// the right flags yields it through at most two suffixes, or a prefix with a
// suffix, or when it splits into parts the compound flags allow.

import { meetsCondition } from "./affixCondition";
import { parseAffixFile, type AffixData, type AffixRule } from "./affixFile";
import { addHomonym, dicEntries, parseDicFile, type WordMap } from "./dicFile";

/** Longer words are refused without a search: an affix scan over thousands of letters stalls the page. */
export const MAX_WORD_LENGTH = 100;

/** Where a part of a compound stands, which decides the flag it needs. */
type Place = "begin" | "middle" | "end";

/** Judges one analysis: the root, the homonym's flags and the affixes stripped (outermost first). */
type Visit = (root: string, homonym: string, affixes: readonly AffixRule[]) => boolean;

function index(rules: readonly AffixRule[], key: (rule: AffixRule) => string): Map<string, AffixRule[]> {
  const map = new Map<string, AffixRule[]>();
  for (const rule of rules) {
    const k = key(rule);
    const list = map.get(k);
    if (list) list.push(rule);
    else map.set(k, [rule]);
  }
  return map;
}

const upperFirst = (word: string) => {
  const first = String.fromCodePoint(word.codePointAt(0) ?? 0);
  return word === "" ? word : first.toUpperCase() + word.slice(first.length);
};

export class HunspellChecker {
  readonly words: WordMap;
  count: number;
  readonly affix: AffixData;
  private readonly suffixesByAdd: Map<string, AffixRule[]>;
  private readonly prefixesByAdd: Map<string, AffixRule[]>;
  /** Suffix rules by each flag of their continuation: the inner suffix of a two-suffix form. */
  private readonly suffixesByContinuation = new Map<string, AffixRule[]>();
  private readonly longestSuffix: number;
  private readonly longestPrefix: number;
  private readonly iconv: [string, string][];
  private readonly ignore: RegExp | null;

  constructor(affText: string, dicText: string) {
    this.affix = parseAffixFile(affText);
    // Longer input patterns first, so "ae" wins over "a".
    this.iconv = [...this.affix.iconv].sort((a, b) => b[0].length - a[0].length);
    const ignored = Array.from(this.affix.ignore).map((c) => c.replace(/[\\\]^-]/g, "\\$&"));
    this.ignore = ignored.length > 0 ? new RegExp(`[${ignored.join("")}]`, "gu") : null;
    this.suffixesByAdd = index(this.affix.suffixes, (r) => r.add);
    this.prefixesByAdd = index(this.affix.prefixes, (r) => r.add);
    for (const rule of this.affix.suffixes) {
      for (const flag of new Set(rule.continuation)) {
        const list = this.suffixesByContinuation.get(flag);
        if (list) list.push(rule);
        else this.suffixesByContinuation.set(flag, [rule]);
      }
    }
    this.longestSuffix = Math.max(0, ...this.affix.suffixes.map((r) => r.add.length));
    this.longestPrefix = Math.max(0, ...this.affix.prefixes.map((r) => r.add.length));
    const parsed = parseDicFile(dicText, this.affix.flags, (w) => this.clean(w));
    this.words = parsed.words;
    this.count = parsed.count;
  }

  /** The word as the dictionary spells its entries: input conversions applied, ignored characters gone. */
  clean(word: string): string {
    let out = word;
    if (this.iconv.length > 0) {
      let converted = "";
      outer: for (let i = 0; i < out.length; ) {
        for (const [from, to] of this.iconv) {
          if (from !== "" && out.startsWith(from, i)) {
            converted += to;
            i += from.length;
            continue outer;
          }
        }
        converted += out[i++];
      }
      out = converted;
    }
    return this.ignore ? out.replace(this.ignore, "") : out;
  }

  private homonyms(word: string): readonly string[] {
    const found = this.words.get(word);
    return found === undefined ? [] : typeof found === "string" ? [found] : found;
  }

  private has(flags: string, flag: string): boolean {
    return flag !== "" && flags.includes(flag);
  }

  /** Tries every way the word could come from a root; stops at the first analysis `visit` accepts. */
  private analyse(word: string, visit: Visit): boolean {
    for (const h of this.homonyms(word)) if (visit(word, h, [])) return true;
    if (this.stripSuffixes(word, visit, null, true)) return true;
    return this.stripPrefixes(word, visit);
  }

  private stripSuffix(word: string, rule: AffixRule): string | null {
    if (!word.endsWith(rule.add) || word.length <= rule.add.length) return null;
    const stem = word.slice(0, word.length - rule.add.length) + rule.strip;
    return stem !== "" && meetsCondition(rule.condition, stem, true) ? stem : null;
  }

  /**
   * Suffix analyses of `word`. Under a prefix (`prefix` set) only cross-product
   * rules count, the root needs both flags and there is no second suffix.
   */
  private stripSuffixes(word: string, visit: Visit, prefix: AffixRule | null, second: boolean): boolean {
    const max = Math.min(this.longestSuffix, word.length - 1);
    for (let length = 0; length <= max; length++) {
      const rules = this.suffixesByAdd.get(word.slice(word.length - length));
      if (!rules) continue;
      for (const rule of rules) {
        if (prefix && !rule.cross) continue;
        const stem = this.stripSuffix(word, rule);
        if (stem === null) continue;
        const affixes = prefix ? [rule, prefix] : [rule];
        for (const h of this.homonyms(stem)) {
          if (this.has(h, rule.flag) && (!prefix || this.has(h, prefix.flag)) && visit(stem, h, affixes)) return true;
        }
        if (!second) continue;
        for (const inner of this.suffixesByContinuation.get(rule.flag) ?? []) {
          const root = this.stripSuffix(stem, inner);
          if (root === null) continue;
          for (const h of this.homonyms(root)) if (this.has(h, inner.flag) && visit(root, h, [rule, inner])) return true;
        }
      }
    }
    return false;
  }

  private stripPrefixes(word: string, visit: Visit): boolean {
    const max = Math.min(this.longestPrefix, word.length - 1);
    for (let length = 0; length <= max; length++) {
      const rules = this.prefixesByAdd.get(word.slice(0, length));
      if (!rules) continue;
      for (const rule of rules) {
        const stem = rule.strip + word.slice(length);
        if (stem === "" || !meetsCondition(rule.condition, stem, false)) continue;
        for (const h of this.homonyms(stem)) if (this.has(h, rule.flag) && visit(stem, h, [rule])) return true;
        if (rule.cross && this.stripSuffixes(stem, visit, rule, false)) return true;
        // A suffix that carries the prefix's flag on: root + suffix takes the prefix.
        for (const suffix of this.suffixesByContinuation.get(rule.flag) ?? []) {
          const root = this.stripSuffix(stem, suffix);
          if (root === null) continue;
          for (const h of this.homonyms(root)) if (this.has(h, suffix.flag) && visit(root, h, [rule, suffix])) return true;
        }
      }
    }
    return false;
  }

  private readonly standalone: Visit = (_root, h, affixes) => {
    const a = this.affix;
    if (this.has(h, a.forbidden) || this.has(h, a.onlyInCompound)) return false;
    if (affixes.length === 0) return !this.has(h, a.needAffix);
    // An affix marked NEEDAFFIX or ONLYINCOMPOUND is a building block, never a word's last layer.
    if (affixes.some((r) => this.has(r.continuation, a.onlyInCompound))) return false;
    return !affixes.every((r) => this.has(r.continuation, a.needAffix));
  };

  private partVisit(place: Place): Visit {
    const a = this.affix;
    const wanted = [a.compoundFlag, place === "begin" ? a.compoundBegin : place === "middle" ? a.compoundMiddle : a.compoundEnd];
    return (_root, h, affixes) => {
      if (this.has(h, a.forbidden)) return false;
      if (affixes.length === 0 && this.has(h, a.needAffix)) return false;
      const carriers = [h, ...affixes.map((r) => r.continuation)];
      return wanted.some((flag) => carriers.some((set) => this.has(set, flag)));
    };
  }

  /** Whether every homonym of the word is forbidden: such a word is refused whatever else could yield it. */
  private forbidden(word: string): boolean {
    const list = this.homonyms(word);
    return list.length > 0 && this.affix.forbidden !== "" && list.every((h) => this.has(h, this.affix.forbidden));
  }

  private knownPart(part: string, place: Place): boolean {
    const visit = this.partVisit(place);
    if (this.analyse(part, visit)) return true;
    const capital = upperFirst(part);
    return capital !== part && this.analyse(capital, visit);
  }

  /** A word of two or three parts, each carrying the compound flag for its place. */
  private compound(word: string, depth: number): boolean {
    const a = this.affix;
    if (a.compoundFlag === "" && a.compoundBegin === "") return false;
    const m = Math.max(3, a.compoundMin);
    if (word.length < 2 * m) return false;
    const leftPlace: Place = depth === 0 ? "begin" : "middle";
    for (let split = m; split <= word.length - m; split++) {
      const left = word.slice(0, split);
      const right = word.slice(split);
      const leftKnown =
        this.knownPart(left, leftPlace) ||
        (left.length > m && left.endsWith("s") && this.knownPart(left.slice(0, -1), leftPlace));
      if (!leftKnown) continue;
      if (this.knownPart(right, "end")) return true;
      // The right part is tried as written: each of its own parts is also tried capitalised.
      if (depth === 0 && this.compound(right, 1)) return true;
    }
    return false;
  }

  /** "forbidden" when the word is listed only as forbidden, else whether it is known. */
  private judge(word: string): boolean | "forbidden" {
    if (this.forbidden(word)) return "forbidden";
    return this.analyse(word, this.standalone) || this.compound(word, 0);
  }

  accepts(word: string): boolean {
    if (word.length > MAX_WORD_LENGTH) return false;
    const clean = this.clean(word);
    if (clean === "") return false;
    const asWritten = this.judge(clean);
    if (asWritten !== false) return asWritten === true;
    const lower = clean.toLowerCase();
    if (lower === clean) return false;
    if (this.judge(lower) === true) return true;
    const capital = upperFirst(lower);
    return capital !== clean && this.judge(capital) === true;
  }

  /** The dictionary roots the word comes from (a thesaurus is keyed by roots, not by inflected forms). */
  roots(word: string): string[] {
    if (word.length > MAX_WORD_LENGTH) return [];
    const found: string[] = [];
    this.analyse(this.clean(word), (root, h, affixes) => {
      if (!found.includes(root) && this.standalone(root, h, affixes)) found.push(root);
      return false;
    });
    return found;
  }
}

export function buildHunspell(aff: string, dic: string): HunspellChecker {
  return new HunspellChecker(aff, dic);
}

/** Entries read between two pauses: a few milliseconds of work each. */
export const ENTRIES_PER_SLICE = 5000;

/**
 * Builds the checker in slices, pausing between them, so reading a large
 * dictionary never holds the page for long at a time.
 */
export async function buildHunspellInSlices(aff: string, dic: string, pause: () => Promise<void>, perSlice = ENTRIES_PER_SLICE): Promise<HunspellChecker> {
  const checker = new HunspellChecker(aff, "");
  let n = 0;
  for (const entry of dicEntries(dic)) {
    addHomonym(checker.words, checker.clean(entry.word), checker.affix.flags.set(entry.flags));
    if (++n % perSlice === 0) await pause();
  }
  checker.count = n;
  return checker;
}
