// The directives of a Hunspell affix file that the checker uses. Everything
// else (morphology, hyphenation hints, compound rules we do not follow) is
// skipped, so a dictionary made for richer engines still loads.

import { parseCondition, type Condition } from "./affixCondition";
import { FlagTable, flagModeOf } from "./flags";

export interface AffixRule {
  /** Interned flag of the rule's class. */
  flag: string;
  strip: string;
  add: string;
  condition: Condition | null;
  /** Whether the class may combine with affixes of the other side. */
  cross: boolean;
  /** Interned flags the affixed form carries on. */
  continuation: string;
}

export interface AffixData {
  flags: FlagTable;
  /** Interned flags; "" when the file does not set them. */
  needAffix: string;
  forbidden: string;
  onlyInCompound: string;
  compoundFlag: string;
  compoundBegin: string;
  compoundMiddle: string;
  compoundEnd: string;
  compoundMin: number;
  iconv: [string, string][];
  ignore: string;
  rep: [string, string][];
  tryChars: string;
  suffixes: AffixRule[];
  prefixes: AffixRule[];
}

function withoutComment(line: string): string {
  if (line.startsWith("#")) return "";
  return line.replace(/\s#.*$/, "");
}

const zero = (text: string) => (text === "0" ? "" : text);

export function parseAffixFile(text: string): AffixData {
  const flags = new FlagTable();
  const data: AffixData = {
    flags,
    needAffix: "",
    forbidden: "",
    onlyInCompound: "",
    compoundFlag: "",
    compoundBegin: "",
    compoundMiddle: "",
    compoundEnd: "",
    compoundMin: 3,
    iconv: [],
    ignore: "",
    rep: [],
    tryChars: "",
    suffixes: [],
    prefixes: [],
  };
  // Raw flag directives wait until FLAG is known, wherever it stands in the file.
  const singles: [keyof AffixData, string][] = [];
  const lines = text.split(/\r?\n/).map((l) => withoutComment(l).trim().split(/\s+/));
  const flagLine = lines.find((t) => t[0] === "FLAG");
  flags.mode = flagModeOf(flagLine?.[1]);
  const cross = new Map<string, boolean>();
  for (const tokens of lines) {
    const [key, a, b, c, d] = tokens;
    switch (key) {
      case "AF":
        if (a === undefined) break;
        if (/^\d+$/.test(a) && tokens.length === 2 && flags.aliases.length === 0 && flags.mode !== "num") break;
        if (flags.mode === "num" && tokens.length === 2 && flags.aliases.length === 0 && !a.includes(",") && Number(a) > 0 && isCountLine(lines, tokens)) break;
        flags.addAlias(a);
        break;
      case "NEEDAFFIX":
      case "PSEUDOROOT":
        if (a !== undefined) singles.push(["needAffix", a]);
        break;
      case "FORBIDDENWORD":
        if (a !== undefined) singles.push(["forbidden", a]);
        break;
      case "ONLYINCOMPOUND":
        if (a !== undefined) singles.push(["onlyInCompound", a]);
        break;
      case "COMPOUNDFLAG":
        if (a !== undefined) singles.push(["compoundFlag", a]);
        break;
      case "COMPOUNDBEGIN":
        if (a !== undefined) singles.push(["compoundBegin", a]);
        break;
      case "COMPOUNDMIDDLE":
        if (a !== undefined) singles.push(["compoundMiddle", a]);
        break;
      case "COMPOUNDEND":
        if (a !== undefined) singles.push(["compoundEnd", a]);
        break;
      case "COMPOUNDMIN": {
        const n = Number.parseInt(a ?? "", 10);
        data.compoundMin = Math.max(1, Number.isNaN(n) ? 3 : n);
        break;
      }
      case "IGNORE":
        data.ignore = a ?? "";
        break;
      case "TRY":
        data.tryChars = a ?? "";
        break;
      case "ICONV":
        if (a !== undefined && b !== undefined) data.iconv.push([a, b]);
        break;
      case "REP":
        if (a !== undefined && b !== undefined) data.rep.push([a.replaceAll("_", " "), b.replaceAll("_", " ")]);
        break;
      case "SFX":
      case "PFX": {
        if (a === undefined || b === undefined) break;
        const side = `${key} ${a}`;
        if (!cross.has(side)) {
          cross.set(side, b === "Y");
          break;
        }
        if (c === undefined) break;
        const slash = c.indexOf("/");
        const add = zero(slash < 0 ? c : c.slice(0, slash));
        const rule: AffixRule = {
          flag: flags.code(flags.names(a)[0] ?? a),
          strip: zero(b),
          add,
          condition: parseCondition(d ?? "."),
          cross: cross.get(side) ?? false,
          continuation: slash < 0 ? "" : flags.set(c.slice(slash + 1)),
        };
        (key === "SFX" ? data.suffixes : data.prefixes).push(rule);
        break;
      }
    }
  }
  for (const [field, raw] of singles) (data as unknown as Record<string, string>)[field] = flags.single(raw);
  return data;
}

/** In numeric flag mode an AF count and a one-flag alias look alike: the count is followed by that many AF lines. */
function isCountLine(lines: string[][], tokens: string[]): boolean {
  const afLines = lines.filter((t) => t[0] === "AF");
  return afLines[0] === tokens && afLines.length - 1 === Number(tokens[1]);
}
