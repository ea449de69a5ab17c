// Seeded damage for the fuzz tests: files cut short, nested past any sane depth,
// holding the wrong kinds of values, prototype names, huge numbers and strings,
// broken UTF-16. The same seed always gives the same inputs, so a failing case
// found once can be replayed and cut down to a regression row.
//
// The unit suite runs a short fixed budget; a long hunt sets, for example,
//   FOLIUM_FUZZ_ITERATIONS=20000 FOLIUM_FUZZ_SEED=7 npx vitest run shell/openThesis.fuzz.test.ts citations/import.fuzz.test.ts
// and a failure names its seed and case, which FOLIUM_FUZZ_CASE replays alone;
// FOLIUM_FUZZ_ALL=1 runs on past failures and lists them all at the end.

export interface Rand {
  /** In [0, 1). */
  next(): number;
  /** An integer in [min, max]. */
  int(min: number, max: number): number;
  pick<T>(list: readonly T[]): T;
  chance(p: number): boolean;
}

/** mulberry32: tiny and fast; the quality of a statistics library is not needed to damage files. */
export function seededRand(seed: number): Rand {
  let a = seed >>> 0;
  const next = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const int = (min: number, max: number) => min + Math.floor(next() * (max - min + 1));
  return { next, int, pick: (list) => list[Math.floor(next() * list.length)]!, chance: (p) => next() < p };
}

function positiveEnv(name: string): number | null {
  const raw = process.env[name];
  if (raw === undefined || raw === "") return null;
  const n = Number(raw);
  if (!Number.isSafeInteger(n) || n < 0) throw new Error(`${name} must be a whole number, not "${raw}"`);
  return n;
}

/** Cases per fuzz test: `base` in the unit suite, FOLIUM_FUZZ_ITERATIONS for a long hunt. */
export function fuzzIterations(base: number): number {
  return positiveEnv("FOLIUM_FUZZ_ITERATIONS") ?? base;
}

/**
 * Time allowed for `iterations` cases: ample for linear work on a machine busy
 * with other builds, while a reader that turns quadratic on inputs of a few
 * hundred kilobytes needs minutes for one case and runs into it.
 */
export function fuzzTimeout(iterations: number): number {
  return Math.max(20_000, iterations * 250);
}

/** The suite's fixed seed unless FOLIUM_FUZZ_SEED asks for another stream of cases. */
export function fuzzSeed(): number {
  return positiveEnv("FOLIUM_FUZZ_SEED") ?? 20260503;
}

/**
 * Runs `check` on `iterations` cases, each with its own generator derived from
 * the seed and the case number, so a case is the same in a short and a long
 * run. A failure names its seed and case. With FOLIUM_FUZZ_ALL set, a long hunt
 * runs every case and then lists each distinct failure once, with its first cases.
 */
export function forEachCase(iterations: number, check: (r: Rand, index: number) => void): void {
  const seed = fuzzSeed();
  const only = positiveEnv("FOLIUM_FUZZ_CASE");
  const keepGoing = Boolean(process.env.FOLIUM_FUZZ_ALL);
  const failures = new Map<string, number[]>();
  for (let i = only ?? 0; i < (only === null ? iterations : only + 1); i++) {
    const r = seededRand((seed ^ Math.imul(i + 1, 0x9e3779b1)) >>> 0);
    try {
      check(r, i);
    } catch (error) {
      if (!(error instanceof Error)) throw error;
      if (!keepGoing) {
        error.message = `[FOLIUM_FUZZ_SEED=${seed} FOLIUM_FUZZ_CASE=${i}] ${error.message}`;
        throw error;
      }
      const cause = error.cause instanceof Error ? ` (${error.cause.stack?.split("\n").slice(0, 3).join(" ")})` : "";
      const key = `${error.message.split("\n")[0]!.slice(0, 200)}${cause}`;
      failures.set(key, [...(failures.get(key) ?? []), i]);
    }
  }
  if (failures.size > 0) {
    const lines = [...failures].map(([key, cases]) => `${cases.length} case(s), first ${cases.slice(0, 5).join(", ")}: ${key}`);
    throw new Error(`FOLIUM_FUZZ_SEED=${seed}, ${failures.size} distinct failure(s):\n${lines.join("\n")}`);
  }
}

