// How single source fields are written in every style.
import { bareDoi } from "../../core/doi";
import type { Source } from "../sourceRecord";
import type { Wording } from "./wording";

/** Trimmed, with "." unless it already ends with a stop. */
export function finalStop(text: string): string {
  const trimmed = text.trim();
  return /[.!?]$/.test(trimmed) ? trimmed : `${trimmed}.`;
}

/** "45-67" → "45–67": every hyphen or en dash, with the space around it, becomes one en dash. */
export function pageRange(pages: string): string {
  return pages.trim().replace(/\s*[-–]\s*/g, "–");
}

export { bareDoi };

export function doiLink(doi: string): string {
  return `https://doi.org/${bareDoi(doi)}`;
}

export function urlWithoutScheme(url: string): string {
  return url.trim().replace(/^https?:\/\//i, "");
}

/** The title up to its first ":", ".", "?" or "!"; only four words when that is longer than five. */
export function shortTitle(title: string): string {
  const head = (title.split(/[:.?!]/)[0] ?? "").trim();
  const words = head.split(/\s+/).filter((w) => w !== "");
  return words.length > 5 ? words.slice(0, 4).join(" ") : head;
}

export function yearOrNoDate(source: Source, w: Wording): string {
  return source.year.trim() || w.label("noDate");
}

/**
 * Who published the work. A report's (or any non-thesis's) institution stands
 * in when no publisher is given: it is the body that issued it.
 */
export function publisherOf(source: Source): string {
  return source.publisher.trim() || (source.type === "thesis" ? "" : source.institution.trim());
}

/** "Torino: Einaudi", or whichever of the two is known. */
export function placePublisher(source: Source): string {
  return [source.place.trim(), publisherOf(source)].filter((x) => x !== "").join(": ");
}

/** "Einaudi, Torino 1958": publisher, then place and year. */
export function publisherPlaceYear(source: Source): string {
  const placeYear = [source.place.trim(), source.year.trim()].filter((x) => x !== "").join(" ");
  return [publisherOf(source), placeYear].filter((x) => x !== "").join(", ");
}

const PAGE_LOCATOR = /^[\d\s,\-–]+$/;

/**
 * What two locators are compared by: "23 – 25", "23-25" and "23–25" name the
 * same pages, "cap. 3" and "Cap.  3" the same chapter.
 */
export function locatorKey(locator: string): string {
  const text = locator.trim();
  if (PAGE_LOCATOR.test(text)) return text.replace(/\s+/g, "").replace(/-/g, "–");
  return text.replace(/\s+/g, " ").toLocaleLowerCase();
}

/**
 * A locator of digits, commas and dashes names pages: "p. 23", "pp. 23–25" when
 * prefixed, "23–25" when bare. Anything else ("cap. 3") is written as typed.
 */
export function formatLocator(locator: string, prefixed: boolean, w: Wording): string {
  const text = locator.trim();
  if (text === "" || !PAGE_LOCATOR.test(text)) return text;
  const range = pageRange(text);
  if (!prefixed) return range;
  return `${w.label(/[-–,]/.test(text) ? "pages" : "page")} ${range}`;
}
