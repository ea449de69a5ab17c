// What the import tests share: counting ids (the editor tests' own), an image
// library that records what it was given, and the plain text of a chapter's blocks.
import type { Chapter, EditorNode, ImageRecord } from "../../core/thesisTypes";
import { fakeCodec } from "../../editor/images/fakeCodec";
import type { ImageLibrary } from "./figuresToLibrary";

export { countingIds } from "../../editor/schema/testEditor";

export interface RecordingLibrary extends ImageLibrary {
  records: ImageRecord[];
}

export function recordingLibrary(options: { undecodable?: boolean; refuse?: boolean } = {}): RecordingLibrary {
  const records: ImageRecord[] = [];
  return {
    records,
    codec: fakeCodec(options),
    add(image) {
      if (options.refuse) return null;
      const record = { ...image, id: `img${records.length + 1}`, addedAt: 0 };
      records.push(record);
      return record;
    },
  };
}

export function nodeText(node: EditorNode): string {
  if (node.type === "hardBreak") return "\n";
  return node.text ?? (node.content ?? []).map(nodeText).join("");
}

/** Each top-level block as "type: text" (headings with their level). */
export function blocks(chapter: Chapter): string[] {
  return (chapter.content.content ?? []).map((node) => {
    const kind = node.type === "heading" ? `h${String(node.attrs?.level)}` : node.type;
    return `${kind}: ${nodeText(node)}`;
  });
}

export const enc = (text: string) => new TextEncoder().encode(text);
