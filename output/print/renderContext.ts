// What one rendition of the thesis needs to turn nodes into HTML: the thesis as
// it reads in the chosen language, its outline and notes, and the QR registry
// whose numbers are shared by the whole document.
import type { NoteEntry, NotesIndex, Outline } from "../../core/derived";
import type { Attachment, ImageRecord, Thesis } from "../../core/thesisTypes";
import { collectLinks, newQrRegistry, type QrRegistry } from "./qrRegistry";

export type RenderMode = "print" | "web";

export interface RenderContext {
  thesis: Thesis;
  /** The rendition's language: its `docLang`, else the primary language. */
  lang: string;
  outline: Outline;
  images: ReadonlyMap<string, ImageRecord>;
  attachments: ReadonlyMap<string, Attachment>;
  mode: RenderMode;
  notes: NotesIndex;
  noteById: ReadonlyMap<string, NoteEntry>;
  qr: QrRegistry;
  /** Chapters that are appendices (transcripts): printed with the back matter, never given QR codes. */
  appendixIds: ReadonlySet<string>;
}

export interface RenderInput {
  thesis: Thesis;
  outline: Outline;
  notes: NotesIndex;
  mode: RenderMode;
  appendixIds?: ReadonlySet<string>;
}

export function renditionLang(thesis: Thesis): string {
  return thesis.meta.docLang || thesis.meta.languages.primary || "it";
}

export function makeRenderContext({ thesis, outline, notes, mode, appendixIds = new Set() }: RenderInput): RenderContext {
  const noteById = new Map<string, NoteEntry>();
  for (const list of Object.values(notes.byChapter)) for (const entry of list) noteById.set(entry.id, entry);
  const qr = newQrRegistry(thesis.meta.qrCodes);
  if (qr.mode !== "off") {
    const lang = renditionLang(thesis);
    collectLinks(
      qr,
      thesis.chapters.filter((c) => !appendixIds.has(c.id)).map((c) => c.content),
      lang,
    );
  }
  return {
    thesis,
    lang: renditionLang(thesis),
    outline,
    images: new Map(thesis.images.map((image) => [image.id, image])),
    attachments: new Map(thesis.attachments.map((a) => [a.id, a])),
    mode,
    notes,
    noteById,
    qr,
    appendixIds,
  };
}
