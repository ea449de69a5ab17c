// Editing actions shared by the toolbar, the dialogs and the application
// shortcuts. They act on the current editor at its selection.
import type { Editor } from "@tiptap/core";
import { flushEditor } from "../../core/flushEditor";
import { t } from "../../base/i18n";
import { normalizeLinkAddress } from "../schema";
import { focusNoteField } from "./chipViews";

export const NOTE_FOCUS_DELAY_MS = 60;

export type ParagraphStyle = "text" | "section" | "subsection";

export function paragraphStyle(editor: Editor): ParagraphStyle {
  if (editor.isActive("heading", { level: 2 })) return "section";
  if (editor.isActive("heading", { level: 3 })) return "subsection";
  return "text";
}

export function setParagraphStyle(editor: Editor, style: ParagraphStyle): void {
  const chain = editor.chain().focus();
  if (style === "text") chain.setParagraph().run();
  else chain.setHeading({ level: style === "section" ? 2 : 3 }).run();
}

/** Marks removed and every block of the selection back to a plain paragraph. */
export function clearFormatting(editor: Editor): void {
  editor.chain().focus().unsetAllMarks().clearNodes().run();
}

/**
 * A new empty footnote at the cursor. The notes area lists notes from the store,
 * so the text is handed over at once and the note's field focused once it exists.
 */
export function newFootnote(editor: Editor): boolean {
  if (!editor.isEditable || !editor.chain().focus().insertFootnote("").run()) return false;
  const inserted = editor.state.selection.$from.nodeBefore;
  const id = inserted?.type.name === "footnote" ? String(inserted.attrs.id ?? "") : "";
  flushEditor();
  if (id) setTimeout(() => focusNoteField(id), NOTE_FOCUS_DELAY_MS);
  return true;
}

export function newBookmark(editor: Editor, ask: (question: string) => string | null = (q) => window.prompt(q)): boolean {
  if (!editor.isEditable) return false;
  const label = ask(t("Nome del segnalibro (es. «Definizione di mobilità dolce»):"))?.trim();
  return label ? editor.chain().focus().insertAnchor(label).run() : false;
}

export interface LinkRequest {
  address: string;
  /** Used only when nothing is selected and the cursor is not in a link. */
  text?: string;
}

/** The link dialog's apply: remove on an empty address, insert text when there is nothing to link, else link the selection. */
export function applyLink(editor: Editor, { address, text = "" }: LinkRequest): boolean {
  const href = normalizeLinkAddress(address);
  if (!href) return editor.chain().focus().extendMarkRange("link").unsetLink().run();
  if (editor.state.selection.empty && !editor.isActive("link")) {
    const shown = text.trim() || href;
    return editor
      .chain()
      .focus()
      .insertContent([
        { type: "text", text: shown, marks: [{ type: "link", attrs: { href } }] },
        { type: "text", text: " " },
      ])
      .run();
  }
  return editor.chain().focus().extendMarkRange("link").setLink({ href }).run();
}

export function removeLink(editor: Editor): boolean {
  return editor.chain().focus().extendMarkRange("link").unsetLink().run();
}

export const looksLikeYoutube = (address: string) => /youtu\.be|youtube/i.test(address);

/** A player for video-platform addresses; for any other address a paragraph "▶ title" linking to it. */
export function applyVideo(editor: Editor, address: string, title = ""): boolean {
  const trimmed = address.trim();
  if (!trimmed) return false;
  if (looksLikeYoutube(trimmed)) return editor.chain().focus().setYoutubeVideo({ src: trimmed }).run();
  const href = normalizeLinkAddress(trimmed);
  return editor
    .chain()
    .focus()
    .insertContent({
      type: "paragraph",
      content: [{ type: "text", text: `▶ ${title.trim() || t("Video")}`, marks: [{ type: "link", attrs: { href } }] }],
    })
    .run();
}
