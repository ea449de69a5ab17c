// The name of a chapter's review file: whose thesis, which chapter, readable in
// the supervisor's folder and safe on every file system.
import type { Thesis } from "../core/thesisTypes";

const NAME_LIMIT = 180;
// Linux file systems count a name in bytes: 180 Chinese characters would not fit.
const BYTE_LIMIT = 255;

function clean(text: string): string {
  return text
    .replace(/[\\/:*?"<>|]+/g, "-")
    .replace(/\s+/g, " ")
    .trim();
}

/** `number`: the chapter's number in the outline, empty for an unnumbered chapter. */
export function reviewFileName(thesis: Pick<Thesis, "meta">, chapter: { title: string }, number: string, extension: string): string {
  const author = clean(thesis.meta.author);
  const title = clean(thesis.meta.title) || "Tesi";
  const chapterPart = number ? `Capitolo ${clean(number).padStart(2, "0")} ${clean(chapter.title)}` : clean(chapter.title);
  const base = `${author ? `${author} - ` : ""}${title} - ${chapterPart}`.trim();
  const suffix = `.${clean(extension)}`;
  const room = NAME_LIMIT - suffix.length;
  // Cut by code points, so a name never ends in half a character.
  const points = Array.from(base).slice(0, room);
  const bytes = (text: string) => new TextEncoder().encode(text).length;
  while (points.length > 0 && bytes(points.join("") + suffix) > BYTE_LIMIT) points.pop();
  return points.join("").trimEnd() + suffix;
}
