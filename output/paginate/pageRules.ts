// Reads the paged-media part of a style sheet: @page rules with their margin
// boxes, and the rules whose properties a browser does not lay out on screen
// (named pages, running strings, footnote floats, generated page references).
// The rest of the sheet is left to the browser.

export const MARGIN_BOXES = ["top-left", "top-center", "top-right", "bottom-left", "bottom-center", "bottom-right"] as const;
export type MarginBoxName = (typeof MARGIN_BOXES)[number];

/** One piece of a `content` value. */
export type ContentPart =
  | { kind: "text"; text: string }
  | { kind: "counter"; name: "page" | "pages" }
  | { kind: "string"; name: string }
  | { kind: "target-counter"; attr: string };

export interface PageRule {
  /** The page name, or "" for every page. */
  name: string;
  pseudo: "" | "left" | "right" | "first";
  declarations: Record<string, string>;
  boxes: Partial<Record<MarginBoxName, Record<string, string>>>;
}

export interface StyleRule {
  selector: string;
  declarations: Record<string, string>;
}

export interface PagedSheet {
  pages: PageRule[];
  rules: StyleRule[];
  /** The sheet without its @page rules, for the browser. */
  screenCss: string;
}

function stripComments(css: string): string {
  return css.replace(/\/\*[\s\S]*?\*\//g, "");
}

/** Splits "a: b; c: d" at the semicolons that are outside strings and brackets. */
export function parseDeclarations(body: string): Record<string, string> {
  const out: Record<string, string> = Object.create(null) as Record<string, string>;
  let depth = 0;
  let quote = "";
  let start = 0;
  const take = (end: number) => {
    const text = body.slice(start, end);
    const colon = text.indexOf(":");
    if (colon > 0) out[text.slice(0, colon).trim().toLowerCase()] = text.slice(colon + 1).trim();
    start = end + 1;
  };
  for (let i = 0; i < body.length; i++) {
    const ch = body[i]!;
    if (quote) {
      if (ch === "\\") i++;
      else if (ch === quote) quote = "";
    } else if (ch === '"' || ch === "'") quote = ch;
    else if (ch === "(") depth++;
    else if (ch === ")") depth--;
    else if (ch === ";" && depth === 0) take(i);
  }
  take(body.length);
  return out;
}

/** Finds the block that starts at `open` (a "{"), respecting strings; returns the index of its "}". */
function blockEnd(css: string, open: number): number {
  let depth = 0;
  let quote = "";
  for (let i = open; i < css.length; i++) {
    const ch = css[i]!;
    if (quote) {
      if (ch === "\\") i++;
      else if (ch === quote) quote = "";
    } else if (ch === '"' || ch === "'") quote = ch;
    else if (ch === "{") depth++;
    else if (ch === "}" && --depth === 0) return i;
  }
  return css.length;
}

function parsePageRule(prelude: string, body: string): PageRule {
  const m = /^@page\s*([A-Za-z_][\w-]*)?\s*(?::(left|right|first))?\s*$/i.exec(prelude.trim());
  const rule: PageRule = { name: m?.[1] ?? "", pseudo: (m?.[2]?.toLowerCase() ?? "") as PageRule["pseudo"], declarations: {}, boxes: {} };
  let flat = "";
  let i = 0;
  while (i < body.length) {
    const at = body.indexOf("@", i);
    if (at < 0) {
      flat += body.slice(i);
      break;
    }
    flat += body.slice(i, at);
    const open = body.indexOf("{", at);
    if (open < 0) break;
    const close = blockEnd(body, open);
    const name = body.slice(at + 1, open).trim().toLowerCase();
    if ((MARGIN_BOXES as readonly string[]).includes(name)) {
      rule.boxes[name as MarginBoxName] = parseDeclarations(body.slice(open + 1, close));
    }
    i = close + 1;
  }
  rule.declarations = parseDeclarations(flat);
  return rule;
}

export function parsePagedSheet(css: string): PagedSheet {
  const text = stripComments(css);
  const pages: PageRule[] = [];
  const rules: StyleRule[] = [];
  let screen = "";
  let i = 0;
  while (i < text.length) {
    const open = text.indexOf("{", i);
    if (open < 0) {
      screen += text.slice(i);
      break;
    }
    const close = blockEnd(text, open);
    const prelude = text.slice(i, open).trim();
    const body = text.slice(open + 1, close);
    if (/^@page\b/i.test(prelude)) {
      pages.push(parsePageRule(prelude, body));
    } else {
      screen += text.slice(i, close + 1) + "\n";
      if (!prelude.startsWith("@")) {
        const declarations = parseDeclarations(body);
        for (const selector of prelude.split(",")) rules.push({ selector: selector.trim(), declarations });
      }
    }
    i = close + 1;
  }
  return { pages, rules, screenCss: screen };
}

function unquote(token: string): string {
  return token.slice(1, -1).replace(/\\([0-9a-f]{1,6}) ?|\\(.)/gi, (_, hex: string | undefined, ch: string | undefined) =>
    hex ? String.fromCodePoint(parseInt(hex, 16)) : ch!,
  );
}

/** A `content` value as its parts; `none` and `normal` give null. */
export function parseContent(value: string | undefined): ContentPart[] | null {
  if (value === undefined) return null;
  const v = value.trim();
  if (v === "" || v === "none" || v === "normal") return null;
  const parts: ContentPart[] = [];
  const token = /"(?:[^"\\]|\\.)*"|'(?:[^'\\]|\\.)*'|counter\(\s*(page|pages)\s*\)|string\(\s*([\w-]+)\s*\)|target-counter\(\s*attr\(\s*([\w-]+)\s*\)\s*,\s*page\s*\)/gi;
  for (let m = token.exec(v); m !== null; m = token.exec(v)) {
    if (m[1]) parts.push({ kind: "counter", name: m[1].toLowerCase() as "page" | "pages" });
    else if (m[2]) parts.push({ kind: "string", name: m[2] });
    else if (m[3]) parts.push({ kind: "target-counter", attr: m[3] });
    else parts.push({ kind: "text", text: unquote(m[0]) });
  }
  return parts;
}

