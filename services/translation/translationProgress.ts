// How far each language of the thesis has come: per block from its stored
// translation, summed per chapter and over the thesis.
import type { BlockTranslation, Chapter, Thesis } from "../../core/thesisTypes";
import { blockHash, textHash } from "./blockHash";

export type BlockState = "missing" | "ok" | "outdated-auto" | "manual" | "manual-outdated";

export function blockState(block: { attrs?: Record<string, unknown> | null }, entry: BlockTranslation | undefined): BlockState {
  if (!entry) return "missing";
  const current = entry.hash === blockHash(block);
  if (entry.manual) return current ? "manual" : "manual-outdated";
  return current ? "ok" : "outdated-auto";
}

export interface ChapterProgress {
  total: number;
  done: number;
  manual: number;
  outdated: number;
  pending: number;
}

export function chapterProgress(chapter: Chapter, lang: string): ChapterProgress {
  const translation = chapter.translations?.[lang];
  const progress: ChapterProgress = { total: 0, done: 0, manual: 0, outdated: 0, pending: 0 };
  for (const block of chapter.content.content ?? []) {
    progress.total++;
    const id = block.attrs?.id;
    const entry = typeof id === "string" && translation && Object.hasOwn(translation.blocks, id) ? translation.blocks[id] : undefined;
    const state = blockState(block, entry);
    if (state === "missing" || state === "outdated-auto") progress.pending++;
    else progress.done++;
    if (state === "manual" || state === "manual-outdated") progress.manual++;
    if (state === "manual-outdated") progress.outdated++;
  }
  const title = chapter.title.trim();
  if (title && (!translation?.title || (!translation.titleManual && translation.titleHash !== textHash(chapter.title)))) progress.pending++;
  return progress;
}

/** Percent of the thesis's blocks translated into `lang`, rounded down so that 100 means nothing is left. */
export function translationPercent(thesis: Pick<Thesis, "chapters">, lang: string): number {
  let total = 0;
  let done = 0;
  for (const chapter of thesis.chapters) {
    const p = chapterProgress(chapter, lang);
    total += p.total;
    done += p.done;
  }
  return total === 0 ? 100 : Math.floor((done * 100) / total);
}

/** Whether anything of the thesis still reads in the primary language when shown in `lang`. */
export function translationIncomplete(thesis: Pick<Thesis, "chapters">, lang: string): boolean {
  return thesis.chapters.some((chapter) => {
    const p = chapterProgress(chapter, lang);
    return p.pending > 0 || p.done < p.total;
  });
}
