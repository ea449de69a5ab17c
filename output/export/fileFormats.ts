// The file formats of the export dialog: what the save dialog offers for each
// and where its writer lives. Writers load only when their card is chosen, so
// the libraries behind them never weigh on opening the app.
import type { NotesIndex, Outline } from "../../core/derived";
import type { Thesis } from "../../core/thesisTypes";

export type FileFormat = "docx" | "odt" | "epub" | "html" | "md" | "txt";

export interface FileFormatInfo {
  /** The save dialog's filter name. */
  filter: string;
  extension: string;
  mime: string;
}

export const FILE_FORMATS: Readonly<Record<FileFormat, FileFormatInfo>> = {
  docx: { filter: "Word", extension: "docx", mime: "application/vnd.openxmlformats-officedocument.wordprocessingml.document" },
  odt: { filter: "OpenDocument", extension: "odt", mime: "application/vnd.oasis.opendocument.text" },
  epub: { filter: "EPUB", extension: "epub", mime: "application/epub+zip" },
  html: { filter: "HTML", extension: "html", mime: "text/html" },
  md: { filter: "Markdown", extension: "md", mime: "text/markdown" },
  txt: { filter: "Testo", extension: "txt", mime: "text/plain" },
};

/** One rendition to write: the thesis as it reads in `lang`, with its outline and notes. */
export interface ExportInput {
  thesis: Thesis;
  outline: Outline;
  notes: NotesIndex;
  lang: string;
}

export type Exporter = (input: ExportInput) => Promise<string | Uint8Array>;

export type ExporterLoaders = Partial<Record<FileFormat, () => Promise<Exporter>>>;

/** The writers built so far; a format missing here keeps its card, disabled. */
export const EXPORTERS: ExporterLoaders = {
  docx: () => import("../docx/exportDocx").then((m) => m.exportDocx),
  odt: () => import("../odt/exportOdt").then((m) => m.exportOdt),
  epub: () => import("../epub/exportEpub").then((m) => m.exportEpub),
  html: () => import("../web/exportWebPage").then((m) => m.exportWebPage),
  md: () => import("../text/exportMarkdown").then((m) => m.exportMarkdown),
  txt: () => import("../text/exportText").then((m) => m.exportText),
};
