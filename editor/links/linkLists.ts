// The internal-links panel of one chapter: where its references lead, which
// references of other chapters arrive in it, what in it can be referred to, and
// how many references in the whole thesis lead nowhere.
import type { Outline, OutlineEntry } from "../../core/derived";
import type { Chapter } from "../../core/thesisTypes";
import { listCrossReferences, resolveCrossReference, type CrossReference } from "../crossReferences";

export interface OutgoingLink {
  ref: CrossReference;
  /** Null when the target was deleted. */
  target: OutlineEntry | null;
}

export interface IncomingLink {
  ref: CrossReference;
  /** The chapter the reference is written in, null when it cannot be found. */
  from: Chapter | null;
  target: OutlineEntry;
}

export interface ChapterLinks {
  outgoing: OutgoingLink[];
  incoming: IncomingLink[];
  targets: OutlineEntry[];
}

// Listing walks every chapter's whole text. A flush replaces only the chapter
// that changed, so the others keep their lists, and a chapters array already
// seen gives back the very same list.
const perChapter = new WeakMap<Chapter, readonly CrossReference[]>();
let last: { chapters: readonly Chapter[]; refs: readonly CrossReference[] } | null = null;

export function crossReferencesOf(chapters: readonly Chapter[]): readonly CrossReference[] {
  if (last?.chapters === chapters) return last.refs;
  const refs: CrossReference[] = [];
  for (const chapter of chapters) {
    let own = perChapter.get(chapter);
    if (!own) {
      own = listCrossReferences([chapter]);
      perChapter.set(chapter, own);
    }
    refs.push(...own);
  }
  last = { chapters, refs };
  return refs;
}

export function chapterLinks(
  refs: readonly CrossReference[],
  outline: Outline,
  chapters: readonly Chapter[],
  chapterId: string,
): ChapterLinks {
  const outgoing: OutgoingLink[] = [];
  const incoming: IncomingLink[] = [];
  for (const ref of refs) {
    const target = resolveCrossReference(outline, ref.targetId);
    if (ref.fromChapterId === chapterId) outgoing.push({ ref, target });
    else if (target?.chapterId === chapterId)
      incoming.push({ ref, target, from: chapters.find((c) => c.id === ref.fromChapterId) ?? null });
  }
  const targets = outline.list.filter((entry) => entry.chapterId === chapterId && entry.kind !== "chapter");
  return { outgoing, incoming, targets };
}

export function brokenCount(refs: readonly CrossReference[], outline: Outline): number {
  let n = 0;
  for (const ref of refs) if (!resolveCrossReference(outline, ref.targetId)) n++;
  return n;
}

/** A chapter as the incoming list names it: "2. Metodo", the title alone when unnumbered, "?" when gone. */
export function chapterName(chapter: Chapter | null, outline: Outline): string {
  if (!chapter) return "?";
  const number = Object.hasOwn(outline.chapterNumber, chapter.id) ? outline.chapterNumber[chapter.id] : "";
  return number ? `${number}. ${chapter.title}` : chapter.title;
}
