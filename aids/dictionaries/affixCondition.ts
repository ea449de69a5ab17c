// An affix rule's condition: a run of single-character tests, read as a small
// list rather than a regular expression because a large dictionary holds tens of
// thousands of them and most are one or two characters long.

type Test = { kind: "any" } | { kind: "char"; char: string } | { kind: "set"; chars: string; negated: boolean };

export type Condition = readonly Test[];

/** Null for "." alone, an empty or a malformed pattern: such rules apply to every stem. */
export function parseCondition(pattern: string): Condition | null {
  if (pattern === "" || pattern === ".") return null;
  const chars = Array.from(pattern);
  const tests: Test[] = [];
  for (let i = 0; i < chars.length; i++) {
    const c = chars[i]!;
    if (c === ".") tests.push({ kind: "any" });
    else if (c === "[") {
      const close = chars.indexOf("]", i + 1);
      if (close < 0) return null;
      let body = chars.slice(i + 1, close);
      const negated = body[0] === "^";
      if (negated) body = body.slice(1);
      tests.push({ kind: "set", chars: body.join(""), negated });
      i = close;
    } else if (c === "]") return null;
    else tests.push({ kind: "char", char: c });
  }
  return tests;
}

const SURROGATE = /[\uD800-\uDFFF]/;

function passes(test: Test, char: string): boolean {
  if (test.kind === "any") return true;
  if (test.kind === "char") return test.char === char;
  return test.chars.includes(char) !== test.negated;
}

/** Whether the stem ends (`atEnd`) or starts with characters meeting the condition. */
export function meetsCondition(condition: Condition | null, stem: string, atEnd: boolean): boolean {
  if (condition === null) return true;
  // Most stems are plain BMP text, which indexes by code unit like an array of characters.
  const chars: ArrayLike<string> = SURROGATE.test(stem) ? Array.from(stem) : stem;
  if (chars.length < condition.length) return false;
  const offset = atEnd ? chars.length - condition.length : 0;
  for (let i = 0; i < condition.length; i++) {
    if (!passes(condition[i]!, chars[offset + i]!)) return false;
  }
  return true;
}
