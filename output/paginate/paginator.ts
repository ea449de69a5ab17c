// The paginator of the print preview, made for exactly the markup the thesis
// builder writes. Each section (chapter, contents, bibliography…) starts on a
// new page, so sections are laid out one at a time, between which the page
// stays responsive, and a section is laid out again only when its HTML
// changed. Page numbers, running headers and page references are written in a
// last pass over the finished pages.
import { MARGIN_BOXES, pageMarginsPx, pageSizePx, parseContent, parsePagedSheet, resolvePage, type ContentPart, type PagedSheet, type StyleRule } from "./pageRules";
import { layoutSection, type LaidPage } from "./sectionLayout";

export const PAGE_CLASS = "fxp-page";

export interface SheetInput {
  name: string;
  css: string;
}

export interface PaginateInput {
  html: string;
  sheets: readonly SheetInput[];
  host: HTMLElement;
  /** After each section: sections done, sections in all, pages so far. */
  onProgress?: (done: number, total: number, pages: number) => void;
  /** Lets the page breathe between sections; a timer turn by default. */
  pause?: () => Promise<void>;
  signal?: AbortSignal;
}

export interface PaginationResult {
  pages: number;
  /** Chapter id → pages on which the chapter has an element. */
  chapterPages: Record<string, number>;
}

interface CachedSection {
  key: string;
  pages: LaidPage[];
  /** The page-reference texts the section was laid out with. */
  references: string;
}

// Kept across previews, so that a preview after editing one chapter lays out only that chapter.
let cache = new Map<string, CachedSection>();

export function clearLayoutCache(): void {
  cache = new Map();
  lastTargets = new Map();
  lastTotal = 0;
}

const defaultPause = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

function rulesWith(sheet: PagedSheet, test: (rule: StyleRule) => boolean): StyleRule[] {
  return sheet.rules.filter(test);
}

function baseCss(width: number, height: number, footnotes: string): string {
  return (
    `.${PAGE_CLASS} { position: relative; width: ${width}px; height: ${height}px; overflow: hidden; contain: strict; background: #fff; box-sizing: border-box; }\n` +
    ".fxp-area { position: absolute; }\n" +
    ".fxp-notes { position: absolute; left: 0; right: 0; bottom: 0; }\n" +
    ".fxp-notes:empty { display: none; }\n" +
    ".fxp-cont { text-indent: 0; }\nli.fxp-cont { list-style: none; }\n" +
    `.fxp-flow ${footnotes.split(",").join(", .fxp-flow ")} { display: none; }\n` +
    ".fxp-margin { position: absolute; display: flex; align-items: center; white-space: pre; overflow: hidden; }\n" +
    ".fxp-margin.fxp-center { justify-content: center; }\n.fxp-margin.fxp-right { justify-content: flex-end; }\n" +
    `@page { size: ${width}px ${height}px; margin: 0; }\n` +
    // A page box exactly as tall as the sheet spills a rounding error onto a blank
    // sheet after every page; the last two pixels are bottom margin anyway.
    `@media print { .${PAGE_CLASS} { height: ${height - 2}px; break-after: page; margin: 0 !important; box-shadow: none !important; } }\n`
  );
}

function sectionPageName(section: Element, sheet: PagedSheet): string {
  let name = "";
  for (const rule of rulesWith(sheet, (r) => r.declarations.page !== undefined)) {
    try {
      if (section.matches(rule.selector)) name = rule.declarations.page!;
    } catch {
      // A selector the browser does not know names no element.
    }
  }
  return name === "auto" ? "" : name;
}

interface GeneratedRule {
  selector: string;
  parts: ContentPart[];
}

function referenceRules(sheet: PagedSheet): GeneratedRule[] {
  const out: GeneratedRule[] = [];
  for (const rule of sheet.rules) {
    const m = /^(.*)::before$/.exec(rule.selector);
    const parts = parseContent(rule.declarations.content);
    if (m && parts?.some((p) => p.kind === "target-counter")) out.push({ selector: m[1]!.trim(), parts });
  }
  return out;
}

type PageOf = (href: string) => number | string | undefined;

function referenceText(el: Element, parts: ContentPart[], pageOf: PageOf): string {
  let text = "";
  for (const part of parts) {
    if (part.kind === "text") text += part.text;
    else if (part.kind === "target-counter") {
      const page = pageOf(el.getAttribute(part.attr) ?? "");
      if (page === undefined) return "";
      text += String(page);
    }
  }
  return text;
}

/**
 * Writes page references into a section; returns their shape (digits as 0),
 * which is what the layout depends on.
 */
function fillReferences(root: Element, rules: GeneratedRule[], pageOf: PageOf): string {
  const written: string[] = [];
  for (const rule of rules) {
    for (const el of Array.from(root.querySelectorAll(rule.selector))) {
      const text = referenceText(el, rule.parts, pageOf);
      el.textContent = text;
      written.push(text);
    }
  }
  return written.join("\u0000").replace(/\d/g, "0");
}

