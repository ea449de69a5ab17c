// Blocks of chapters written before identifiers existed (or imported without
// them) need one before cross-references and translations can point at them.
import type { EditorDoc } from "../../core/thesisTypes";

/** The document with an id on every top-level block that lacked one, or null when none lacked it. */
export function withTopLevelIds(doc: EditorDoc, newId: () => string): EditorDoc | null {
  const blocks = doc.content ?? [];
  if (blocks.every((block) => typeof block.attrs?.id === "string" && block.attrs.id !== "")) return null;
  return {
    ...doc,
    content: blocks.map((block) =>
      typeof block.attrs?.id === "string" && block.attrs.id !== "" ? block : { ...block, attrs: { ...block.attrs, id: newId() } },
    ),
  };
}
