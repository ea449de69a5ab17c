// The Word file a supervisor reads: one chapter of the thesis as the Word export
// writes it, and at its end a page that carries the approval code and says how
// to answer. Only the primary language goes for review. The page speaks to the
// supervisor, not to the student, so it does not follow the interface language.
import type { Chapter, EditorNode, Thesis } from "../core/thesisTypes";
import type { RandomBytes } from "../core/ids";

export const APPROVAL_CHAPTER_ID = "review-approval";

const BASE36 = "0123456789abcdefghijklmnopqrstuvwxyz";

function paragraphId(randomBytes: RandomBytes): string {
  return `r${Array.from(randomBytes(6), (byte) => BASE36[byte % 36]).join("")}`;
}

/** How the chapter is named on its approval page: "Capitolo 3 — Metodo", or the title alone. */
export function chapterCaption(chapter: Pick<Chapter, "title">, number: string): string {
  return number ? `Capitolo ${number} — ${chapter.title}` : chapter.title;
}

function approvalPage(thesis: Thesis, chapter: Chapter, number: string, code: string, randomBytes: RandomBytes): Chapter {
  const paragraph = (text: string, bold = false): EditorNode => ({
    type: "paragraph",
    attrs: { id: paragraphId(randomBytes) },
    ...(text ? { content: [{ type: "text", text, ...(bold ? { marks: [{ type: "bold" }] } : {}) }] } : {}),
  });
  const author = thesis.meta.author.trim() || "—";
  return {
    id: APPROVAL_CHAPTER_ID,
    title: "Approvazione del relatore",
    numbered: false,
    content: {
      type: "doc",
      content: [
        paragraph(`Questo file è una bozza per la revisione del capitolo «${chapterCaption(chapter, number)}» della tesi di ${author}.`),
        paragraph(`Codice di approvazione: ${code}`, true),
        paragraph(""),
        paragraph(
          "Per approvare il capitolo: scrivi qui sotto il tuo nome e cognome e la data, salva e rispondi allo studente comunicando il codice di approvazione qui sopra. Lo studente inserirà il codice in Folium per bloccare il capitolo.",
        ),
        paragraph("Per chiedere modifiche: annota le correzioni in questo file (o nella risposta) e rimandalo allo studente senza comunicare il codice."),
        paragraph(""),
        paragraph(`Relatore (nome e cognome): ${"_".repeat(32)}`),
        paragraph(`Data: ${"_".repeat(18)}    Firma: ${"_".repeat(24)}`),
      ],
    },
  };
}

export interface ReviewDocument {
  /** The thesis reduced to what the supervisor gets: the chapter as it stands, without its review state; no contents, no transcripts. */
  thesis: Thesis;
  /** Set after everything else in the file, so the supervisor finds it at the end. */
  approvalPage: Chapter;
}

export function buildReviewDocument(thesis: Thesis, chapter: Chapter, number: string, code: string, randomBytes: RandomBytes): ReviewDocument {
  const { approval: _approval, ...plain } = chapter;
  return {
    thesis: {
      ...thesis,
      meta: { ...thesis.meta, reviewRequired: false, includeToc: false, docLang: thesis.meta.languages.primary },
      frozen: null,
      transcripts: [],
      chapters: [plain],
    },
    approvalPage: approvalPage(thesis, chapter, number, code, randomBytes),
  };
}