// ---------------------------------------------------------------- prototype safety

const OBJECT_NAMES = Object.getOwnPropertyNames(Object.prototype).sort().join(",");
const ARRAY_NAMES = Object.getOwnPropertyNames(Array.prototype).sort().join(",");
const FUNCTION_NAMES = Object.getOwnPropertyNames(Function.prototype).sort().join(",");
const STRING_NAMES = Object.getOwnPropertyNames(String.prototype).sort().join(",");

/** The member that every prototype payload of the mutations carries. */
export const POLLUTION_MARK = "polluted";

/** Throws if any mutation's payload reached a shared prototype. */
export function assertNoPollution(): void {
  const probes: [string, unknown][] = [
    ["{}", {}],
    ["[]", []],
    ["a function", () => 0],
    ["a string", ""],
    ["Object.create(null)", Object.create(null)],
  ];
  for (const [name, probe] of probes) {
    if ((probe as Record<string, unknown>)[POLLUTION_MARK] !== undefined) throw new Error(`prototype polluted: ${name}.${POLLUTION_MARK} is set`);
  }
  const now = [Object.prototype, Array.prototype, Function.prototype, String.prototype].map((p) => Object.getOwnPropertyNames(p).sort().join(","));
  if (now.join("|") !== [OBJECT_NAMES, ARRAY_NAMES, FUNCTION_NAMES, STRING_NAMES].join("|")) throw new Error("a shared prototype gained or lost a member");
}

/**
 * Every object reachable from `value` is a plain object, array or
 * prototype-less map: none had its own prototype replaced by a "__proto__" key.
 */
export function assertPlainTree(value: unknown, where = "value"): void {
  const stack: unknown[] = [value];
  while (stack.length > 0) {
    const item = stack.pop();
    if (typeof item !== "object" || item === null) continue;
    const proto: unknown = Object.getPrototypeOf(item);
    if (proto !== Object.prototype && proto !== Array.prototype && proto !== null) {
      throw new Error(`${where} holds an object whose prototype was replaced`);
    }
    for (const key of Object.keys(item)) stack.push((item as Record<string, unknown>)[key]);
  }
}

// ---------------------------------------------------------------- text mutations

/** Characters that trip readers: structure, escapes, controls, broken and astral UTF-16. */
const HOSTILE_CHARS = ["{", "}", "[", "]", '"', "'", "\\", ",", ":", "@", "#", "=", "%", "\u0000", "\u0007", "\u001b", "\r", "\n", "\t", "\u2028", "\ufeff", "\ud800", "\udfff", "😀", "é"];

export function insertAt(text: string, at: number, piece: string): string {
  return text.slice(0, at) + piece + text.slice(at);
}

/** A place in `text`, sometimes one of its ends. */
function position(text: string, r: Rand): number {
  if (r.chance(0.05)) return r.pick([0, text.length]);
  return r.int(0, text.length);
}

function truncate(text: string, r: Rand): string {
  return text.slice(0, position(text, r));
}

function deleteRange(text: string, r: Rand): string {
  const from = position(text, r);
  return text.slice(0, from) + text.slice(Math.min(text.length, from + r.int(1, 200)));
}

/** A piece of the text copied elsewhere: duplicate entries, members and closings. */
function duplicateRange(text: string, r: Rand): string {
  const from = position(text, r);
  const piece = text.slice(from, from + r.int(1, 400));
  return insertAt(text, position(text, r), piece);
}

function sprinkle(text: string, r: Rand): string {
  let out = text;
  for (let n = r.int(1, 8); n > 0; n--) {
    const at = position(out, r);
    const char = r.pick(HOSTILE_CHARS);
    out = r.chance(0.5) ? insertAt(out, at, char) : out.slice(0, at) + char + out.slice(at + 1);
  }
  return out;
}

/**
 * A fragment repeated thousands of times in one place: a reader that rescans for
 * each repetition turns this into billions of steps and hangs the test.
 */