// The page numbers of the last preview: the first guess for the next one.
let lastTargets = new Map<string, number>();
let lastTotal = 0;

export async function paginate(input: PaginateInput): Promise<PaginationResult> {
  const { host, sheets, onProgress, pause = defaultPause, signal } = input;
  const doc = host.ownerDocument;
  const sheet = parsePagedSheet(sheets.map((s) => s.css).join("\n"));
  const base = resolvePage(sheet.pages, { name: "", side: "right", first: false });
  const size = pageSizePx(base.declarations.size);
  const [top, right, bottom, left] = pageMarginsPx(base.declarations);
  const area = { width: size.width - left - right, height: size.height - top - bottom };
  const footnoteSelector =
    rulesWith(sheet, (r) => r.declarations.float === "footnote")
      .map((r) => r.selector)
      .join(", ") || ".fxp-none";
  const stringRules = rulesWith(sheet, (r) => /content\(\s*text\s*\)/.test(r.declarations["string-set"] ?? "")).map((r) => ({
    selector: r.selector,
    name: r.declarations["string-set"]!.trim().split(/\s+/)[0]!,
  }));
  const references = referenceRules(sheet);

  const style = doc.createElement("style");
  style.textContent = sheet.screenCss + "\n" + baseCss(size.width, size.height, footnoteSelector);
  const stage = doc.createElement("div");
  stage.className = "fxp-area fxp-stage";
  stage.style.cssText = `position: absolute; visibility: hidden; left: 0; top: 0; width: ${area.width}px; height: ${area.height}px;`;
  const pagesBox = doc.createElement("div");
  pagesBox.className = "fxp-pages";
  host.replaceChildren(style, stage, pagesBox);

  const parsed = new DOMParser().parseFromString(`<!doctype html><body>${input.html}`, "text/html");
  const sourceRoot = parsed.body.firstElementChild;
  if (!sourceRoot) throw new Error("Impaginazione non riuscita");
  const root = doc.importNode(sourceRoot, false) as HTMLElement;
  const sections = Array.from(sourceRoot.children).map((el) => ({
    el,
    html: el.outerHTML,
    name: sectionPageName(el, sheet),
    refs: references.flatMap((rule) => Array.from(el.querySelectorAll(rule.selector), (ref) => ({ rule, ref }))),
  }));
  const geometry = `${area.width}x${area.height}\u0000${sheet.screenCss}\u0000${root.outerHTML}`;

  // Targets found in this run, then the last run's, then a guess as wide as the page numbers are likely to be.
  const found = new Map<string, number>();
  const previous = lastTargets;
  let guessing = true;
  const guessDigits = () => String(Math.max(pagesBox.childElementCount * 2, lastTotal, 10)).replace(/\d/g, "0");
  const pageOf: PageOf = (href) => {
    const id = href.startsWith("#") ? href.slice(1) : href;
    return found.get(id) ?? (guessing ? (previous.get(id) ?? guessDigits()) : undefined);
  };
  const shapeOf = (index: number) =>
    sections[index]!.refs.map(({ rule, ref }) => referenceText(ref, rule.parts, pageOf)).join("\u0000").replace(/\d/g, "0");
  const laid: CachedSection[] = [];
  const nextCache = new Map<string, CachedSection>();

  const layOut = (index: number): CachedSection => {
    const { el, html } = sections[index]!;
    const refs = shapeOf(index);
    const key = `${geometry}\u0000${refs}\u0000${html}`;
    const known = cache.get(key) ?? nextCache.get(key);
    if (known) return known;
    const section = doc.importNode(el, true) as HTMLElement;
    fillReferences(section, references, pageOf);
    const pages = layoutSection(section, {
      stage,
      root,
      footnoteSelector,
      areaClass: { flow: "fxp-flow", notes: "fxp-notes", continued: "fxp-cont" },
    });
    return { key, pages, references: refs };
  };

  const place = (cached: CachedSection) => {
    for (const page of cached.pages) {
      const box = doc.createElement("div");
      box.className = PAGE_CLASS;
      const areaBox = doc.createElement("div");
      areaBox.className = "fxp-area";
      areaBox.style.cssText = `top: ${top}px; left: ${left}px; width: ${area.width}px; height: ${area.height}px;`;
      areaBox.append(page.flow, page.notes);
      box.append(areaBox);
      pagesBox.append(box);
      const number = pagesBox.childElementCount;
      for (const el of Array.from(page.flow.querySelectorAll("[id]"))) if (!found.has(el.id)) found.set(el.id, number);
    }
  };

  for (let i = 0; i < sections.length; i++) {
    if (signal?.aborted) throw new Error("Impaginazione interrotta");
    const result = layOut(i);
    laid.push(result);
    nextCache.set(result.key, result);
    place(result);
    onProgress?.(i + 1, sections.length, pagesBox.childElementCount);
    await pause();
  }

  // Page references: numbers found in one pass may be wider or narrower than
  // guessed; sections whose references changed shape are laid out once more.
  guessing = false;
  for (let round = 0; round < 2; round++) {
    let changed = false;
    for (let i = 0; i < sections.length; i++) {
      if (shapeOf(i) === laid[i]!.references) continue;
      changed = true;
      laid[i] = layOut(i);
      nextCache.set(laid[i]!.key, laid[i]!);
      await pause();
    }
    if (!changed) break;
    pagesBox.replaceChildren();
    found.clear();
    for (const section of laid) place(section);
  }
  for (const rule of references) {
    for (const el of Array.from(pagesBox.querySelectorAll(rule.selector))) el.textContent = referenceText(el, rule.parts, pageOf);
  }
  lastTargets = found;
  lastTotal = pagesBox.childElementCount;
  cache = nextCache;
  stage.remove();

  // A document written right to left opens on a left-hand page.
  const firstFlow = pagesBox.querySelector(".fxp-flow");
  const rtl = firstFlow !== null && getComputedStyle(firstFlow).direction === "rtl";
  return finishPages(pagesBox, laid, sections, sheet, stringRules, { top, bottom, size, rtl });
}

