// The big fixture as the app writes it once its chapters were shown and typed in:
// each chapter's blocks in the editor's own form, with every attribute the editor
// keeps (the generator leaves out those at their defaults). Blocks the app wrote
// read back the same, so the first save after showing a chapter sends only what
// was typed; a file from before an attribute existed pays once per chapter for its
// blocks being written in the new form. The desktop benchmarks measure the common case.
import type { Thesis } from "../core/thesisTypes";
import { sanitizeStoredDoc } from "../editor/schema";

export function savedByTheApp(thesis: Thesis): Thesis {
  return { ...thesis, chapters: thesis.chapters.map((chapter) => ({ ...chapter, content: sanitizeStoredDoc(chapter.content) })) };
}