function repeatFragment(text: string, r: Rand, fragments: readonly string[]): string {
  const fragment = r.chance(0.7) ? r.pick(fragments) : text.slice(position(text, r)).slice(0, r.int(1, 12)) || "{";
  const copies = Math.ceil(r.pick([20_000, 100_000, 250_000]) / fragment.length);
  return insertAt(text, position(text, r), fragment.repeat(copies));
}

/** Brackets or braces nested tens of thousands deep, as text. */
export function deepText(r: Rand, open: string, close: string, middle = ""): string {
  const levels = r.pick([300, 3_000, 20_000, 50_000]);
  return open.repeat(levels) + middle + close.repeat(levels);
}

/** A string of up to a megabyte, of words or of one character over and over. */
export function enormousText(r: Rand): string {
  const size = r.pick([1 << 16, 1 << 18, 1 << 20]);
  const unit = r.pick(["parola ", "x", "à", " ", "\\u00e0"]);
  return unit.repeat(Math.ceil(size / unit.length));
}

// ---------------------------------------------------------------- JSON mutations

type Container = Record<string, unknown> | unknown[];

/** A place that holds a value: a member of an object or an item of an array. */
interface Slot {
  parent: Container;
  key: string | number;
  /** The path without list positions ("chapters[].content.content[].attrs.id"): which field of the format this is. */
  field: string;
}

export const PROTOTYPE_KEYS = ["__proto__", "constructor", "prototype"] as const;

// Tokens with no JSON.stringify form, spliced into the text after stringifying.
const HUGE_NUMBERS = ["1e308", "-1e308", "1e400", "-1e400", "-0", "5e-324", "1e-400", "123456789012345678901234567890", "9007199254740993"];

function slotsOf(root: unknown): { slots: Slot[]; objects: Record<string, unknown>[]; arrays: unknown[][] } {
  const slots: Slot[] = [];
  const objects: Record<string, unknown>[] = [];
  const arrays: unknown[][] = [];
  const stack: [unknown, string][] = [[root, ""]];
  while (stack.length > 0) {
    const [item, field] = stack.pop()!;
    if (typeof item !== "object" || item === null) continue;
    if (Array.isArray(item)) {
      arrays.push(item);
      const itemField = `${field}[]`;
      item.forEach((child, key) => {
        slots.push({ parent: item, key, field: itemField });
        stack.push([child, itemField]);
      });
    } else {
      const record = item as Record<string, unknown>;
      objects.push(record);
      for (const key of Object.keys(record)) {
        const memberField = `${field}.${key}`;
        slots.push({ parent: record, key, field: memberField });
        stack.push([record[key], memberField]);
      }
    }
  }
  return { slots, objects, arrays };
}

/** Sets a member as JSON.parse would: a "__proto__" key stays an own member. */
function setMember(parent: Container, key: string | number, value: unknown): void {
  Object.defineProperty(parent, key, { value, enumerable: true, writable: true, configurable: true });
}

function getMember(slot: Slot): unknown {
  return (slot.parent as Record<string | number, unknown>)[slot.key];
}

/** JSON text made of a parsed value with placeholders standing for what JSON.stringify cannot write. */
class Draft {
  private readonly raw = new Map<string, string>();

  /** A string value that becomes `text` verbatim in the output. */
  rawValue(text: string): string {
    const mark = `@@fuzz${this.raw.size}@@`;
    this.raw.set(mark, text);
    return mark;
  }

  write(value: unknown): string {
    let text = JSON.stringify(value);
    for (const [mark, raw] of this.raw) text = text.split(JSON.stringify(mark)).join(raw);
    return text;
  }
}

