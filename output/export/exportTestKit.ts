// A small thesis with one of everything the written exports have to carry:
// numbered and plain chapters, sections, notes and citations, lists, quotes,
// figures sharing one picture, a video, an attached page, a bibliography and
// texts full of characters that mean something in XML and Markdown.
import type { Chapter, EditorNode, Thesis, ThesisMeta } from "../../core/thesisTypes";
import { book, article } from "../../citations/styles/testSources";
import { buildNotesIndex } from "../../citations/styles";
import { buildOutline } from "../../editor/outline";
import { anchor, chapter, figure, h, imageRecord, p, text, xref } from "../../editor/testNodes";
import { solidPng } from "../../tools/pngFile";
import { renditionLang } from "../print/renderContext";
import { footnote, link, testThesis } from "../print/printTestKit";
import type { ExportInput } from "./fileFormats";

export const PNG_SRC = `data:image/png;base64,${solidPng(40, 20, [200, 60, 60]).toString("base64")}`;

const marked = (t: string, ...marks: string[]): EditorNode => ({ type: "text", text: t, marks: marks.map((type) => ({ type })) });
const cite = (id: string, sourceId: string, locator = ""): EditorNode => ({ type: "cite", attrs: { id, sourceId, locator } });
const li = (...content: EditorNode[]): EditorNode => ({ type: "listItem", content });
const ul = (...items: EditorNode[]): EditorNode => ({ type: "bulletList", content: items });
const ol = (start: number, ...items: EditorNode[]): EditorNode => ({ type: "orderedList", attrs: { start }, content: items });

export const VIDEO = "https://www.youtube.com/watch?v=abcdefghijk";

export function sampleChapters(): Chapter[] {
  return [
    chapter(
      "c1",
      "Introduzione",
      true,
      h(2, "s1", "Contesto & <storia>"),
      p(text("Un *asterisco* e [parentesi]"), footnote("n1", "Prima nota."), text(" e "), cite("n2", "book", "12"), text(".")),
      p(marked("parola", "bold", "italic"), text(" e "), link("un sito", "https://example.org/a?b=1&c=2")),
      ul(li(p(text("uno")), ol(3, li(p(text("tre"))), li(p(text("quattro"))))), li(p(text("due")))),
      { type: "blockquote", content: [p(text("citato")), p(text("ancora"))] },
      { type: "horizontalRule" },
      figure("f1", "Una piazza", { imageId: "img1", width: 60 }),
      figure("f2", "La stessa", { imageId: "img1" }),
      h(3, "s2", "Dettaglio"),
      p(text("Vedi "), xref("f1"), text(" e "), xref("gone"), text("."), anchor("a1", "Segno")),
      { type: "youtube", attrs: { src: VIDEO } },
    ),
    chapter(
      "c2",
      "Metodo",
      true,
      h(2, "s3", "Dati"),
      p(text("- non è un elenco"), footnote("n3", `Nota con <tag> & "virgolette".`), cite("n4", "article")),
      figure("f3", "Ancora lei", { imageId: "img1" }),
      { type: "pdfPage", attrs: { attachmentId: "at", page: 1 } },
    ),
    chapter("c3", "Conclusioni", false, p(text("Fine."))),
  ];
}

export function sampleThesis(meta: Partial<ThesisMeta> = {}, chapters: Chapter[] = sampleChapters()): Thesis {
  const thesis = testThesis(chapters, {
    title: "Città & <mobilità>",
    subtitle: "Uno studio",
    university: "Università di Test",
    department: "Dipartimento di Prova",
    degree: "Urbanistica",
    supervisor: "Prof. Rossi",
    coSupervisor: "Dott. Verdi",
    studentId: "123456",
    academicYear: "2025/26",
    dedication: "A chi cammina,\nogni giorno.\n\nE a chi resta.",
    acknowledgements: "Grazie a tutti.",
    qrCodes: "off",
    ...meta,
  });
  return {
    ...thesis,
    sources: [book, article],
    images: [imageRecord("img1", "by", { src: PNG_SRC, width: 40, height: 20, author: "Ada" })],
    attachments: [{ id: "at", addedAt: 0, name: "verbale.pdf", pages: 2, sha256: "0123456789abcdef0123", pageImages: [{ src: PNG_SRC, w: 40, h: 20 }, null], pdf: "" }],
  };
}

export function exportInput(thesis: Thesis): ExportInput {
  const lang = renditionLang(thesis);
  return { thesis, outline: buildOutline(thesis.chapters, lang), notes: buildNotesIndex(thesis), lang };
}
