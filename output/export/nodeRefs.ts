// What a note, a citation or a cross-reference stands for in the written
// formats, resolved the way the HTML builder resolves them.
import type { StyledRun } from "../../core/derived";
import type { EditorNode } from "../../core/thesisTypes";
import { plainId } from "../../editor/schema/attrs";
import type { RenderContext } from "../print/renderContext";

/** A footnote or note-style citation with its number; null when the notes index does not number it. */
export function numberedNote(node: EditorNode, ctx: RenderContext): { id: string; number: number } | null {
  const id = plainId(node.attrs?.id);
  const number = id === null ? undefined : ctx.notes.numbers[id];
  return id !== null && typeof number === "number" ? { id, number } : null;
}

/** An author-date citation's in-text form; null for anything else. */
export function inTextCitation(node: EditorNode, ctx: RenderContext): readonly StyledRun[] | null {
  if (node.type !== "cite") return null;
  const id = plainId(node.attrs?.id);
  return (id === null ? undefined : ctx.notes.inline[id]) ?? null;
}

/** The label a cross-reference shows; null when its target is gone. */
export function xrefLabel(node: EditorNode, ctx: RenderContext): string | null {
  const target = plainId(node.attrs?.target);
  if (target === null || !Object.hasOwn(ctx.outline.targets, target)) return null;
  return ctx.outline.targets[target]!.label;
}

/** A heading's outline number ("2.1"), or "". */
export function headingNumber(node: EditorNode, ctx: RenderContext): string {
  const id = plainId(node.attrs?.id);
  return id !== null && Object.hasOwn(ctx.outline.targets, id) ? ctx.outline.targets[id]!.number : "";
}

export const childrenOf = (node: EditorNode): EditorNode[] =>
  Array.isArray(node.content) ? node.content.filter((c): c is EditorNode => typeof c === "object" && c !== null) : [];

export const attrText = (node: EditorNode, name: string): string => {
  const value = node.attrs?.[name];
  return typeof value === "string" ? value : "";
};

/** Plain-text blocks (dedication, acknowledgements) cut at blank lines, each block's lines kept. */
export function textBlocks(text: string): string[][] {
  return text
    .replace(/\r\n?/g, "\n")
    .split(/\n[ \t]*\n/)
    .map((block) => block.trim())
    .filter((block) => block !== "")
    .map((block) => block.split("\n").map((line) => line.trim()));
}
