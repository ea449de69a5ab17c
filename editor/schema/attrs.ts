// Readers for attribute values that come from outside (pasted HTML, imported files,
// old or hand-edited thesis files): anything unexpected becomes the default, so a
// bad value can never reach the page as markup or break numbering.
import type { Attribute } from "@tiptap/core";

const PLAIN_ID = /^[A-Za-z0-9_.:-]{1,100}$/;

/** A plain identifier, or null: ids end up in attribute selectors and `href="#…"`. */
export function plainId(value: unknown): string | null {
  return typeof value === "string" && PLAIN_ID.test(value) ? value : null;
}

export function textOr(value: unknown, fallback: string): string {
  return typeof value === "string" ? value : fallback;
}

export function positiveInt(value: unknown, fallback: number): number {
  const n = typeof value === "number" ? value : typeof value === "string" && /^\s*\d+\s*$/.test(value) ? Number(value) : NaN;
  return Number.isInteger(n) && n >= 1 ? n : fallback;
}

export function nonNegativeInt(value: unknown, fallback: number): number {
  const n = typeof value === "number" ? value : typeof value === "string" && /^\s*\d+\s*$/.test(value) ? Number(value) : NaN;
  return Number.isInteger(n) && n >= 0 ? n : fallback;
}

export const DEFAULT_FIGURE_WIDTH = 80;

/** A percentage of the text width; the view's slider runs from 25 to 100. */
export function figureWidth(value: unknown): number {
  const n = typeof value === "number" ? value : typeof value === "string" && value.trim() !== "" ? Number(value) : NaN;
  if (!Number.isFinite(n) || n <= 0) return DEFAULT_FIGURE_WIDTH;
  return Math.min(100, Math.max(1, Math.round(n)));
}

export const TEXT_ALIGNMENTS = ["left", "center", "right", "justify"] as const;
export type TextAlignment = (typeof TEXT_ALIGNMENTS)[number];

export function textAlign(value: unknown): TextAlignment | null {
  return TEXT_ALIGNMENTS.find((a) => a === value) ?? null;
}

export const ORDERED_LIST_TYPES = ["1", "a", "A", "i", "I"];

export function orderedListType(value: unknown): string | null {
  return typeof value === "string" && ORDERED_LIST_TYPES.includes(value) ? value : null;
}

/** A browsing-context name such as "_blank"; anything else is dropped. */
export function linkTarget(value: unknown): string | null {
  return typeof value === "string" && /^[A-Za-z0-9_-]{1,40}$/.test(value) ? value : null;
}

/** Space-separated class names, or null. */
export function classNames(value: unknown): string | null {
  return typeof value === "string" && /^[A-Za-z0-9_ -]{1,200}$/.test(value) && value.trim() !== "" ? value : null;
}

export function flag(value: unknown): boolean {
  return value === true;
}

/** The attribute `attr`, kept in `data-<data>` as a plain id and written only when set. */
export function dataIdAttr(attr: string, data: string = attr): Attribute {
  return {
    default: null,
    parseHTML: (el) => plainId(el.getAttribute(`data-${data}`)),
    renderHTML: (attrs) => {
      const value = plainId(attrs[attr]);
      return value === null ? {} : { [`data-${data}`]: value };
    },
  };
}

/** `data-<name>` present or absent. */
export function dataFlagAttr(name: string): Attribute {
  return {
    default: false,
    parseHTML: (el) => el.hasAttribute(`data-${name}`),
    renderHTML: (attrs) => (attrs[name] === true ? { [`data-${name}`]: "" } : {}),
  };
}

/** The translated view's bookkeeping, shared by every identified block. */
export function translationAttrs(withSrc: boolean): Record<string, Attribute> {
  return {
    ...(withSrc ? { src: dataIdAttr("src") } : {}),
    pending: dataFlagAttr("pending"),
    outdated: dataFlagAttr("outdated"),
  };
}
