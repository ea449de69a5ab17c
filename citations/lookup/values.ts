// Service answers are outside data of unknown shape: every read here tolerates a
// missing member or one of the wrong type and yields plain text.
import { isRecord } from "../../base/guards";
import { collapseSpace } from "../whitespace";


/** An own member only: a key such as "__proto__" in an answer must not reach the prototype. */
export function member(value: unknown, key: string): unknown {
  return isRecord(value) && Object.prototype.hasOwnProperty.call(value, key) ? value[key] : undefined;
}

/** A string or a finite number as collapsed text; anything else is empty. */
export function text(value: unknown): string {
  if (typeof value === "string") return collapseSpace(value);
  if (typeof value === "number" && Number.isFinite(value)) return String(value);
  return "";
}

export function firstOf(value: unknown): unknown {
  return Array.isArray(value) ? value[0] : undefined;
}

export function joinTitle(title: string, subtitle: string): string {
  return [title, subtitle].filter((part) => part !== "").join(": ");
}

export function firstFourDigits(value: string): string {
  return /\d{4}/.exec(value)?.[0] ?? "";
}

const NAMED_ENTITIES: Readonly<Record<string, string>> = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'", nbsp: " " };

function decodeEntities(value: string): string {
  return value.replace(/&(?:#(\d{1,7})|#x([\da-f]{1,6})|([a-z]+));/gi, (whole, dec?: string, hex?: string, name?: string) => {
    if (name !== undefined) return NAMED_ENTITIES[name.toLowerCase()] ?? whole;
    const code = dec !== undefined ? Number(dec) : parseInt(hex ?? "", 16);
    return code > 0 && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff) ? String.fromCodePoint(code) : whole;
  });
}

/**
 * Titles from bibliographic services carry inline markup (italics, sub- and
 * superscripts, small caps, JATS tags). A record stores plain text only, so the
 * tags go and their text stays; entities are decoded after the tags are gone, so
 * an escaped "&lt;i&gt;" remains readable text and never turns into a tag.
 */
export function plainTitle(value: unknown): string {
  if (typeof value !== "string") return text(value);
  return collapseSpace(decodeEntities(value.replace(/<\/?[a-z][\w:.-]*(?:\s[^<>]*)?\/?>/gi, "")));
}
