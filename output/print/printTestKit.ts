// A small thesis and its render context for the print tests.
import { testEnv } from "../../core/modelTestEnv";
import { newThesis } from "../../core/thesisDefaults";
import type { Chapter, EditorNode, Thesis, ThesisLayout, ThesisMeta } from "../../core/thesisTypes";
import { buildOutline } from "../../editor/outline";
import { buildNotesIndex } from "../../citations/styles";
import { makeRenderContext, renditionLang, type RenderContext, type RenderMode } from "./renderContext";

export function testThesis(chapters: Chapter[], meta: Partial<ThesisMeta> = {}, layout: Partial<ThesisLayout> = {}): Thesis {
  const thesis = newThesis({ title: "Titolo", author: "Anna Neri", ...meta }, testEnv());
  return { ...thesis, chapters, layout: { ...thesis.layout, ...layout } };
}

export function contextFor(thesis: Thesis, mode: RenderMode = "print", appendixIds?: ReadonlySet<string>): RenderContext {
  return makeRenderContext({
    thesis,
    outline: buildOutline(thesis.chapters, renditionLang(thesis)),
    notes: buildNotesIndex(thesis),
    mode,
    appendixIds,
  });
}

export const link = (label: string, href: string, ...marks: string[]): EditorNode => ({
  type: "text",
  text: label,
  marks: [...marks.map((type) => ({ type })), { type: "link", attrs: { href } }],
});

export const footnote = (id: string, text: string): EditorNode => ({ type: "footnote", attrs: { id, text } });