function wrongValue(r: Rand, draft: Draft, around: unknown): unknown {
  const choices: (() => unknown)[] = [
    () => null,
    () => r.pick(["", "testo", "0", "true", "null", "[]", "{}"]),
    () => r.pick([0, -1, 1.5, 2 ** 53, -(2 ** 31)]),
    () => r.pick([true, false]),
    () => ({}),
    () => [],
    () => ({ type: "text", text: "x", [r.pick(["id", "content", "attrs"])]: r.pick([null, [], {}, 1]) }),
    () => [1, "a", null, {}, []],
    // The same data in the other container kind: an array's items as an object, an object's values as a list.
    () => (Array.isArray(around) ? { ...around } : typeof around === "object" && around !== null ? Object.values(around) : [around]),
    () => draft.rawValue(r.pick(HUGE_NUMBERS)),
    () => r.pick(PROTOTYPE_KEYS),
  ];
  return r.pick(choices)();
}

/** A chain of editor-like nodes tens of thousands deep, as text. */
function deepNodes(r: Rand): string {
  // Around a hundred levels too: where a reader's own depth limit cuts.
  const levels = r.pick([99, 100, 101, 150, 2_000, 20_000]);
  const open = r.pick(['{"type":"blockquote","content":[', '{"type":"paragraph","attrs":{"id":"d"},"content":[']);
  return open.repeat(levels) + '{"type":"text","text":"fondo"}' + "]}".repeat(levels);
}

/** Lone surrogates, which JSON.stringify writes as \\ud800-style escapes, and control and direction characters. */
function oddCharacters(r: Rand, before: string): string {
  const odd = r.pick(["\ud800", "\udbff", "\udc00", "\udfff", "\udc00\ud800", "\u0000", "\u0007\u001b[31m", "\u202e", "\r\n", "\u2028", "\ufeff"]);
  const at = r.int(0, before.length);
  return before.slice(0, at) + odd + before.slice(at);
}

/**
 * A place to damage. A third of the time any place; a third of the time a place
 * of a field picked by name ("id"), a third of the time of a field picked by
 * its path ("chapters[].id"): each field the format knows is hit about as often
 * as any other, however many times it occurs in the file.
 */
function pickSlot(r: Rand, slots: readonly Slot[], accept: (value: unknown) => boolean = () => true): Slot | null {
  const fitting = slots.filter((s) => accept(getMember(s)));
  if (fitting.length === 0) return null;
  const mode = r.int(0, 2);
  if (mode === 0) return r.pick(fitting);
  const kindOf = (s: Slot) => (mode === 1 ? String(s.key) : s.field);
  const kind = r.pick([...new Set(fitting.map(kindOf))]);
  return r.pick(fitting.filter((s) => kindOf(s) === kind));
}

// Small items to fill a list hundreds of thousands long.
const WIDE_ITEMS = ['{"type":"text","text":"a"}', '{"type":"paragraph"}', '{"type":"hardBreak"}', "null", "0", '"x"', '{"family":"R"}'];

type JsonMutation = (r: Rand, draft: Draft, found: ReturnType<typeof slotsOf>) => void;

const isString = (v: unknown) => typeof v === "string";
// Fields whose values other code uses as keys.
const KEY_LIKE = /^(id|\w+Id|target|type|primary|citationStyle|lang|docLang)$/;

