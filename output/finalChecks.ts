// The points to look at before the final version goes to the print shop. They
// never block: each is a sentence saying it passed or what is left to do.
import { t } from "../base/i18n";
import type { Outline } from "../core/derived";
import { countWords, plainText } from "../core/textCount";
import type { EditorNode, Thesis } from "../core/thesisTypes";
import { isFigureToCheck } from "../editor/images/licences";

export interface CheckResult {
  ok: boolean;
  text: string;
}

/** A chapter with fewer words than this, title included, is as good as empty. */
export const MIN_CHAPTER_WORDS = 30;

interface Counts {
  figures: number;
  xrefs: number;
  cites: number;
}

function countProblems(thesis: Thesis, outline: Outline): Counts {
  const images = new Map(thesis.images.map((image) => [image.id, image]));
  const sources = new Set(thesis.sources.map((source) => source.id));
  const counts: Counts = { figures: 0, xrefs: 0, cites: 0 };
  const idOf = (node: EditorNode, name: string) => {
    const value = node.attrs?.[name];
    return typeof value === "string" ? value : "";
  };
  const stack: EditorNode[] = thesis.chapters.map((chapter) => chapter.content);
  while (stack.length > 0) {
    const node = stack.pop()!;
    if (typeof node !== "object" || node === null) continue;
    switch (node.type) {
      case "figure":
        if (isFigureToCheck(images.get(idOf(node, "imageId")))) counts.figures++;
        break;
      case "xref":
        if (!Object.hasOwn(outline.targets, idOf(node, "target"))) counts.xrefs++;
        break;
      case "cite":
        if (!sources.has(idOf(node, "sourceId"))) counts.cites++;
        break;
      default:
        if (Array.isArray(node.content)) for (const child of node.content) stack.push(child);
    }
  }
  return counts;
}

function chapterWords(title: string, content: EditorNode): number {
  return countWords(title) + countWords(plainText(content));
}

/** The five checks, always in this order. */
export function finalChecks(thesis: Thesis, outline: Outline): CheckResult[] {
  const { figures, xrefs, cites } = countProblems(thesis, outline);
  const thin = thesis.chapters.filter((c) => chapterWords(c.title, c.content) < MIN_CHAPTER_WORDS).map((c) => c.title);
  const meta = thesis.meta;
  const missing = [
    [meta.title, () => t("titolo")],
    [meta.author, () => t("candidato/a")],
    [meta.university, () => t("università")],
    [meta.supervisor, () => t("relatore")],
  ] as const;
  const empty = missing.filter(([value]) => value.trim() === "").map(([, name]) => name());
  return [
    figures === 0
      ? { ok: true, text: t("Tutte le figure hanno una licenza valida") }
      : { ok: false, text: t("{n} figure con licenza da verificare", { n: figures }) },
    xrefs === 0
      ? { ok: true, text: t("Tutti i rimandi interni sono validi") }
      : { ok: false, text: t("{n} rimandi interni non validi", { n: xrefs }) },
    cites === 0
      ? { ok: true, text: t("Tutte le citazioni hanno la loro fonte") }
      : { ok: false, text: t("{n} citazioni di fonti eliminate", { n: cites }) },
    thin.length === 0
      ? { ok: true, text: t("Nessun capitolo vuoto") }
      : { ok: false, text: t("Capitoli quasi vuoti: {list}", { list: thin.join(", ") }) },
    empty.length === 0
      ? { ok: true, text: t("Frontespizio completo") }
      : { ok: false, text: t("Dati del frontespizio mancanti: {list}", { list: empty.join(", ") }) },
  ];
}

/** The sentence under the list; empty when every check passed. */
export function checksSummary(results: readonly CheckResult[]): string {
  const n = results.filter((r) => !r.ok).length;
  if (n === 0) return "";
  if (n === 1) return t("C’è un punto da controllare. Puoi correggerlo prima o procedere comunque.");
  return t("Ci sono {n} punti da controllare. Puoi correggerli prima o procedere comunque.", { n });
}