export interface PageSituation {
  name: string;
  side: "left" | "right";
  /** First page of its page group. */
  first: boolean;
}

// Page selectors cascade by specificity: a name beats :first, which beats :left and :right.
function specificity(rule: PageRule): number {
  return (rule.name ? 100 : 0) + (rule.pseudo === "first" ? 10 : 0) + (rule.pseudo === "left" || rule.pseudo === "right" ? 1 : 0);
}

function applies(rule: PageRule, page: PageSituation): boolean {
  if (rule.name && rule.name !== page.name) return false;
  if (rule.pseudo === "first") return page.first;
  if (rule.pseudo === "left" || rule.pseudo === "right") return rule.pseudo === page.side;
  return true;
}

export interface ResolvedPage {
  declarations: Record<string, string>;
  boxes: Record<MarginBoxName, Record<string, string>>;
}

/** The cascaded declarations and margin boxes of one page. */
export function resolvePage(pages: readonly PageRule[], page: PageSituation): ResolvedPage {
  const chosen = pages
    .map((rule, order) => ({ rule, order }))
    .filter(({ rule }) => applies(rule, page))
    .sort((a, b) => specificity(a.rule) - specificity(b.rule) || a.order - b.order);
  const declarations: Record<string, string> = {};
  const boxes = Object.fromEntries(MARGIN_BOXES.map((b) => [b, {}])) as Record<MarginBoxName, Record<string, string>>;
  for (const { rule } of chosen) {
    Object.assign(declarations, rule.declarations);
    for (const box of MARGIN_BOXES) Object.assign(boxes[box], rule.boxes[box] ?? {});
  }
  return { declarations, boxes };
}

const UNITS: Record<string, number> = { cm: 96 / 2.54, mm: 96 / 25.4, in: 96, pt: 96 / 72, px: 1, pc: 16 };

/** A CSS length in CSS pixels; null for anything else. */
export function lengthPx(value: string | undefined): number | null {
  const m = /^(-?\d*\.?\d+)(cm|mm|in|pt|px|pc)$/i.exec((value ?? "").trim());
  return m ? Number(m[1]) * UNITS[m[2]!.toLowerCase()]! : m === null && value?.trim() === "0" ? 0 : null;
}

const NAMED_SIZES: Record<string, [string, string]> = {
  a4: ["210mm", "297mm"],
  a5: ["148mm", "210mm"],
  letter: ["8.5in", "11in"],
  b5: ["176mm", "250mm"],
};

/** Width and height in CSS pixels from a `size` value. */
export function pageSizePx(value: string | undefined): { width: number; height: number } {
  const v = (value ?? "a4").trim().toLowerCase();
  const pair = NAMED_SIZES[v] ?? v.split(/\s+/);
  const width = lengthPx(pair[0]);
  const height = lengthPx(pair[1] ?? pair[0]);
  return width && height ? { width, height } : { width: lengthPx("210mm")!, height: lengthPx("297mm")! };
}

/** Top, right, bottom, left margins in CSS pixels, with margin-left and margin-right winning over the shorthand. */
export function pageMarginsPx(declarations: Record<string, string>): [number, number, number, number] {
  const parts = (declarations.margin ?? "0").trim().split(/\s+/).map((p) => lengthPx(p) ?? 0);
  const [top = 0, right = top, bottom = top, left = right] = parts;
  const l = lengthPx(declarations["margin-left"]) ?? left;
  const r = lengthPx(declarations["margin-right"]) ?? right;
  return [top, r, bottom, l];
}
