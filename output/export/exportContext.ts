// What every written export starts from: the render context of one rendition
// and the few texts the formats repeat (title, description, dates).
import type { ThesisMeta } from "../../core/thesisTypes";
import { makeRenderContext, renditionLang, type RenderContext, type RenderMode } from "../print/renderContext";
import type { ExportInput } from "./fileFormats";

export function exportContext(input: ExportInput, mode: RenderMode): RenderContext {
  const { thesis } = input;
  // The context and the style sheet read the language from the thesis: the
  // rendition's own language has to be the one they see.
  const view = renditionLang(thesis) === input.lang ? thesis : { ...thesis, meta: { ...thesis.meta, docLang: input.lang } };
  return makeRenderContext({ thesis: view, outline: input.outline, notes: input.notes, mode });
}

const has = (text: string | undefined): text is string => typeof text === "string" && text.trim() !== "";

/** The title documents and e-books carry: the thesis title, else "Tesi". */
export function documentTitle(meta: Pick<ThesisMeta, "title">): string {
  return has(meta.title) ? meta.title.trim() : "Tesi";
}

/** Thesis type, university and academic year: the line that says what the document is. */
export function documentDescription(meta: Pick<ThesisMeta, "thesisType" | "university" | "academicYear">): string {
  return [meta.thesisType, meta.university, meta.academicYear].filter(has).map((s) => s.trim()).join(" · ");
}

/** ISO 8601 in UTC without fractions of a second. */
export function isoSeconds(ms: number): string {
  return new Date(Math.floor(ms / 1000) * 1000).toISOString().replace(/\.\d{3}Z$/, "Z");
}