const JSON_MUTATIONS: JsonMutation[] = [
  // a known field of the wrong kind
  (r, draft, { slots }) => {
    const slot = pickSlot(r, slots)!;
    setMember(slot.parent, slot.key, wrongValue(r, draft, getMember(slot)));
  },
  // huge and odd numbers, including ones no double can hold
  (r, draft, { slots }) => {
    const slot = (r.chance(0.7) && pickSlot(r, slots, (v) => typeof v === "number")) || pickSlot(r, slots)!;
    setMember(slot.parent, slot.key, draft.rawValue(r.pick(HUGE_NUMBERS)));
  },
  // nesting far deeper than any file the app writes
  (r, draft, { slots }) => {
    const slot = pickSlot(r, slots)!;
    const text = r.pick([() => deepText(r, "[", "]"), () => deepText(r, '{"a":', "}", "0"), () => deepNodes(r)])();
    setMember(slot.parent, slot.key, draft.rawValue(text));
  },
  // lists hundreds of thousands long
  (r, draft, { slots }) => {
    const slot = (r.chance(0.7) && pickSlot(r, slots, Array.isArray)) || pickSlot(r, slots)!;
    const before = getMember(slot);
    const own = Array.isArray(before) && before.length > 0 ? JSON.stringify(r.pick(before)) : undefined;
    const item = own !== undefined && own.length <= 40 ? own : r.pick(WIDE_ITEMS);
    // Past about 120,000 items, a list spread into one call overflows the stack; fewer cost less to run.
    const count = r.chance(0.2) ? 150_000 : 2_000;
    setMember(slot.parent, slot.key, draft.rawValue(`[${`${item},`.repeat(count - 1)}${item}]`));
  },
  // prototype names as keys
  (r, _draft, { objects }) => {
    const target = r.pick(objects);
    const payload = r.pick<unknown>([{ [POLLUTION_MARK]: "yes" }, { prototype: { [POLLUTION_MARK]: "yes" } }, [], "x", null, 1]);
    setMember(target, r.pick(PROTOTYPE_KEYS), payload);
  },
  // prototype names as values, mostly where ids, types and languages are read: they become keys of lookups
  (r, _draft, { slots }) => {
    const keyLike = slots.filter((s) => KEY_LIKE.test(String(s.key)));
    const slot = pickSlot(r, r.chance(0.7) ? keyLike : slots, isString);
    if (slot) setMember(slot.parent, slot.key, r.pick([...PROTOTYPE_KEYS, "toString", "hasOwnProperty", "valueOf"]));
  },
  // enormous strings
  (r, _draft, { slots }) => {
    const slot = (r.chance(0.7) && pickSlot(r, slots, isString)) || pickSlot(r, slots)!;
    const before = getMember(slot);
    setMember(slot.parent, slot.key, (typeof before === "string" ? before : "") + enormousText(r));
  },
  // broken UTF-16 and control characters
  (r, _draft, { slots }) => {
    const slot = pickSlot(r, slots, isString);
    if (slot) setMember(slot.parent, slot.key, oddCharacters(r, getMember(slot) as string));
  },
  // duplicate ids, by copying an id or a whole list item
  (r, _draft, { slots, arrays }) => {
    const ids = slots.filter((s) => s.key === "id" && isString(getMember(s)));
    if (ids.length >= 2 && r.chance(0.6)) {
      const slot = r.pick(ids);
      setMember(slot.parent, slot.key, getMember(r.pick(ids)));
      return;
    }
    const lists = arrays.filter((a) => a.length > 0);
    if (lists.length === 0) return;
    const list = r.pick(lists);
    // Copied through JSON so that "__proto__" members stay members.
    list.splice(r.int(0, list.length), 0, JSON.parse(JSON.stringify(r.pick(list)) ?? "null"));
  },
  // members that must be there, taken away
  (r, _draft, { slots }) => {
    const slot = pickSlot(r, slots)!;
    if (Array.isArray(slot.parent)) slot.parent.splice(slot.key as number, 1);
    else delete slot.parent[slot.key as string];
  },
];

/**
 * `count` structural mutations of a JSON text (which must parse), written back
 * as JSON text. Each mutation works on the value as the previous ones left it.
 */
export function mutateJson(text: string, r: Rand, count: number): string {
  const value: unknown = JSON.parse(text);
  const draft = new Draft();
  for (let i = 0; i < count; i++) {
    const found = slotsOf(value);
    if (found.slots.length === 0) break;
    r.pick(JSON_MUTATIONS)(r, draft, found);
  }
  return draft.write(value);
}

/** Damage to the text itself, after which it may no longer be JSON at all. */
export function mutateText(text: string, r: Rand, fragments: readonly string[]): string {
  const mutation = r.pick<(t: string) => string>([
    (t) => truncate(t, r),
    (t) => deleteRange(t, r),
    (t) => duplicateRange(t, r),
    (t) => sprinkle(t, r),
    (t) => repeatFragment(t, r, fragments),
    // Nesting that is never closed.
    (t) => insertAt(t, position(t, r), deepText(r, r.pick(["[", "{", '{"a":[']), "")),
  ]);
  return mutation(text);
}
