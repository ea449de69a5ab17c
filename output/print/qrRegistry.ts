// The web links of a thesis, numbered once for the whole document: the printed
// reader finds link 7 by its number whether its code stands at the foot of the
// page or in the appendix.
import { documentLabel } from "../../core/labels";
import type { EditorMark, EditorNode, QrCodes } from "../../core/thesisTypes";
import { webAddress } from "./markup";

export interface QrLink {
  n: number;
  url: string;
  label: string;
}

export interface QrRegistry {
  mode: QrCodes;
  links: QrLink[];
  byUrl: Map<string, QrLink>;
  /** Addresses already given a box in the chapter being rendered. */
  boxed: Set<string>;
  /** Boxes queued for the end of the current paragraph. */
  pending: QrLink[];
}

export function newQrRegistry(mode: QrCodes): QrRegistry {
  const known = mode === "appendix" || mode === "off" ? mode : "footer";
  return { mode: known, links: [], byUrl: new Map(), boxed: new Set(), pending: [] };
}

export const LABEL_LIMIT = 80;

/** The href of a node's link mark, if it has one. */
export function linkHref(node: EditorNode | undefined): string | null {
  const mark = node?.marks?.find((m: EditorMark) => m.type === "link");
  const href = mark?.attrs?.href;
  return typeof href === "string" ? href : null;
}

/**
 * Where link runs end among inline siblings: index → the run's href and label.
 * A run is the consecutive text nodes linked to the same address.
 */
export function linkRunEnds(children: readonly EditorNode[]): Map<number, { href: string; label: string }> {
  const ends = new Map<number, { href: string; label: string }>();
  let text = "";
  for (let i = 0; i < children.length; i++) {
    const node = children[i]!;
    const href = node.type === "text" ? linkHref(node) : null;
    if (href === null) {
      text = "";
      continue;
    }
    text += typeof node.text === "string" ? node.text : "";
    const next = children[i + 1];
    if (next?.type !== "text" || linkHref(next) !== href) {
      ends.set(i, { href, label: Array.from(text.trim()).slice(0, LABEL_LIMIT).join("") });
      text = "";
    }
  }
  return ends;
}

function register(qr: QrRegistry, href: string, label: string): void {
  const url = webAddress(href);
  if (url === null || qr.byUrl.has(url)) return;
  const link = { n: qr.links.length + 1, url, label };
  qr.links.push(link);
  qr.byUrl.set(url, link);
}

/** Numbers every web link of the given chapter contents in order of first appearance. */
export function collectLinks(qr: QrRegistry, contents: readonly EditorNode[], lang: string): void {
  const video = documentLabel(lang, "video");
  const stack: EditorNode[] = [...contents].reverse();
  while (stack.length > 0) {
    const node = stack.pop()!;
    if (typeof node !== "object" || node === null) continue;
    if (node.type === "youtube") {
      if (typeof node.attrs?.src === "string") register(qr, node.attrs.src, video);
      continue;
    }
    const children = node.content;
    if (!Array.isArray(children)) continue;
    if (children.some((c) => c?.type === "text")) {
      const ends = linkRunEnds(children);
      for (const [, run] of [...ends].sort(([a], [b]) => a - b)) register(qr, run.href, run.label);
    }
    for (let i = children.length - 1; i >= 0; i--) stack.push(children[i]!);
  }
}

/** The registered link of an address, when codes are on. */
export function qrLinkFor(qr: QrRegistry, href: string): QrLink | null {
  if (qr.mode === "off") return null;
  const url = webAddress(href);
  return url === null ? null : (qr.byUrl.get(url) ?? null);
}
