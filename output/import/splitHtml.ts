// An HTML document cut into chapters at its top-level `h1` headings. The markup is
// parsed in an inert document (no script runs, nothing loads) and each chapter
// leaves here as markup again, for the editor's own parsing rules.
import { t } from "../../base/i18n";
import { chapterTitle, isChapterLine, withoutSectionNumber } from "./chapterTitles";

export interface SplitChapter {
  title: string;
  html: string;
}

export interface SplitResult {
  title: string;
  chapters: SplitChapter[];
}

export function parseHtml(html: string): Document {
  return new DOMParser().parseFromString(html, "text/html");
}

function firstText(element: Element): Text | null {
  const walker = element.ownerDocument.createTreeWalker(element, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (node.nodeValue?.trim()) return node as Text;
  }
  return null;
}

/** Written section numbers and "Capitolo 2" lines go: the thesis numbers its own. */
function clean(body: HTMLElement): void {
  for (const heading of body.querySelectorAll("h2, h3, h4, h5, h6")) {
    const text = firstText(heading);
    if (text) text.nodeValue = withoutSectionNumber(text.nodeValue!.replace(/^\s+/, ""));
  }
  // Converters put pictures inside paragraphs; figures are blocks, so the paragraph
  // would be left behind empty.
  for (const paragraph of body.querySelectorAll("p")) {
    const only = [...paragraph.childNodes].every((n) => (n.nodeType === Node.ELEMENT_NODE ? (n as Element).tagName === "IMG" : !n.nodeValue?.trim()));
    if (only && paragraph.querySelector("img")) paragraph.replaceWith(...paragraph.querySelectorAll("img"));
  }
  for (const heading of body.querySelectorAll("h1")) {
    const before = heading.previousElementSibling;
    if (before?.tagName === "P" && isChapterLine(before.textContent ?? "")) before.remove();
  }
}

const WRAPPERS = new Set(["DIV", "SECTION", "ARTICLE", "MAIN", "HEADER", "FOOTER", "CENTER"]);

/**
 * Web pages and some converters wrap the whole text in containers: those that hold
 * a heading give up their children, so its headings still cut the text.
 */
function unwrapContainers(body: HTMLElement): void {
  for (let rounds = 0; rounds < 32; rounds++) {
    const wrappers = [...body.childNodes].filter((node): node is Element => node instanceof Element && WRAPPERS.has(node.tagName) && node.querySelector("h1") !== null);
    if (wrappers.length === 0) return;
    for (const wrapper of wrappers) wrapper.replaceWith(...wrapper.childNodes);
  }
}

/** The top-level pieces of the body that carry something: elements and non-blank text. */
function topLevel(body: HTMLElement): ChildNode[] {
  return [...body.childNodes].filter(
    (node) => node.nodeType === Node.ELEMENT_NODE || (node.nodeType === Node.TEXT_NODE && node.nodeValue!.trim() !== ""),
  );
}

function markup(nodes: readonly ChildNode[]): string {
  const holder = nodes[0]?.ownerDocument?.createElement("div");
  if (!holder) return "";
  for (const node of nodes) holder.append(node.cloneNode(true));
  return holder.innerHTML;
}

export function splitDocument(doc: Document, fallbackTitle: string, preferredTitle = ""): SplitResult {
  const body = doc.body;
  clean(body);
  unwrapContainers(body);
  const nodes = topLevel(body);
  const title = preferredTitle.trim() || doc.title.trim() || fallbackTitle;
  const isH1 = (node: ChildNode) => node.nodeType === Node.ELEMENT_NODE && (node as Element).tagName === "H1";
  if (!nodes.some(isH1)) return { title, chapters: [{ title: fallbackTitle, html: markup(nodes) }] };
  const chapters: SplitChapter[] = [];
  let current: { title: string; nodes: ChildNode[] } | null = null;
  const finish = () => current && chapters.push({ title: current.title, html: markup(current.nodes) });
  for (const node of nodes) {
    if (isH1(node)) {
      finish();
      current = { title: chapterTitle(node.textContent ?? "", t("Capitolo")), nodes: [] };
    } else {
      current ??= { title: t("Premessa"), nodes: [] };
      current.nodes.push(node);
    }
  }
  finish();
  return { title, chapters };
}

export function splitHtml(html: string, fallbackTitle: string, preferredTitle = ""): SplitResult {
  return splitDocument(parseHtml(html), fallbackTitle, preferredTitle);
}
