// Cross-references store only their target's id, so they survive any reordering
// and are resolved against the current outline whenever they are shown.
import type { Outline, OutlineEntry } from "../core/derived";
import { plainText } from "../core/textCount";
import type { Chapter, EditorNode } from "../core/thesisTypes";

export interface CrossReference {
  fromChapterId: string;
  targetId: string;
  /** The beginning of the paragraph or heading that holds the reference. */
  context: string;
}

const CONTEXT_LENGTH = 90;

function firstCharacters(text: string, n: number): string {
  // Whole code points: a cut through a surrogate pair would leave a broken character.
  const chars = Array.from(text.length > n * 2 ? text.slice(0, n * 2) : text);
  return chars.length > n ? chars.slice(0, n).join("") : chars.join("");
}

function targetOf(node: EditorNode): string | null {
  if (node.type !== "xref") return null;
  const target = node.attrs?.target;
  return typeof target === "string" && target !== "" ? target : null;
}

export function listCrossReferences(chapters: readonly Chapter[]): CrossReference[] {
  const out: CrossReference[] = [];
  for (const chapter of chapters) {
    const stack: EditorNode[] = [chapter.content];
    while (stack.length > 0) {
      const node = stack.pop()!;
      if (typeof node !== "object" || node === null) continue;
      const children = Array.isArray(node.content) ? node.content : [];
      if (node.type === "paragraph" || node.type === "heading") {
        let context: string | null = null;
        for (const child of children) {
          const targetId = child && targetOf(child);
          if (!targetId) continue;
          context ??= firstCharacters(plainText(node), CONTEXT_LENGTH);
          out.push({ fromChapterId: chapter.id, targetId, context });
        }
        continue;
      }
      for (let i = children.length - 1; i >= 0; i--) stack.push(children[i]!);
    }
  }
  return out;
}

/** The entry a cross-reference leads to, or null when its target was deleted. */
export function resolveCrossReference(outline: Outline, targetId: string): OutlineEntry | null {
  return Object.hasOwn(outline.targets, targetId) ? outline.targets[targetId]! : null;
}
