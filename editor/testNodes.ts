// Small builders for editor documents in tests.
import type { Chapter, EditorDoc, EditorNode, ImageRecord } from "../core/thesisTypes";

export const text = (t: string): EditorNode => ({ type: "text", text: t });
export const p = (...content: EditorNode[]): EditorNode => ({ type: "paragraph", content });
export const h = (level: number | undefined, id: string | null, title: string): EditorNode => ({
  type: "heading",
  attrs: { ...(level === undefined ? {} : { level }), id },
  content: [text(title)],
});
export const figure = (id: string | null, caption = "", extra: Record<string, unknown> = {}): EditorNode => ({
  type: "figure",
  attrs: { id, caption, ...extra },
});
export const anchor = (id: string, label?: string): EditorNode => ({
  type: "anchor",
  attrs: label === undefined ? { id } : { id, label },
});
export const xref = (target: string | null): EditorNode => ({ type: "xref", attrs: { target } });
export const doc = (...content: EditorNode[]): EditorDoc => ({ type: "doc", content });
export const chapter = (id: string, title: string, numbered: boolean, ...content: EditorNode[]): Chapter => ({
  id,
  title,
  numbered,
  content: doc(...content),
});

/** A library image with a one-pixel picture, not yet checked at its source. */
export const imageRecord = (id: string, license = "", extra: Partial<ImageRecord> = {}): ImageRecord => ({
  id,
  addedAt: 0,
  name: id,
  src: "data:image/png;base64,AA==",
  width: 1,
  height: 1,
  license,
  author: "",
  sourceUrl: "",
  licenseUrl: "",
  licenseVerified: false,
  ...extra,
});