interface Frame {
  top: number;
  bottom: number;
  rtl: boolean;
  size: { width: number; height: number };
}

function finishPages(
  pagesBox: HTMLElement,
  laid: CachedSection[],
  sections: Array<{ name: string }>,
  sheet: PagedSheet,
  stringRules: Array<{ selector: string; name: string }>,
  frame: Frame,
): PaginationResult {
  const doc = pagesBox.ownerDocument;
  const pages = Array.from(pagesBox.children) as HTMLElement[];
  const total = pages.length;
  const chapterPages: Record<string, number> = {};
  const strings = new Map<string, string>();
  let index = 0;
  laid.forEach((section, s) => {
    section.pages.forEach((_, p) => {
      const page = pages[index]!;
      const number = index + 1;
      index++;
      const side = (number % 2 === 1) !== frame.rtl ? "right" : "left";
      const resolved = resolvePage(sheet.pages, { name: sections[s]!.name, side, first: p === 0 });
      const [, right, , left] = pageMarginsPx(resolved.declarations);
      const areaBox = page.firstElementChild as HTMLElement;
      areaBox.style.left = `${left}px`;
      if (resolved.declarations.background) page.style.background = resolved.declarations.background;
      page.dataset.page = String(number);
      page.dataset.side = side;

      // Running strings: the first value set on the page, else the last one carried in.
      const onPage = new Map<string, string>();
      for (const rule of stringRules) {
        const found = Array.from(page.querySelectorAll(rule.selector));
        if (found.length > 0) {
          if (!onPage.has(rule.name)) onPage.set(rule.name, found[0]!.textContent ?? "");
          strings.set(rule.name, found[found.length - 1]!.textContent ?? "");
        }
      }
      for (const el of Array.from(page.querySelectorAll("[data-chapter-id]"))) {
        const id = el.getAttribute("data-chapter-id")!;
        if (el.parentElement?.closest(`[data-chapter-id]`)) continue;
        chapterPages[id] = (chapterPages[id] ?? 0) + (page.dataset.counted?.includes(`|${id}|`) ? 0 : 1);
        page.dataset.counted = `${page.dataset.counted ?? "|"}${id}|`;
      }

      for (const old of Array.from(page.querySelectorAll(":scope > .fxp-margin"))) old.remove();
      const width = frame.size.width - left - right;
      for (const name of MARGIN_BOXES) {
        const box = resolved.boxes[name];
        const parts = parseContent(box.content);
        if (parts === null) continue;
        let text = "";
        for (const part of parts) {
          if (part.kind === "text") text += part.text;
          else if (part.kind === "counter") text += String(part.name === "page" ? number : total);
          else if (part.kind === "string") text += onPage.get(part.name) ?? strings.get(part.name) ?? "";
        }
        const [row, column] = name.split("-") as ["top" | "bottom", "left" | "center" | "right"];
        const el = doc.createElement("div");
        el.className = `fxp-margin fxp-${column} fxp-${name}`;
        // The box keeps its place on the page; the text inside reads in its own direction ("صفحة 3 من 12").
        const line = doc.createElement("span");
        line.dir = "auto";
        line.textContent = text;
        el.append(line);
        const third = width / 3;
        const x = left + (column === "left" ? 0 : column === "center" ? third : 2 * third);
        el.style.cssText =
          `left: ${x}px; width: ${third}px; ` +
          (row === "top" ? `top: 0; height: ${frame.top}px;` : `bottom: 0; height: ${frame.bottom}px;`) +
          (box["font-size"] ? ` font-size: ${box["font-size"]};` : "");
        page.append(el);
      }
    });
  });
  for (const page of pages) delete page.dataset.counted;
  return { pages: total, chapterPages };
}
